import { test } from 'node:test';
import assert from 'node:assert/strict';
import { LineEditor } from '../LineEditor.js';
import { TypedInput } from '../TypedInput.js';

// What the game would read, all of it, once the input has ended.
async function readAll(input) {
  const bytes = [];
  for (let piece = await input.read(4096); piece.length > 0; piece = await input.read(4096)) {
    bytes.push(...piece);
  }
  return Buffer.from(bytes).toString('latin1');
}

function typeInto(keys) {
  let echoed = '';
  const input = new TypedInput();
  const editor = new LineEditor((text) => {
    echoed += text;
  }, input);
  for (const key of keys) {
    editor.type(key);
  }
  input.end();
  return { echoed, input };
}

test('the line sent and the echo, key by key', async () => {
  const cases = [
    { keys: ['n', 'a', 'v', '\r'], sent: 'nav\n', echoed: 'nav\r\n' },
    { keys: ['n', 'x', '\x7f', 'a', 'v', '\r'], sent: 'nav\n', echoed: 'nx\b \bav\r\n' },
    // Backspace at the start of a line erases nothing, and Ctrl-H erases as Backspace does.
    { keys: ['\x7f', 'n', '\b', 'y', '\r'], sent: 'y\n', echoed: 'n\b \by\r\n' },
    { keys: ['s', 'r', 's', '\x15', 'x', '\r'], sent: 'x\n', echoed: 'srs\b \b\b \b\b \bx\r\n' },
    // A control character echoes as two columns, and Backspace erases both.
    { keys: ['\x00', '\x7f', '\x01', '\r'], sent: '\x01\n', echoed: '^@\b \b\b \b^A\r\n' },
    // An arrow key is no part of the line.
    { keys: ['\x1b[A', 'l', '\x1b[D', 'r', 's', '\r'], sent: 'lrs\n', echoed: 'lrs\r\n' },
    // A paste arrives as one piece, its line ends as Enter.
    { keys: ['she 200\rnav 1 1\r'], sent: 'she 200\nnav 1 1\n', echoed: 'she 200\r\nnav 1 1\r\n' },
    // A character beyond ASCII goes to the game in UTF-8, as a console sends it.
    { keys: ['é', '\r'], sent: '\xc3\xa9\n', echoed: 'é\r\n' },
  ];
  for (const { keys, sent, echoed } of cases) {
    const typed = typeInto(keys);
    assert.equal(await readAll(typed.input), sent, JSON.stringify(keys));
    assert.equal(typed.echoed, echoed, JSON.stringify(keys));
  }
});

test('Ctrl-D sends a partial line, and ends the input on an empty line', async () => {
  const { input } = typeInto(['x', 'x', '\x04', 'x', '\r', '\x04', 'lost', '\r']);
  assert.equal(await input.read(100).then((piece) => Buffer.from(piece).toString()), 'xx');
  assert.equal(await input.read(100).then((piece) => Buffer.from(piece).toString()), 'x\n');
  assert.equal((await input.read(100)).length, 0);
  assert.equal((await input.read(100)).length, 0);
});

test('lines typed ahead wait, one line to a read', async () => {
  const input = new TypedInput();
  const editor = new LineEditor(() => {}, input);
  const waiting = input.read(100);
  editor.type('she 100\rsrs\r');
  assert.equal(Buffer.from(await waiting).toString(), 'she 100\n');
  assert.equal(Buffer.from(await input.read(100)).toString(), 'srs\n');
});
