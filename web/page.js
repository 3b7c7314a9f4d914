// The page: the game's transcript and the player's line, the link to its galaxy, and the
// journal that keeps an unfinished game across a reload.
//
// For tests and tools, window.voidfarer gives:
//   output()    everything the game has written to its standard output so far, a string of bytes
//   ended()     true once the game has returned from its entry point
//   send(bytes) standard input as a pipe gives it, a string of bytes, not echoed
//   close()     the end of standard input
//   restored()  true once a kept game has been replayed, or when there was none
// window.voidfarerFiles, set before the page loads, holds files for the game's working directory
// in place of its own ({"voidfarer.doc": "text"}; null takes a file away).
import startVoidfarer from './voidfarer.js';
import { fail, gameStarted } from './StartFailure.js';
import { GameOutput } from './GameOutput.js';
import { TypedInput } from './TypedInput.js';
import { Transcript } from './Transcript.js';
import { CommandLine } from './CommandLine.js';
import { Journal } from './Journal.js';
import { echoOfBytes, lineBytes } from './LineEntry.js';
import { fitPage } from './PageScale.js';
import { textSizeControl, themeSwitch } from './PageLooks.js';
import { keepKeyboard } from './PageKeys.js';
import { galaxyClock, galaxyLink } from './GalaxyLink.js';
import { latestLineButton } from './LatestLine.js';

const bytesOf = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0) & 0xff);
const byId = (id) => document.getElementById(id);

// A notice of text and links.
function notice(...parts) {
  const line = document.createElement('p');
  line.append(...parts);
  byId('notices').append(line);
}

let storage = null;
try {
  storage = window.localStorage;
} catch {
  // No storage in this browser: the game is not kept.
}
storage ??= {
  getItem: () => null,
  setItem() {
    throw new Error('no storage');
  },
  removeItem() {},
};

// The galaxy: the one kept, unless the address names another or asks for a new game.
const query = new URLSearchParams(location.search);
const named = galaxyClock(location.search, Date.now());
if (named.problem) {
  notice(named.problem);
}
// New game drops the kept game; the link to a galaxy, followed from the page, only starts afresh.
if (query.has('new') && !query.has('galaxy')) {
  Journal.forget(storage);
}
const { journal: kept, unreadable } = Journal.read(storage);
if (unreadable) {
  notice('The game kept from your last visit could not be read, so it is dropped: a new game '
    + 'begins.');
}
const resumed = kept !== null && !query.has('new') && (!query.has('galaxy')
  || named.problem !== null || named.clock === kept.clock) ? kept : null;
const clock = resumed ? resumed.clock : named.clock;
if (kept !== null && resumed === null) {
  const back = document.createElement('a');
  back.href = galaxyLink(location, kept.clock);
  back.textContent = back.href;
  notice(`Your unfinished game in galaxy ${kept.clock} is kept until you play this one: `, back,
    ' goes back to it.');
}
const journal = resumed ?? new Journal(storage, clock);
history.replaceState(null, '', galaxyLink(location, clock));

byId('galaxy-clock').textContent = String(clock);
const link = byId('galaxy-link');
link.href = galaxyLink(location, clock);
// Followed from here, the link starts the galaxy afresh rather than resuming this game.
link.addEventListener('click', () => {
  link.href = galaxyLink(location, clock, '&new');
  setTimeout(() => {
    link.href = galaxyLink(location, clock);
  });
});
byId('galaxy').hidden = false;
document.title = `Voidfarer: galaxy ${clock}`;

const plain = byId('plain');
plain.checked = storage.getItem('voidfarer.plain') === '1';
const showPlain = () => document.body.classList.toggle('plain', plain.checked);
showPlain();
plain.addEventListener('change', () => {
  showPlain();
  try {
    storage.setItem('voidfarer.plain', plain.checked ? '1' : '0');
  } catch {
    // Not kept: the choice holds for this visit.
  }
});

const transcript = new Transcript(byId('transcript'));
latestLineButton(byId('latest'), transcript);
const output = new GameOutput((bytes) => transcript.write(bytes));
let ended = false;
let restoring = resumed !== null;
let inputEnded = false;
const input = new TypedInput(() => {
  if (restoring) {
    restoring = false;
    transcript.busy = false;
    performance.mark('voidfarer-restored');
    notice('Your game is back where you left it.');
  }
});

