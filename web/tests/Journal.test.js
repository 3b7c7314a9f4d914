import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Journal, KEPT_UNFINISHED } from '../Journal.js';

// The browser's storage, in memory, refusing anything past a quota of characters.
class Storage {
  constructor(quota = Infinity) {
    this.items = new Map();
    this.quota = quota;
  }

  get length() {
    return this.items.size;
  }

  key(index) {
    return [...this.items.keys()][index] ?? null;
  }

  getItem(key) {
    return this.items.has(key) ? this.items.get(key) : null;
  }

  setItem(key, value) {
    if (value.length > this.quota) {
      throw new DOMException('full', 'QuotaExceededError');
    }
    this.items.set(key, value);
  }

  removeItem(key) {
    this.items.delete(key);
  }
}

const seenAt = (length) => ({ length, digest: '0123456789abcdef' });
const record = (id, fields) => JSON.stringify({ version: 2, id, clock: 5, build: 'b1',
  played: 10, output: [30, '0123456789abcdef'], pieces: [[0, 'n\n', 1]], ...fields });

test('a kept game reads back as it was recorded, with its build and its output\'s digest', () => {
  const storage = new Storage();
  const journal = new Journal(storage, { clock: 1767225629 });
  assert.equal(journal.record(45, 'n\n', true, seenAt(45), 'b1'), true);
  assert.equal(journal.record(120, '\n', true, seenAt(120), 'b1'), true);
  assert.equal(journal.record(900, 'srs\nlrs\n', false, seenAt(900), 'b1'), true);
  assert.equal(journal.record(1500, 'nav 3 \x00\xe9\n', true, seenAt(1500), 'b1'), true);
  assert.equal(journal.seen(seenAt(1700), 'b2'), true);
  const { games, unreadable, dropped, unkept } = Journal.kept(storage);
  assert.deepEqual({ unreadable, dropped, unkept }, { unreadable: 0, dropped: 0, unkept: false });
  assert.equal(games.length, 1);
  const [read] = games;
  assert.deepEqual({ id: read.id, clock: read.clock, build: read.build, check: read.check },
    { id: journal.id, clock: 1767225629, build: 'b2', check: seenAt(1700) });
  assert.deepEqual(read.pieces(), journal.pieces());
  assert.deepEqual(read.typedLines(), ['n', 'nav 3 \x00\xe9']);
  assert.deepEqual(Journal.byId(storage, journal.id).pieces(), journal.pieces());
});

test('games in one galaxy are kept apart, the last played first, and forgotten one by one', () => {
  const storage = new Storage();
  const first = new Journal(storage, { clock: 5, played: 1 });
  const second = new Journal(storage, { clock: 5, played: 2 });
  first.record(0, 'n\n', true, seenAt(0), 'b');
  second.record(0, 'y\n', true, seenAt(0), 'b');
  second.record(10, 'srs\n', true, seenAt(10), 'b');
  first.record(10, 'lrs\n', true, seenAt(10), 'b');
  assert.deepEqual(Journal.kept(storage).games.map((game) => game.id), [first.id, second.id]);
  first.forget();
  assert.deepEqual(Journal.kept(storage).games.map((game) => game.typedLines()),
    [['y', 'srs']]);
});

test('beyond the games kept, the least recently played are dropped and counted', () => {
  const storage = new Storage();
  for (let played = 0; played < KEPT_UNFINISHED + 3; played += 1) {
    storage.setItem(`voidfarer.game.g${played}`, record(`g${played}`, { played }));
  }
  const { games, dropped } = Journal.kept(storage);
  assert.equal(dropped, 3);
  assert.equal(games.length, KEPT_UNFINISHED);
  assert.equal(games.at(-1).id, 'g3');
  assert.equal(storage.getItem('voidfarer.game.g2'), null);
});

