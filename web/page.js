// The page: a terminal of 80 by 24 that plays the game, and the link to its galaxy.
//
// For tests and tools, window.voidfarer gives:
//   output()    everything the game has written to its standard output so far, a string of bytes
//   ended()     true once the game has returned from its entry point
//   send(bytes) standard input as a pipe gives it, a string of bytes, not echoed
//   close()     the end of standard input
// window.voidfarerFiles, set before the page loads, holds files for the game's working directory
// in place of its own ({"voidfarer.doc": "text"}; null takes a file away).
import { Terminal } from './xterm.mjs';
import startVoidfarer from './voidfarer.js';
import { GameOutput } from './GameOutput.js';
import { LineEditor } from './LineEditor.js';
import { TypedInput } from './TypedInput.js';
import { fitTerminal } from './PageScale.js';
import { galaxyClock, galaxyLink } from './GalaxyLink.js';

const bytesOf = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0) & 0xff);

const element = document.getElementById('terminal');
const terminal = new Terminal({ cols: 80, rows: 24, convertEol: true, scrollback: 5000 });
terminal.open(element);
fitTerminal(terminal, element);
terminal.focus();

const clock = galaxyClock(location.search, Date.now());
document.getElementById('galaxy-clock').textContent = String(clock);
document.getElementById('galaxy-link').href = galaxyLink(location, clock);
document.getElementById('new-game').href = location.pathname;

const output = new GameOutput((bytes) => terminal.write(bytes));
const input = new TypedInput();
const editor = new LineEditor((text) => terminal.write(text), input);
terminal.onData((data) => editor.type(data));

let ended = false;
window.voidfarer = {
  output: () => output.text(),
  ended: () => ended,
  send: (bytes) => input.give(bytesOf(bytes)),
  close: () => input.end(),
};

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

startVoidfarer({
  galaxyClock: clock,
  preRun: [replaceFiles],
  stdin: () => null,
  stdout: (byte) => output.put(byte),
  stderr: (byte) => terminal.write(Uint8Array.of(byte & 0xff)),
  nextInput: (capacity) => input.read(capacity),
  gameEnded: () => {
    output.flush();
    ended = true;
    document.getElementById('game-over').hidden = false;
  },
});