let warnedUnkept = false;
function give(bytes, echoed) {
  if (inputEnded || bytes === '') {
    return;
  }
  if (!journal.record(output.length, bytes, echoed) && !warnedUnkept) {
    warnedUnkept = true;
    notice('The browser keeps no more of this game (it is too long, or storage is off): a reload '
      + 'would lose it.');
  }
  input.give(bytesOf(bytes));
}

function endInput() {
  inputEnded = true;
  input.end();
}

const newGame = () => {
  location.assign(`${location.pathname}?new`);
};
const line = new CommandLine(byId('command'), {
  send: (text, lineEnded) => {
    const bytes = lineBytes(text) + (lineEnded ? '\n' : '');
    if (!inputEnded) {
      transcript.echoAt(output.length, echoOfBytes(bytes));
    }
    give(bytes, true);
  },
  endInput,
  afterEnd: newGame,
  ended: () => ended,
}, journal.typedLines());

window.voidfarer = {
  output: () => output.text(),
  ended: () => ended,
  send: (bytes) => give(bytes, false),
  close: endInput,
  restored: () => !restoring,
};

const field = line.field;
const away = byId('keyboard-away');
field.focus();
keepKeyboard(line, { away, touchKeys: byId('touch-keys'), send: byId('send'),
  ended: () => ended, newGame });

// Leaving a game in progress asks first; the journal would bring it back, but the player may
// not know that.
window.addEventListener('beforeunload', (event) => {
  if (!ended && journal.pieces().length > 0) {
    event.preventDefault();
    event.returnValue = '';
  }
});

themeSwitch(byId('dark'), storage);
textSizeControl({ smaller: byId('smaller'), larger: byId('larger') }, storage,
  (scale) => fitPage(byId('game'), byId('transcript'), field, scale));
if (window.matchMedia('(pointer: coarse)').matches) {
  field.placeholder = 'Tap here to type, then send';
}
document.querySelector('a[href="#commands"]').addEventListener('click', () => {
  byId('commands').open = true;
});

const files = window.voidfarerFiles ?? {};
const replaceFiles = (game) => {
  for (const [name, text] of Object.entries(files)) {
    try {
      game.FS_unlink(`/${name}`);
    } catch {
      // Nothing to take away.
    }
    if (text !== null) {
      game.FS_createDataFile('/', name, bytesOf(text), true, false);
    }
  }
};

// What the game says on its standard error, when its streams fail, is the page's to show.
const errors = new GameOutput((bytes) => notice(new TextDecoder().decode(bytes)));

// A kept game is replayed as it was played: its pieces of input in order, each typed line's
// echo where the player saw it.
if (resumed) {
  transcript.busy = true;
  for (const { at, bytes, echoed } of resumed.pieces()) {
    if (echoed) {
      transcript.echoAt(at, echoOfBytes(bytes));
    }
    input.give(bytesOf(bytes));
  }
}

startVoidfarer({
  galaxyClock: clock,
  preRun: [replaceFiles],
  stdin: () => null,
  stdout: (byte) => output.put(byte),
  stderr: (byte) => errors.put(byte),
  nextInput: (capacity) => input.read(capacity),
  onRuntimeInitialized: gameStarted,
  onAbort: (what) => fail(`its program failed (${what})`),
  gameEnded: () => {
    output.flush();
    ended = true;
    restoring = false;
    Journal.forget(storage);
    byId('game-over').hidden = false;
    away.hidden = true;
    field.placeholder = 'Enter starts a new game';
    document.title = `Voidfarer: galaxy ${clock}, game over`;
    for (const key of byId('touch-keys').querySelectorAll('button')) {
      key.disabled = true;
    }
  },
}).catch((error) => fail(`its program failed (${error?.message ?? error})`));

window.addEventListener('load', () => {
  navigator.serviceWorker?.register('sw.js').catch(() => {
    // Not kept for offline play; the page plays all the same.
  });
});