test('the first version\'s one game is read, and kept again as a game of its own', () => {
  const storage = new Storage();
  storage.setItem('voidfarer.journal',
    '{"version":1,"clock":7,"pieces":[[0,"n\\n",1],[40,"srs\\n",0]]}');
  const [game] = Journal.kept(storage).games;
  assert.deepEqual({ clock: game.clock, build: game.build, check: game.check },
    { clock: 7, build: null, check: null });
  assert.equal(storage.getItem('voidfarer.journal'), null);
  assert.deepEqual(Journal.byId(storage, game.id).pieces(), [
    { at: 0, bytes: 'n\n', echoed: true }, { at: 40, bytes: 'srs\n', echoed: false }]);
});

test('a record that cannot be read, or whose offsets or bytes are impossible, is dropped', () => {
  const cases = [
    ['not JSON', '{"version":2,'],
    ['no record', 'null'],
    ['a version to come', record('g', { version: 3 })],
    ['another game\'s key', record('h')],
    ['a galaxy before the first', record('g', { clock: -5 })],
    ['a galaxy past the last', record('g', { clock: 2147483648 })],
    ['pieces that are no list', record('g', { pieces: {} })],
    ['a piece short of its flag', record('g', { pieces: [[1, 'x']] })],
    ['an offset before the start', record('g', { pieces: [[-1, 'x', 1]] })],
    ['an offset past the output kept', record('g', { pieces: [[31, 'x', 1]] })],
    ['the largest offset there is', record('g', { pieces: [[9007199254740991, 'x', 1]] })],
    ['offsets that go back', record('g', { pieces: [[20, 'x\n', 1], [10, 'y\n', 1]] })],
    ['no bytes', record('g', { pieces: [[1, '', 1]] })],
    ['a character past a byte', record('g', { pieces: [[1, '\u0100', 1]] })],
    ['a flag that is no flag', record('g', { pieces: [[1, 'x', 2]] })],
    ['a digest that is no digest', record('g', { output: [30, 'abc'] })],
    ['a build that is no name', record('g', { build: 5 })],
    ['a first version\'s offset past any output', null],
  ];
  for (const [name, stored] of cases) {
    const storage = new Storage();
    if (stored === null) {
      storage.setItem('voidfarer.journal',
        '{"version":1,"clock":5,"pieces":[[9007199254740991,"x",1]]}');
    } else {
      storage.setItem('voidfarer.game.g', stored);
    }
    const read = Journal.kept(storage);
    assert.deepEqual({ games: read.games, unreadable: read.unreadable },
      { games: [], unreadable: 1 }, name);
    assert.equal(storage.length, 0, name);
  }
});

test('a game the storage cannot hold is kept no more, rather than restored short', () => {
  const storage = new Storage(300);
  const journal = new Journal(storage, { clock: 5 });
  assert.equal(journal.record(0, 'n\n', true, seenAt(0), 'b'), true);
  assert.equal(journal.record(10, 'v'.repeat(300), true, seenAt(10), 'b'), false);
  assert.equal(journal.record(20, 'srs\n', true, seenAt(20), 'b'), false);
  assert.deepEqual(Journal.kept(storage).games, []);
  assert.equal(journal.pieces().length, 3);
});

test('a game another tab has taken is written no more', () => {
  const storage = new Storage();
  const journal = new Journal(storage, { clock: 5 });
  journal.record(0, 'n\n', true, seenAt(0), 'b');
  const taken = Journal.byId(storage, journal.id);
  taken.record(10, 'srs\n', true, seenAt(10), 'b');
  journal.stop();
  assert.equal(journal.record(10, 'lrs\n', true, seenAt(10), 'b'), false);
  assert.deepEqual(Journal.byId(storage, journal.id).typedLines(), ['n', 'srs']);
});

test('a storage that refuses to be read gives no game, and says it keeps none', () => {
  const refusing = { length: 0, key: () => null,
    getItem() { throw new DOMException('denied', 'SecurityError'); } };
  assert.deepEqual(Journal.kept(refusing), { games: [], dropped: 0, unreadable: 0,
    unkept: true });
});
