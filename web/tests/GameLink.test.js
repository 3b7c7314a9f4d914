import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { deflateRawSync } from 'node:zlib';
import { LARGEST_LINKED_GAME, crc32, decodeGame, decodeUncheckedGame, encodeGame, gameLink,
  linkedGame } from '../GameLink.js';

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
const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
const CLOCK = 1767225629;
const base64url = (bytes) => Buffer.from(bytes).toString('base64url');
const typed = (lines) => lines.map((line) => `${line}\n`).join('');

test('the check is the CRC-32 of zlib and PNG', () => {
  assert.equal(crc32(Buffer.from('123456789')), 0xcbf43926);
  assert.equal(crc32(Buffer.from('1234'), Buffer.from('56789')), 0xcbf43926);
  assert.equal(crc32(new Uint8Array(0)), 0);
});

test('any record comes back from its link byte for byte, with its galaxy and its end, in '
  + 'base64url', async () => {
  for (let seed = 1; seed <= 200; seed += 1) {
    const next = generator(seed);
    const bytes = Array.from({ length: next(600) }, () => (next(3) === 0
      ? String.fromCharCode(next(256)) : `${ORDERS[next(ORDERS.length)]}\n`)).join('');
    const clock = next(2) === 0 ? next(1 << 30) * 2 + next(2) : 2147483647 - next(3);
    const inputEnded = next(2) === 0;
    const encoded = await encodeGame(bytes, clock, inputEnded);
    assert.match(encoded, /^[A-Za-z0-9_-]*$/, `seed ${seed}`);
    assert.deepEqual(await decodeGame(encoded, clock), { bytes, inputEnded }, `seed ${seed}`);
  }
});

test('a link\'s query gives its game, checked or made before the check, or none', async () => {
  const record = typed(['n', '', 'srs', 'lrs', 'com 2']);
  const checked = await encodeGame(record, CLOCK, true);
  const cases = [
    { query: `?galaxy=${CLOCK}&play=${checked}`, game: { bytes: record, inputEnded: true } },
    // Made by the page before links were checked.
    { query: `?galaxy=${CLOCK}&game=y-PiKi4q5sopKuZKzs9VMOICAA`,
      game: { bytes: record, inputEnded: false } },
    { query: `?play=${checked}`, clock: CLOCK + 1, game: { problem: /damaged/ } },
    { query: `?galaxy=${CLOCK}&game=${checked}`, game: { problem: /damaged/ } },
    { query: `?galaxy=${CLOCK}`, game: null },
    { query: '', game: null },
  ];
  for (const { query, clock = CLOCK, game } of cases) {
    const decoded = await linkedGame(new URLSearchParams(query), clock);
    if (game?.problem) {
      assert.match(decoded.problem, game.problem, query);
    } else {
      assert.deepEqual(decoded, game, query);
    }
  }
});

test('a damaged link is a problem to show, never a throw or a game', async () => {
  // A character more after a checked link's deflated part gives a byte that some browsers'
  // inflaters leave unread, and the same game.
  const forms = [
    { name: 'checked', decode: (text) => decodeGame(text, CLOCK),
      good: await encodeGame('n\n\nsrs\n', CLOCK), longer: [] },
    { name: 'unchecked', decode: decodeUncheckedGame,
      good: base64url(deflateRawSync('n\n\nsrs\n')), longer: ['A'] },
  ];
  for (const { name, decode, good, longer } of forms) {
    const cases = ['', '!!!!', 'A', 'AAAAA', ...longer.map((more) => good + more),
      `${good.slice(0, -2)}`, 'AAAA', base64url(deflateRawSync('srs\n').subarray(0, 3)),
      base64url([0xff, 0xff, 0xff, 0xff]), 'a'.repeat(1 << 18)];
    for (const text of cases) {
      const decoded = await decode(text);
      assert.equal(decoded.bytes, undefined, `${name} ${text.slice(0, 40)}`);
      assert.match(decoded.problem, /link/, `${name} ${text.slice(0, 40)}`);
    }
    // Random text, and a good link with one character changed, never throw.
    for (let seed = 1; seed <= 300; seed += 1) {
      const next = generator(seed);
      const random = Array.from({ length: next(200) },
        () => ALPHABET[next(ALPHABET.length)]).join('');
      const position = next(good.length);
      const changed = good.slice(0, position) + ALPHABET[next(ALPHABET.length)]
        + good.slice(position + 1);
      for (const text of [random, changed]) {
        const decoded = await decode(text);
        assert.ok(typeof decoded.bytes === 'string' || typeof decoded.problem === 'string',
          `${name} ${text}`);
      }
    }
  }
});

