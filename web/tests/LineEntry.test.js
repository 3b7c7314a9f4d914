import { test } from 'node:test';
import assert from 'node:assert/strict';
import { echoOf, echoOfBytes, lineBytes, splitLines } from '../LineEntry.js';

test('a field\'s text cut into the lines sent and the rest kept', () => {
  const cases = [
    { text: 'nav', lines: [], rest: 'nav' },
    { text: 'nav\n', lines: ['nav'], rest: '' },
    { text: '\n', lines: [''], rest: '' },
    // A paste arrives whole: each of its line ends, of any kind, is an Enter.
    { text: 'she 200\r\nnav 1 1\rsrs\nlr', lines: ['she 200', 'nav 1 1', 'srs'], rest: 'lr' },
    { text: 'a\n\nb', lines: ['a', ''], rest: 'b' },
  ];
  for (const { text, lines, rest } of cases) {
    assert.deepEqual(splitLines(text), { lines, rest }, JSON.stringify(text));
  }
});

test('a line\'s bytes in UTF-8 and its echo, control characters as a console shows them', () => {
  const cases = [
    { line: 'nav 3 1', bytes: 'nav 3 1', echo: 'nav 3 1' },
    { line: 'é', bytes: '\xc3\xa9', echo: 'é' },
    { line: '\x00\x01x\x1f\x7f', bytes: '\x00\x01x\x1f\x7f', echo: '^@^Ax^_^?' },
    { line: '\xff', bytes: '\xc3\xbf', echo: '\xff' },
    // A pasted megabyte is one line like any other.
    { line: 'é'.repeat(1 << 19), bytes: '\xc3\xa9'.repeat(1 << 19), echo: 'é'.repeat(1 << 19) },
  ];
  for (const { line, bytes, echo } of cases) {
    assert.equal(lineBytes(line), bytes, JSON.stringify(line.slice(0, 20)));
    assert.equal(echoOf(line), echo, JSON.stringify(line.slice(0, 20)));
  }
});

test('the echo of a kept line\'s bytes is the echo of the line typed', () => {
  for (const line of ['nav 3 1', 'é\x00', '\xff', '']) {
    assert.equal(echoOfBytes(`${lineBytes(line)}\n`), `${echoOf(line)}\n`, JSON.stringify(line));
    assert.equal(echoOfBytes(lineBytes(line)), echoOf(line), JSON.stringify(line));
  }
});
