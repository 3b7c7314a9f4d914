// The Games panel: the unfinished games kept in this browser, to resume, download or delete,
// and the finished ones, to download, share or delete, each with how it went, and how many were
// won. Drawn each time it is opened.
import { downloadRecord, downloadTranscript } from './GameRecord.js';
import { shareGame } from './GameFiles.js';
import { galaxyTitle, isWon, keptOutcome, outcomeWords } from './GameResult.js';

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

function wonMark() {
  const mark = document.createElement('strong');
  mark.className = 'won';
  mark.textContent = 'Won:';
  return mark;
}

function entry(list, text, controls) {
  const item = document.createElement('li');
  item.append(...[text].flat(), ...controls.flatMap((control) => [' ', control]));
  list.append(item);
  return item;
}

// games: { unfinished() (Journals, the last played first), finished (a promise of the
// FinishedGames, or of null), current() (this tab's game's identity), say(text) }.
export function offerGames(panel, games) {
  const list = panel.querySelector('.games-list');
  const tally = panel.querySelector('.games-tally');
  // Busy while drawn, since the finished games come from the browser's database.
  const draw = async () => {
    list.setAttribute('aria-busy', 'true');
    const store = await games.finished;
    const finished = (await store?.list()) ?? [];
    list.replaceChildren();
    for (const journal of games.unfinished()) {
      const text = `${galaxyTitle(journal.clock)}, unfinished, last played `
        + `${when(journal.played)}, ${typedCount(journal.pieces())}`;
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
    let won = 0;
    for (const game of finished) {
      const { outcome, resigned } = keptOutcome(game);
      const text = `${galaxyTitle(game.clock)}${game.practice ? ' (practice)' : ''}, finished `
        + `${when(game.finished)}, `
        + `${outcome === null ? '' : `${outcomeWords(outcome, resigned)}, `}`
        + typedCount(game.pieces);
      won += isWon(outcome) ? 1 : 0;
      entry(list, isWon(outcome) ? [wonMark(), ' ', text] : text, [
        button('Download', () => downloadRecord(document, game.clock, game.pieces)),
        button('Transcript', () => downloadTranscript(document, game.clock, game.transcript)),
        button('Share', () => shareGame(game.clock, game.pieces, game.inputEnded === true,
          games.say)),
        // Drawn again, for the count of games won.
        button('Delete', async () => {
          await store.remove(game.id);
          draw();
        }),
      ]);
    }
    tally.textContent = `${finished.length} finished ${finished.length === 1 ? 'game' : 'games'} `
      + `kept, ${won} won.`;
    tally.hidden = finished.length === 0;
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
