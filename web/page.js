// The page: the game's transcript and the player's line, the link to its galaxy, the journal
// that keeps an unfinished game across a reload, one tab at a time, and the game's files and
// link to take away. A link that carries a game shows it, and keeps it only if the player plays
// on.
//
// For tests and tools, window.voidfarer gives:
//   output()    everything the game has written to its standard output so far, a string of bytes
//   ended()     true once the game has returned from its entry point
//   send(bytes) standard input as a pipe gives it, a string of bytes, not echoed
//   close()     the end of standard input
//   restored()  true once a kept or linked game has been replayed, or when there was none
// window.voidfarerFiles, set before the page loads, holds files for the game's working directory
// in place of its own ({"voidfarer.doc": "text"}; null takes a file away).
import startVoidfarer from './voidfarer.js';
import { fail, gameStarted } from './StartFailure.js';
import { BUILD, WASM } from './version.js';
import { GameOutput } from './GameOutput.js';
import { TypedInput } from './TypedInput.js';
import { Transcript } from './Transcript.js';
import { CommandLine } from './CommandLine.js';
import { FinishedGames, Journal } from './Journal.js';
import { GameLock } from './GameLock.js';
import { GameSession } from './GameSession.js';
import { Settings } from './Settings.js';
import { Notices } from './Notices.js';
import { Updates } from './Updates.js';
import { offerGameFiles, offerResult } from './GameFiles.js';
import { offerGames } from './GamesPanel.js';
import { OutputDigest, downloadRecord, downloadTranscript, transcriptBytes }
  from './GameRecord.js';
import { WITHOUT_GALAXY, carriesGame, linkedGame } from './GameLink.js';
import { bytesOf, echoOfBytes, lineBytes } from './LineEntry.js';
import { fitPage } from './PageScale.js';
import { textSizeControl, themeSwitch } from './PageLooks.js';
import { keepKeyboard } from './PageKeys.js';
import { galaxyClock, galaxyLink } from './GalaxyLink.js';
import { latestLineButton, overTranscript } from './LatestLine.js';
import { pageMenu } from './PageMenu.js';
import { dayAt, dayOf } from './DayGalaxy.js';
import { finishedBefore, readOutcome } from './GameResult.js';

// The tools' view of the game is there from the start: the page waits for its link and its lock
// before the game is set up, and what a tool sends meanwhile waits for the game.
let game = null;
const early = [];
window.voidfarer = {
  output: () => game?.output() ?? '',
  ended: () => game?.ended() ?? false,
  send: (bytes) => (game ? game.send(bytes) : early.push(['send', bytes])),
  close: () => (game ? game.close() : early.push(['close'])),
  restored: () => game?.restored() ?? false,
};

const byId = (id) => document.getElementById(id);
const notices = new Notices(byId('notices'));
const notice = (text, actions, options) => notices.say(text, actions, options);
const NOT_KEPT = 'The browser keeps no more of this game (it is too long, or storage is off): a '
  + 'reload would lose it.';

// A storage that keeps nothing, for a browser that refuses its own and for a game shown from a
// link, which the player's storage never sees.
const nowhere = (refuses) => ({
  length: 0,
  key: () => null,
  getItem: () => null,
  setItem() {
    if (refuses) {
      throw new Error('no storage');
    }
  },
  removeItem() {},
});
const browserStorage = (() => {
  try {
    return window.localStorage;
  } catch {
    // No storage in this browser: the game is not kept.
    return null;
  }
})();

const query = new URLSearchParams(location.search);
// A link that carries a game shows it; a damaged one, or one whose galaxy is none, is said to
// be, and a new game begins.
const carried = carriesGame(query);
const named = galaxyClock(location.search, Date.now(), carried ? WITHOUT_GALAXY : undefined);
if (named.problem) {
  notice(named.problem);
}
if (named.note) {
  notice(named.note);
}
const linked = carried && named.problem === null ? await linkedGame(query, named.clock) : null;
if (linked?.problem) {
  notice(linked.problem);
}
const shown = linked?.bytes ?? null;

const kept = shown === null && browserStorage !== null ? Journal.kept(browserStorage, BUILD)
  : { games: [], dropped: 0, unreadable: 0, unkept: browserStorage === null };
const storage = kept.unkept ? nowhere(true) : browserStorage;
if (kept.unreadable > 0) {
  notice('The game kept from your last visit could not be read, so it is dropped: a new game '
    + 'begins.');
}
if (kept.dropped > 0) {
  notice(`The ${kept.dropped} least recently played of your unfinished games are no longer `
    + 'kept: the browser keeps the last ones played.');
}
// The plain address brings back the game last played; a galaxy's link, the last game played in
// that galaxy, if any; the Games panel's Resume, the game it names; New game, or a link to a
// game, none.
const chosen = query.get('resume');
const resumed = carried || query.has('new') ? null : kept.games.find((game) => (
  chosen !== null ? game.id === chosen
    : !named.named || named.clock === game.clock)) ?? null;
