import { test } from 'node:test';
import assert from 'node:assert/strict';
import { TypedInput } from '../TypedInput.js';

const text = (bytes) => Buffer.from(bytes).toString('latin1');

test('a read gives at most its capacity, and the rest to the next reads', async () => {
  const input = new TypedInput();
  input.give(Buffer.from('abcdefg'));
  assert.equal(text(await input.read(3)), 'abc');
  assert.equal(text(await input.read(3)), 'def');
  assert.equal(text(await input.read(3)), 'g');
});

test('a waiting read wakes at the next piece or at the end of input', async () => {
  const input = new TypedInput();
  const first = input.read(10);
  input.give(Buffer.from('y\n'));
  assert.equal(text(await first), 'y\n');
  const second = input.read(10);
  input.end();
  assert.equal((await second).length, 0);
});

test('the end of input is final, and what came before it is still read', async () => {
  const input = new TypedInput();
  input.give(Buffer.from('xxx\n'));
  input.end();
  input.give(Buffer.from('late\n'));
  assert.equal(text(await input.read(10)), 'xxx\n');
  assert.equal((await input.read(10)).length, 0);
  assert.equal((await input.read(10)).length, 0);
});

test('an empty piece is no end of input', async () => {
  const input = new TypedInput();
  input.give(new Uint8Array(0));
  const waiting = input.read(10);
  input.give(Buffer.from('n\n'));
  assert.equal(text(await waiting), 'n\n');
});

test('the game is said to wait only when nothing it could read is there', async () => {
  let waits = 0;
  const input = new TypedInput(() => {
    waits += 1;
  });
  input.give(Buffer.from('n\n'));
  input.give(Buffer.from('\n'));
  await input.read(10);
  await input.read(10);
  assert.equal(waits, 0);
  const waiting = input.read(10);
  assert.equal(waits, 1);
  input.give(Buffer.from('srs\n'));
  await waiting;
  input.end();
  await input.read(10);
  assert.equal(waits, 1);
});
