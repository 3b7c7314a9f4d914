import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GameOutput } from '../GameOutput.js';

test('the bytes written are kept whole, high bytes as they are', () => {
  const output = new GameOutput(() => {});
  for (const byte of [67, 0, -1, -128, 127, 10]) {
    output.put(byte);
  }
  assert.equal(output.text(), 'C\x00\xff\x80\x7f\n');
});

test('a stretch of output is shown at once when the game stops writing', async () => {
  const shown = [];
  const output = new GameOutput((bytes) => shown.push(Buffer.from(bytes).toString()));
  for (const byte of Buffer.from('Command? ')) {
    output.put(byte);
  }
  assert.deepEqual(shown, []);
  await Promise.resolve();
  assert.deepEqual(shown, ['Command? ']);
  output.put(0x41);
  output.flush();
  assert.deepEqual(shown, ['Command? ', 'A']);
  assert.equal(output.text(), 'Command? A');
});

test('a long output survives in one string', () => {
  const output = new GameOutput(() => {});
  const long = 'v'.repeat(100000);
  for (const byte of Buffer.from(long)) {
    output.put(byte);
  }
  assert.equal(output.text(), long);
});
