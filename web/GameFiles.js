// The game's own files, offered at any time and after the end: its record, which the console
// replays under the frozen clock shown beside it; its transcript, as the player saw it; and a
// link that carries it, shared where the browser can share and copied elsewhere.
import { downloadRecord, downloadTranscript, recordBytes, replayCommand, transcriptBytes }
  from './GameRecord.js';
import { encodeGame, gameLink } from './GameLink.js';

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
export async function shareGame(clock, pieces, inputEnded, say) {
  const link = encodeGame(recordBytes(pieces), clock, inputEnded)
    .then((encoded) => gameLink(location, clock, encoded));
  try {
    if (navigator.share) {
      await navigator.share({ title: `Voidfarer, galaxy ${clock}`, url: await link });
    } else {
      await copy(link);
      say('The link to this game is copied: paste it to share the game.', [], { passing: true });
    }
  } catch (error) {
    if (error?.name !== 'AbortError') {
      say(`The browser would not share or copy the link; here it is: ${await link}`);
    }
  }
}

// Some engines copy only within the click itself, not after the link's encoding is awaited: the
// copy starts at once, with the link to come, where the clipboard takes a promise.
async function copy(link) {
  if (typeof ClipboardItem === 'function' && navigator.clipboard.write) {
    try {
      await navigator.clipboard.write([new ClipboardItem({
        'text/plain': link.then((url) => new Blob([url], { type: 'text/plain' })) })]);
      return;
    } catch {
      // A clipboard of text alone, perhaps.
    }
  }
  await navigator.clipboard.writeText(await link);
}
