// The Games panel: the unfinished games kept in this browser, to resume, download or delete,
// and the finished ones, to download, share or delete. Drawn each time it is opened.
import { downloadRecord, downloadTranscript } from './GameRecord.js';
import { shareGame } from './GameFiles.js';

const when = (milliseconds) => new Date(milliseconds).toLocaleString();
function typedCount(pieces) {
  const count = pieces.filter(({ echoed }) => echoed).length;
  return `${count} ${count === 1 ? 'line' : 'lines'} typed`;
}

function button(label, act) {
  const element = document.createElement('button');
  element.type = 'button';
  element.textContent = label;
  element.addEventListener('click', act);
  return element;
}

function entry(list, text, controls) {
  const item = document.createElement('li');
  item.append(text, ...controls.flatMap((control) => [' ', control]));
  list.append(item);
  return item;
}

// games: { unfinished() (Journals, the last played first), finished (a promise of the
// FinishedGames, or of null), current() (this tab's game's identity), say(text) }.
export function offerGames(panel, games) {
  const list = panel.querySelector('.games-list');
  // Busy while drawn, since the finished games come from the browser's database.
  const draw = async () => {
    list.setAttribute('aria-busy', 'true');
    const store = await games.finished;
    const finished = (await store?.list()) ?? [];
    list.replaceChildren();
    for (const journal of games.unfinished()) {
      const text = `Galaxy ${journal.clock}, unfinished, last played ${when(journal.played)}, `
        + typedCount(journal.pieces());
      const save = button('Download', () => downloadRecord(document, journal.clock,
        journal.pieces()));
      if (journal.id === games.current()) {
        entry(list, `${text} (this game)`, [save]);
        continue;
      }
      const resume = document.createElement('a');
      resume.href = `?resume=${journal.id}`;
      resume.textContent = 'Resume';
      const item = entry(list, text, [resume, save, button('Delete', () => {
        journal.forget();
        item.remove();
      })]);
    }
    for (const game of finished) {
      const item = entry(list, `Galaxy ${game.clock}, finished ${when(game.finished)}, `
        + typedCount(game.pieces), [
        button('Download', () => downloadRecord(document, game.clock, game.pieces)),
        button('Transcript', () => downloadTranscript(document, game.clock, game.transcript)),
        button('Share', () => shareGame(game.clock, game.pieces, game.inputEnded === true,
          games.say)),
        button('Delete', async () => {
          await store.remove(game.id);
          item.remove();
        }),
      ]);
    }
    if (list.childElementCount === 0) {
      entry(list, 'No games are kept in this browser yet.', []);
    }
    list.setAttribute('aria-busy', 'false');
  };
  panel.addEventListener('toggle', () => {
    if (panel.open) {
      draw();
    }
  });
}