const clock = resumed ? resumed.clock : named.clock;
const other = kept.games.find((game) => game !== resumed);
if (other !== undefined && resumed === null && shown === null) {
  const back = document.createElement('a');
  back.href = galaxyLink(location, other.clock);
  back.textContent = back.href;
  notice([`Your unfinished game in galaxy ${other.clock} is kept: `, back, ' goes back to it.']);
}
if (shown === null) {
  history.replaceState(null, '', galaxyLink(location, clock));
}

// The field and the keys type nothing while this tab does not play its game, and the page then
// asks for no keyboard.
const allowTyping = (allowed) => {
  for (const control of [byId('command'), byId('send'),
    ...byId('touch-keys').querySelectorAll('button')]) {
    control.disabled = !allowed;
  }
  if (!allowed) {
    byId('keyboard-away').hidden = true;
  }
};

const transcript = new Transcript(byId('transcript'));
latestLineButton(byId('latest'), transcript);
// The game's input, and what it has written so far.
const input = new TypedInput(() => {
  if (session.waited()) {
    updates.atPrompt();
    atPrompt();
  }
});
const output = new GameOutput((bytes) => transcript.write(bytes));
const digest = new OutputDigest();
const seen = () => ({ length: digest.length, digest: digest.value });

// The game, kept or shown, taken from another tab if it is open there and the player says so.
const session = new GameSession({
  journal: resumed ?? new Journal(shown === null ? storage : nowhere(false), { clock, by: BUILD }),
  linked: shown === null ? null : linked,
  lockFor: (id, onLost) => new GameLock(navigator.locks, id, onLost),
  reread: (id) => Journal.byId(storage, id, BUILD),
  keep: (pieces) => new Journal(storage, { clock, pieces, by: BUILD }),
  input,
  seen,
  output: () => output.text(),
  unkept: kept.unkept,
  view: {
    typing: allowTyping,
    echo: (at, bytes) => transcript.echoAt(at, echoOfBytes(bytes)),
    playedOn: () => notices.playedOn(),
    unkept: () => notice(NOT_KEPT),
    lost: () => {
      notice('This game is now played in another tab: this tab has stopped, and keeps nothing '
        + 'more of it.');
      allowTyping(false);
    },
    back: () => notice('Your game is back where you left it.', [], { passing: true }),
    refused: (changed) => refuseChangedGame(changed),
    shown: ({ finished }) => offerLinkedGame(finished),
    replaying: (busy) => {
      transcript.busy = busy;
      if (!busy) {
        performance.mark('voidfarer-restored');
      }
    },
    // Its result to share, once it is known to be practice or not.
    finished: (journal, inputEnded) => {
      const outcome = readOutcome(output.text());
      const pieces = [...journal.pieces()];
      keepFinished(journal, transcriptBytes(output.text(), pieces), inputEnded, outcome)
        .then((practice) => {
          if (outcome !== null) {
            offerResult(byId('result'), { clock, outcome, practice, pieces, inputEnded },
              notice);
          }
        });
    },
  },
});
if (!await session.take()) {
  allowTyping(false);
  const here = await new Promise((played) => {
    notice(`Your game in galaxy ${clock} is open in another tab.`, [{ label: 'Play here',
      act: async () => {
        played(await session.playHere());
        return true;
      } }]);
  });
  allowTyping(true);
  // Finished in the other tab meanwhile: the next kept game, or a new one.
  if (!here) {
    location.reload();
    await new Promise(() => {});
  }
}
if (kept.unkept) {
  notice('This browser does not let the page keep games: this one plays, but a reload or a '
    + 'closed tab loses it.');
}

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

const settings = new Settings(storage);
const plain = byId('plain');
plain.checked = settings.get('plain');
const showPlain = () => document.body.classList.toggle('plain', plain.checked);
showPlain();
plain.addEventListener('change', () => {
  showPlain();
  settings.set('plain', plain.checked);
});

// A new build waits for the player at a prompt, who reloads into it when they choose; the
// game in progress is kept, with what it showed, for the new build to replay and check.
let atPrompt = () => {};
const updates = new Updates((worker) => {
  atPrompt = () => {
    atPrompt = () => {};
    notice('A new version is ready.', [{ label: 'Reload', act: () => {
      session.keepWhatWasSeen();
      Updates.reloadInto(navigator.serviceWorker, worker);
    } }]);
  };
  if (session.restored && (session.ended || input.waiting)) {
    atPrompt();
  }
});

// A kept game replayed here must show what it showed when it was kept; if not, the rules have
// changed, and it is not played on in silence.
function refuseChangedGame(changed) {
  allowTyping(false);
  const actions = [
    { label: 'Download the game', act: () => downloadRecord(document, changed.clock,
      changed.pieces()) },
  ];
  if (changed.transcript !== null) {
    actions.push({ label: 'Download its transcript', act: () => downloadTranscript(document,
      changed.clock, changed.transcript) });
  }
  actions.push({ label: 'Dismiss', act: () => {
    changed.forget();
    location.assign(`${location.pathname}?new`);
  } });
  notice(`This game in galaxy ${changed.clock} was played by an earlier version of the page, `
    + 'and the rules have changed since: replayed here, it does not give what you saw, so it is '
    + 'not played on. Its record and what you saw are kept until you dismiss them.', actions);
}