test('a link\'s text past the bound is too long, however well made, and read no further',
  async () => {
    // Bytes that deflate cannot shrink, each block a digest of its number: their link is some
    // 133,000 characters.
    const record = Buffer.concat(Array.from({ length: 3125 }, (_, block) => createHash('sha256')
      .update(String(block)).digest())).toString('latin1');
    const forms = [
      { name: 'checked', text: await encodeGame(record, CLOCK),
        decode: (text) => decodeGame(text, CLOCK) },
      { name: 'unchecked', text: base64url(deflateRawSync(Buffer.from(record, 'latin1'))),
        decode: decodeUncheckedGame },
    ];
    for (const { name, text, decode } of forms) {
      assert.ok(text.length > 1 << 17, `${name}: ${text.length} characters`);
      for (const long of [text, 'a'.repeat(1 << 18)]) {
        const decoded = await decode(long);
        assert.equal(decoded.bytes, undefined, name);
        assert.match(decoded.problem, /too long to be one/, name);
      }
    }
  });

// A checked link's header before its deflated part, as encodeGame writes it, for a record of
// the given length; its CRC is never reached.
const header = (length) => {
  const bytes = Buffer.alloc(10);
  bytes[0] = 1;
  bytes.writeUInt32BE(length, 2);
  return bytes;
};

test('a link that inflates past the bound stops there, soon, and says so', async () => {
  const deflated = deflateRawSync(Buffer.alloc(64 << 20));
  const bombs = [
    { text: base64url(deflated), decode: decodeUncheckedGame, problem: /longer than any/ },
    { text: base64url(Buffer.concat([header(LARGEST_LINKED_GAME), deflated])),
      decode: (text) => decodeGame(text, CLOCK), problem: /damaged/ },
    { text: base64url(Buffer.concat([header(LARGEST_LINKED_GAME + 1), deflated])),
      decode: (text) => decodeGame(text, CLOCK), problem: /longer than any/ },
  ];
  for (const { text, decode, problem } of bombs) {
    assert.ok(text.length < 1 << 17, `a bomb of ${text.length} characters`);
    const started = performance.now();
    assert.match((await decode(text)).problem, problem);
    assert.ok(performance.now() - started < 2000);
  }
  const largest = 'x'.repeat(LARGEST_LINKED_GAME);
  assert.equal((await decodeGame(await encodeGame(largest, CLOCK), CLOCK)).bytes, largest);
  assert.match((await decodeGame(await encodeGame(`${largest}x`, CLOCK), CLOCK)).problem,
    /longer than any/);
});

test('no change of one character and no cut of a link plays another game', async () => {
  const turns = ['srs', 'she 1234', 'lrs', 'com 2', 'tor 4.73', 'pha 137', 'dam'];
  const record = typed(['n', '', ...Array.from({ length: 100 },
    (_, command) => turns[command % turns.length])]);
  for (const inputEnded of [false, true]) {
    const text = await encodeGame(record, CLOCK, inputEnded);
    const same = { bytes: record, inputEnded };
    const changes = [];
    for (let position = 0; position < text.length; position += 1) {
      for (const character of ALPHABET.replace(text[position], '')) {
        changes.push(text.slice(0, position) + character + text.slice(position + 1));
      }
    }
    for (let length = 0; length < text.length; length += 1) {
      changes.push(text.slice(0, length));
    }
    for (const changed of changes) {
      const decoded = await decodeGame(changed, CLOCK);
      if (decoded.problem === undefined) {
        assert.deepEqual(decoded, same, changed);
      } else {
        assert.match(decoded.problem, /damaged/, changed);
      }
    }
    const galaxy = String(CLOCK);
    for (let position = 0; position < galaxy.length; position += 1) {
      for (const digit of '0123456789'.replace(galaxy[position], '')) {
        const other = Number(galaxy.slice(0, position) + digit + galaxy.slice(position + 1));
        assert.match((await decodeGame(text, other)).problem, /damaged/, String(other));
      }
    }
  }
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
  const link = gameLink(new URL('https://example.org/voidfarer/?galaxy=5'), CLOCK,
    await encodeGame(typed(lines), CLOCK));
  console.log(`a 600-command game's link: ${link.length} characters`);
  assert.ok(link.length <= 4096, `${link.length} characters`);
});
