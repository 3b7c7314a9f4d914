import { test } from 'node:test';
import assert from 'node:assert/strict';
import { OutputDigest, digestOf, recordBytes, recordName, replayCommand, transcriptBytes,
  transcriptName } from '../GameRecord.js';

const PIECES = [
  { at: 10, bytes: 'n\n', echoed: true },
  { at: 25, bytes: '\n', echoed: true },
  { at: 40, bytes: 'srs\nlrs\n', echoed: false },
  { at: 40, bytes: 'nav 3 \xe9\n', echoed: true },
];
const OUTPUT = `${'a'.repeat(10)}${'b'.repeat(15)}${'c'.repeat(15)}${'d'.repeat(5)}`;

test('the record is the bytes sent; the transcript puts the typed ones where they were typed',
  () => {
    assert.equal(recordBytes(PIECES), 'n\n\nsrs\nlrs\nnav 3 \xe9\n');
    assert.equal(transcriptBytes(OUTPUT, PIECES),
      `${'a'.repeat(10)}n\n${'b'.repeat(15)}\n${'c'.repeat(15)}nav 3 \xe9\n${'d'.repeat(5)}`);
    assert.equal(transcriptBytes('', []), '');
    // A line typed after the last output comes last.
    assert.equal(transcriptBytes('abc', [{ at: 3, bytes: 'x', echoed: true }]), 'abcx');
  });

test('the digest follows every byte, and the running digest is the whole one\'s', () => {
  const running = new OutputDigest();
  for (const byte of Buffer.from(OUTPUT, 'latin1')) {
    running.add(byte);
  }
  assert.equal(running.length, OUTPUT.length);
  assert.equal(running.value, digestOf(OUTPUT));
  assert.match(digestOf(''), /^[0-9a-f]{16}$/);
  const changed = new Set([OUTPUT, `${OUTPUT}e`, OUTPUT.replace('c', 'C'), OUTPUT.slice(1),
    'ab', 'ba', '\x00', '\x00\x00'].map(digestOf));
  assert.equal(changed.size, 8);
});

// A kept game is checked against these very values: a digest that changed would refuse every
// game kept by an earlier build as played under other rules. The low lane is FNV-1a's own
// 32 bits ("a" and "foobar" are its published values).
test('the digest of a known output is the one every build has kept', () => {
  const cases = [
    ['', '050c5d1f811c9dc5'],
    ['a', '70772d5ae40c292c'],
    ['foobar', 'ffe8d046bf9cf968'],
    ['Command? ', '5a5aa95b324af815'],
    ['\x00\xff', 'afb003b6d277c7a0'],
  ];
  for (const [output, digest] of cases) {
    assert.equal(digestOf(output), digest, JSON.stringify(output));
  }
});

test('the files are named after the galaxy, and the console replays them on its second', () => {
  const cases = [
    [1767225629, '2026-01-01 00:00:29'],
    [0, '1970-01-01 00:00:00'],
    [2147483647, '2038-01-19 03:14:07'],
  ];
  for (const [clock, second] of cases) {
    assert.equal(replayCommand(clock),
      `TZ=UTC faketime -f '${second}' voidfarer < voidfarer-galaxy-${clock}.txt`);
  }
  assert.equal(recordName(5), 'voidfarer-galaxy-5.txt');
  assert.equal(transcriptName(5), 'voidfarer-galaxy-5-transcript.txt');
});