// A finished game goes to the finished games, and then no longer waits to be resumed; resolves
// to whether it is a practice game.
async function keepFinished(finished, seenText, inputEnded, outcome) {
  const { kept, dropped, practice } = await (await finishedGames)?.add(finished, seenText,
    inputEnded, outcome) ?? { kept: false, dropped: 0, practice: false };
  if (dropped > 0) {
    notice(`To make room for this game, the ${dropped} oldest finished games are no longer `
      + 'kept.');
  }
  if (!kept) {
    notice('This finished game could not be kept in this browser: download it now to keep it.');
  }
  finished.forget();
  return practice;
}

// A game from a link: a finished one can be played afresh, an unfinished one played on, and
// kept, only if the player says so.
function offerLinkedGame(finished) {
  if (finished) {
    notice(`This is a finished game in galaxy ${clock}, from a link.`, [{
      label: 'Play this galaxy yourself',
      act: () => location.assign(galaxyLink(location, clock, '&new')),
    }]);
    return;
  }
  notice(`This is an unfinished game in galaxy ${clock}, from a link.`, [{
    label: 'Play on from here',
    act: async () => {
      await session.playOn();
      history.replaceState(null, '', galaxyLink(location, clock));
      return true;
    },
  }]);
}

const newGame = () => {
  location.assign(`${location.pathname}?new`);
};
const line = new CommandLine(byId('command'), {
  send: (text, lineEnded) => session.send(lineBytes(text) + (lineEnded ? '\n' : ''), true),
  endInput: () => session.endInput(),
  afterEnd: newGame,
  ended: () => session.ended,
}, session.journal.typedLines());

game = {
  output: () => output.text(),
  ended: () => session.ended,
  send: (bytes) => session.send(bytes, false),
  close: () => session.endInput(),
  restored: () => session.restored,
};

offerGameFiles(byId('this-game'), { clock, pieces: () => session.journal.pieces(),
  output: () => output.text(), inputEnded: () => session.inputEnded }, notice);
const finishedGames = shown === null ? FinishedGames.open(window.indexedDB)
  : Promise.resolve(null);
offerGames(byId('games'), { unfinished: () => Journal.kept(storage, BUILD).games,
  finished: finishedGames, current: () => session.journal.id, say: notice });

// The day's galaxy: today's is the UTC date's when the link is followed, and a day's galaxy
// finished before is played again as practice, which the player is told.
const todays = byId('todays-galaxy');
const toToday = () => {
  todays.href = `?day=${dayAt(Date.now())}`;
};
toToday();
todays.addEventListener('click', toToday);
if (shown === null && dayOf(clock) !== null) {
  finishedGames.then((store) => store?.first(clock)).then((first) => {
    if (first) {
      notice(finishedBefore(first));
    }
  });
}

const field = line.field;
const away = byId('keyboard-away');
field.focus();
overTranscript(away, byId('transcript'), 'top');
keepKeyboard(line, { away, touchKeys: byId('touch-keys'), send: byId('send'),
  ended: () => session.ended, newGame });
pageMenu(byId('menu-button'), byId('page-menu'), { parts: [document.querySelector('header nav'),
  document.querySelector('main > footer')], log: byId('transcript'), field });

// The journal brings a game back after a reload; only a game it cannot keep is worth a
// question before leaving.
window.addEventListener('beforeunload', (event) => {
  if (session.wouldLose) {
    event.preventDefault();
    event.returnValue = '';
  }
});

themeSwitch(byId('dark'), settings);
textSizeControl({ smaller: byId('smaller'), larger: byId('larger') }, settings,
  (scale) => fitPage(byId('game'), byId('transcript'), field, scale));
if (window.matchMedia('(pointer: coarse)').matches) {
  field.placeholder = 'Tap here to type';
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
session.replay();

for (const [call, bytes] of early) {
  game[call](bytes);
}

performance.mark('voidfarer-start');
startVoidfarer({
  galaxyClock: clock,
  // The game's one file to find is its wasm, named after its contents.
  locateFile: () => WASM,
  preRun: [replaceFiles],
  stdin: () => null,
  stdout: (byte) => {
    digest.add(byte);
    output.put(byte);
  },
  stderr: (byte) => errors.put(byte),
  nextInput: (capacity) => input.read(capacity),
  onRuntimeInitialized: gameStarted,
  onAbort: (what) => fail(`its program failed (${what})`),
  gameEnded: () => {
    output.flush();
    session.gameEnded();
    byId('game-over').hidden = false;
    away.hidden = true;
    field.placeholder = 'Enter starts a new game';
    document.title = `Voidfarer: galaxy ${clock}, game over`;
    for (const key of byId('touch-keys').querySelectorAll('button')) {
      key.disabled = true;
    }
  },
}).catch((error) => fail(`its program failed (${error?.message ?? error})`));

// The page's module waits for its link and its lock, so the page may be loaded already.
if (document.readyState === 'complete') {
  updates.register(navigator.serviceWorker);
} else {
  window.addEventListener('load', () => updates.register(navigator.serviceWorker));
}
