import { test } from 'node:test';
import assert from 'node:assert/strict';
import { deflateRawSync } from 'node:zlib';
import { LARGEST_LINKED_GAME, decodeGame, encodeGame, gameLink } from '../GameLink.js';

// A small seeded generator, so that a failure names the case that gives it again.
function generator(seed) {
  let state = seed >>> 0;
  return (below) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % below;
  };
}
const ORDERS = ['she 1375', 'pha 137', 'com 4 3 7 8 2', 'nav 3 0.125', 'tor 5.5', 'srs', 'lrs',
  'dam', 'y', 'n', 'com 0', 'nav 7 4'];
const base64url = (bytes) => Buffer.from(bytes).toString('base64url');

test('any record comes back from its link byte for byte, in base64url', async () => {
  for (let seed = 1; seed <= 200; seed += 1) {
    const next = generator(seed);
    const bytes = Array.from({ length: next(600) }, () => (next(3) === 0
      ? String.fromCharCode(next(256)) : `${ORDERS[next(ORDERS.length)]}\n`)).join('');
    const encoded = await encodeGame(bytes);
    assert.match(encoded, /^[A-Za-z0-9_-]*$/, `seed ${seed}`);
    assert.deepEqual(await decodeGame(encoded), { bytes }, `seed ${seed}`);
  }
});

test('a damaged link is a problem to show, never a throw or a game', async () => {
  const good = await encodeGame('n\n\nsrs\n');
  const cases = ['', '!!!!', 'A', 'AAAAA', `${good}A`, `${good.slice(0, -2)}`, 'AAAA',
    base64url(deflateRawSync('srs\n').subarray(0, 3)), base64url([0xff, 0xff, 0xff, 0xff]),
    'a'.repeat(1 << 18)];
  for (const text of cases) {
    const decoded = await decodeGame(text);
    assert.equal(decoded.bytes, undefined, text.slice(0, 40));
    assert.match(decoded.problem, /link/, text.slice(0, 40));
  }
  // Random text, and a good link with one character changed, never throw.
  for (let seed = 1; seed <= 300; seed += 1) {
    const next = generator(seed);
    const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
    const random = Array.from({ length: next(200) },
      () => alphabet[next(alphabet.length)]).join('');
    const position = next(good.length);
    const changed = good.slice(0, position) + alphabet[next(alphabet.length)]
      + good.slice(position + 1);
    for (const text of [random, changed]) {
      const decoded = await decodeGame(text);
      assert.ok(typeof decoded.bytes === 'string' || typeof decoded.problem === 'string', text);
    }
  }
});

test('a link that inflates past the bound stops there, soon, and says so', async () => {
  const bomb = base64url(deflateRawSync(Buffer.alloc(64 << 20)));
  assert.ok(bomb.length < 1 << 17, `a bomb of ${bomb.length} characters`);
  const started = performance.now();
  const decoded = await decodeGame(bomb);
  assert.match(decoded.problem, /longer than any/);
  assert.ok(performance.now() - started < 2000);
  const largest = 'x'.repeat(LARGEST_LINKED_GAME);
  assert.equal((await decodeGame(await encodeGame(largest))).bytes, largest);
  assert.match((await decodeGame(await encodeGame(`${largest}x`))).problem, /longer than any/);
});

test('a 600-command game of varied orders travels in a link of at most 4 KB', async () => {
  const next = generator(600);
  const lines = ['n', ''];
  for (let command = 0; command < 600; command += 1) {
    const number = () => next(10000) / (next(2) === 0 ? 1 : 1000);
    const course = () => (next(800) / 100 + 1).toFixed(2);
    lines.push([`she ${next(4000)}`, `pha ${next(1500)}`,
      `com 4 ${next(9)} ${next(9)} ${next(9)} ${next(9)}`, `nav ${course()} ${number()}`,
      `tor ${course()}`, 'srs', 'lrs', 'dam', `com ${next(6)}`][next(9)]);
  }
  const link = gameLink(new URL('https://example.org/voidfarer/?galaxy=5'), 1767225629,
    await encodeGame(lines.map((line) => `${line}\n`).join('')));
  console.log(`a 600-command game's link: ${link.length} characters`);
  assert.ok(link.length <= 4096, `${link.length} characters`);
});
