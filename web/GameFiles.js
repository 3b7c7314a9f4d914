// The game's own files, offered at any time and after the end: its record, which the console
// replays under the frozen clock shown beside it; its transcript, as the player saw it; a link
// that carries it, shared where the browser can share and copied elsewhere; and, after the end,
// its result, shared or copied alike.
import { downloadRecord, downloadTranscript, recordBytes, replayCommand, transcriptBytes }
  from './GameRecord.js';
import { encodeGame, gameLink } from './GameLink.js';
import { galaxyLink } from './GalaxyLink.js';
import { galaxyName, resignedIn, resultText } from './GameResult.js';

// game: { clock, pieces(), output(), inputEnded() }; say(text, actions, options), the notices'
// own, tells the player what became of a share.
export function offerGameFiles(box, game, say) {
  box.querySelector('.replay-command').textContent = replayCommand(game.clock);
  box.querySelector('.download-record').addEventListener('click', () => {
    downloadRecord(document, game.clock, game.pieces());
  });
  box.querySelector('.download-transcript').addEventListener('click', () => {
    downloadTranscript(document, game.clock, transcriptBytes(game.output(), game.pieces()));
  });
  box.querySelector('.share-game').addEventListener('click',
    () => shareGame(game.clock, game.pieces(), game.inputEnded(), say));
  box.hidden = false;
}

// A game's link, given to the browser's own sharing where it has it, and copied elsewhere;
// inputEnded: whether the game's input ended after these pieces.
export function shareGame(clock, pieces, inputEnded, say) {
  return giveAway(replayLink(clock, pieces, inputEnded), {
    title: `Voidfarer, galaxy ${clock}`,
    asLink: true,
    copied: 'The link to this game is copied: paste it to share the game.',
    named: 'the link',
  }, say);
}

const replayLink = (clock, pieces, inputEnded) => encodeGame(recordBytes(pieces), clock,
  inputEnded).then((encoded) => gameLink(location, clock, encoded));

// The result of a finished game, shown in the box and shared as a game's link is; the link
// to the whole game goes with it only when the player ticks for it. game: { clock, outcome,
// practice, pieces, inputEnded }.
export function offerResult(box, game, say) {
  const withGame = box.querySelector('.with-game');
  const resigned = resignedIn(recordBytes(game.pieces));
  const text = (replay = null) => resultText({ ...game, resigned,
    link: galaxyLink(location, game.clock), replay });
  box.querySelector('.result-text').textContent = text();
  box.querySelector('.share-result').addEventListener('click', () => giveAway(withGame.checked
    ? replayLink(game.clock, game.pieces, game.inputEnded).then(text)
    : Promise.resolve(text()), {
    title: `Voidfarer, ${galaxyName(game.clock)}`,
    asLink: false,
    copied: 'The result is copied: paste it to share it.',
    named: 'the result',
  }, say));
  box.hidden = false;
}

// A text to come, given to the browser's own sharing, as a link or as text, or else copied.
async function giveAway(text, { title, asLink, copied, named }, say) {
  try {
    if (navigator.share) {
      const given = await text;
      await navigator.share(asLink ? { title, url: given } : { title, text: given });
    } else {
      await copy(text);
      say(copied, [], { passing: true });
    }
  } catch (error) {
    if (error?.name !== 'AbortError') {
      const shown = document.createElement('span');
      shown.className = 'given';
      shown.textContent = await text;
      say([`The browser would not share or copy ${named}; here it is: `, shown]);
    }
  }
}

// Some engines copy only within the click itself, not after the link's encoding is awaited: the
// copy starts at once, with the text to come, where the clipboard takes a promise.
async function copy(text) {
  if (typeof ClipboardItem === 'function' && navigator.clipboard.write) {
    try {
      await navigator.clipboard.write([new ClipboardItem({
        'text/plain': text.then((given) => new Blob([given], { type: 'text/plain' })) })]);
      return;
    } catch {
      // A clipboard of text alone, perhaps.
    }
  }
  await navigator.clipboard.writeText(await text);
}
