import { test } from 'node:test';
import assert from 'node:assert/strict';
import { FinishedGames, Journal, KEPT_FINISHED, KEPT_UNFINISHED } from '../Journal.js';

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

test('a kept game reads back as it was recorded, with its build and its output\'s digest, and '
  + 'is kept on by the build that reads it', () => {
  const storage = new Storage();
  const journal = new Journal(storage, { clock: 1767225629, by: 'b1' });
  assert.equal(journal.record(45, 'n\n', true, seenAt(45)), true);
  assert.equal(journal.record(120, '\n', true, seenAt(120)), true);
  assert.equal(journal.record(900, 'srs\nlrs\n', false, seenAt(900)), true);
  assert.equal(journal.record(1500, 'nav 3 \x00\xe9\n', true, seenAt(1500)), true);
  const { games, unreadable, dropped, unkept } = Journal.kept(storage, 'b2');
  assert.deepEqual({ unreadable, dropped, unkept }, { unreadable: 0, dropped: 0, unkept: false });
  assert.equal(games.length, 1);
  const [read] = games;
  assert.deepEqual({ id: read.id, clock: read.clock, build: read.build, check: read.check },
    { id: journal.id, clock: 1767225629, build: 'b1', check: seenAt(1500) });
  assert.deepEqual(read.pieces(), journal.pieces());
  assert.deepEqual(read.typedLines(), ['n', 'nav 3 \x00\xe9']);
  assert.equal(read.seen(seenAt(1700)), true);
  const again = Journal.byId(storage, journal.id, 'b3');
  assert.deepEqual({ build: again.build, check: again.check, pieces: again.pieces() },
    { build: 'b2', check: seenAt(1700), pieces: journal.pieces() });
});

test('games in one galaxy are kept apart, the last played first, and forgotten one by one', () => {
  const storage = new Storage();
  const first = new Journal(storage, { clock: 5, played: 1 });
  const second = new Journal(storage, { clock: 5, played: 2 });
  first.record(0, 'n\n', true, seenAt(0));
  second.record(0, 'y\n', true, seenAt(0));
  second.record(10, 'srs\n', true, seenAt(10));
  first.record(10, 'lrs\n', true, seenAt(10));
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
    ['a time played before the first', record('g', { played: -1 })],
    ['a time played that is no number', record('g', { played: '10' })],
    ['a time played that is no whole number', record('g', { played: 10.5 })],
    ['no time played', record('g', { played: undefined })],
    ['a transcript that is no text', record('g', { transcript: 5 })],
    ['a transcript with a character past a byte', record('g', { transcript: 'ok\u0100' })],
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
  assert.equal(journal.record(0, 'n\n', true, seenAt(0)), true);
  assert.equal(journal.record(10, 'v'.repeat(300), true, seenAt(10)), false);
  assert.equal(journal.record(20, 'srs\n', true, seenAt(20)), false);
  assert.deepEqual(Journal.kept(storage).games, []);
  assert.equal(journal.pieces().length, 3);
});

test('a game another tab has taken is written no more', () => {
  const storage = new Storage();
  const journal = new Journal(storage, { clock: 5 });
  journal.record(0, 'n\n', true, seenAt(0));
  const taken = Journal.byId(storage, journal.id);
  taken.record(10, 'srs\n', true, seenAt(10));
  journal.stop();
  assert.equal(journal.record(10, 'lrs\n', true, seenAt(10)), false);
  assert.deepEqual(Journal.byId(storage, journal.id).typedLines(), ['n', 'srs']);
});

test('a storage that refuses to be read gives no game, and says it keeps none', () => {
  const refusing = { length: 0, key: () => null,
    getItem() { throw new DOMException('denied', 'SecurityError'); } };
  assert.deepEqual(Journal.kept(refusing), { games: [], dropped: 0, unreadable: 0,
    unkept: true });
});

// The few calls of IndexedDB that the finished games make, in memory, their events a task later
// as the browser's come. The store has room for so many characters of transcript; past it, the
// commit fails as the browser's does, by the transaction's abort or first by the put's request,
// whose error reaches the transaction before the transaction's own error is set. A put may
// throw, as one of a record the browser cannot clone does, or its commit fail for another reason.
class Database {
  constructor(games, { room = Infinity, full = 'abort', refused = null, aborted = null } = {}) {
    this.games = new Map(games.map((game) => [game.id, game]));
    Object.assign(this, { room, full, refused, aborted });
  }

  transaction() {
    const writes = [];
    let failed = null;
    const transaction = {
      error: null,
      objectStore: () => ({
        put: (game) => {
          if (this.refused) {
            throw new DOMException('refused', this.refused);
          }
          const request = {};
          writes.push({ request, put: true,
            apply: (games) => games.set(game.id, structuredClone(game)) });
          return request;
        },
        delete: (id) => {
          writes.push({ request: {}, apply: (games) => games.delete(id) });
          return {};
        },
        getAll: () => {
          const request = {};
          setTimeout(() => {
            request.result = [...this.games.values()].map((game) => structuredClone(game));
            request.onsuccess?.();
          });
          return request;
        },
      }),
    };
    setTimeout(() => {
      const games = new Map(this.games);
      for (const { apply } of writes) {
        apply(games);
      }
      const used = [...games.values()].reduce((sum, game) => sum + game.transcript.length, 0);
      if (used > this.room) {
        failed = new DOMException('full', 'QuotaExceededError');
      } else if (this.aborted && writes.some(({ put }) => put)) {
        failed = new DOMException('failed', this.aborted);
      }
      if (failed === null) {
        this.games = games;
        transaction.oncomplete?.();
        return;
      }
      if (this.full === 'request') {
        const { request } = writes.at(-1);
        request.error = failed;
        request.onerror?.({ target: request });
        transaction.onerror?.({ target: request });
      }
      transaction.error = failed;
      transaction.onabort?.();
    });
    return transaction;
  }
}

const finishedGame = (index) => ({ version: 2, id: `f${index}`, clock: 5, build: 'b',
  finished: index + 1, output: null, pieces: [[0, 'n\n', 1]], transcript: 'x'.repeat(100) });
const older = (count) => Array.from({ length: count }, (_, index) => finishedGame(index));
const ids = (from, to) => Array.from({ length: to - from }, (_, index) => `f${from + index}`);

test('a finished game drops older ones only when the store is full, or past the number kept, '
  + 'and says what became of it', async () => {
  // Five older games of 100 characters each; the new one has 250, so a room of 600 takes it
  // beside three of them.
  const cases = [
    { name: 'the store full, said at the commit', options: { room: 600 }, stored: older(5),
      result: { kept: true, dropped: 2, practice: false }, left: ids(2, 5) },
    { name: 'the store full, said first by the put\'s request',
      options: { room: 600, full: 'request' }, stored: older(5),
      result: { kept: true, dropped: 2, practice: false }, left: ids(2, 5) },
    { name: 'a record the browser cannot clone', options: { refused: 'DataCloneError' },
      stored: older(5), result: { kept: false, dropped: 0, practice: false }, left: ids(0, 5) },
    { name: 'a commit that fails for another reason', options: { aborted: 'UnknownError' },
      stored: older(5), result: { kept: false, dropped: 0, practice: false }, left: ids(0, 5) },
    { name: 'one short of the number kept', options: {}, stored: older(KEPT_FINISHED - 1),
      result: { kept: true, dropped: 0, practice: false }, left: ids(0, KEPT_FINISHED - 1) },
    { name: 'the number kept already', options: {}, stored: older(KEPT_FINISHED),
      result: { kept: true, dropped: 1, practice: false }, left: ids(1, KEPT_FINISHED) },
  ];
  for (const { name, options, stored, result, left } of cases) {
    const database = new Database(stored, options);
    const journal = new Journal(new Storage(), { clock: 7 });
    journal.record(0, 'n\n', true, seenAt(0));
    const added = await new FinishedGames(database).add(journal, 'y'.repeat(250));
    assert.deepEqual(added, result, name);
    const kept = [...database.games.keys()];
    assert.deepEqual(kept.filter((id) => id !== journal.id).sort(), left.sort(), name);
    assert.equal(kept.includes(journal.id), result.kept, name);
  }
});

test('a finished game is kept as the same record as the unfinished one, and read back whole',
  async () => {
    const storage = new Storage();
    const journal = new Journal(storage, { clock: 7, by: 'b1' });
    journal.record(0, 'n\n', true, seenAt(0));
    journal.record(12, 'srs\n\x00', false, seenAt(12));
    const unfinished = JSON.parse(storage.getItem(`voidfarer.game.${journal.id}`));
    const database = new Database([]);
    const store = new FinishedGames(database);
    assert.deepEqual(await store.add(journal, 'seen', true),
      { kept: true, dropped: 0, practice: false });
    const { finished, transcript, inputEnded, outcome, practice, ...kept } = database.games
      .get(journal.id);
    const { played, ...record } = unfinished;
    assert.deepEqual(kept, record);
    assert.deepEqual({ transcript, inputEnded, outcome, practice },
      { transcript: 'seen', inputEnded: true, outcome: null, practice: false });
    const [read] = await store.list();
    assert.deepEqual({ id: read.id, clock: read.clock, build: read.build, pieces: read.pieces },
      { id: journal.id, clock: 7, build: 'b1', pieces: journal.pieces() });
  });

test('the first finished game of a day\'s galaxy counts, the later ones are practice; each keeps '
  + 'its outcome, and an outcome that cannot be one leaves the game out', async () => {
  const DAY = 1767225600;
  const outcome = { ordered: 17, deadline: '3235', days: 35, reached: '3230.12', left: 0 };
  const stored = (index, clock, fields = {}) => ({ ...finishedGame(index), clock, ...fields });
  const cases = [
    { name: 'a day\'s galaxy first finished', stored: [stored(0, DAY + 1)], clock: DAY,
      practice: false },
    { name: 'a day\'s galaxy finished before', stored: [stored(0, DAY)], clock: DAY,
      practice: true },
    { name: 'a day\'s galaxy finished before only in practice, the first one deleted',
      stored: [stored(0, DAY, { practice: true })], clock: DAY, practice: true },
    { name: 'a galaxy that is no day\'s, finished before', stored: [stored(0, DAY + 1)],
      clock: DAY + 1, practice: false },
  ];
  for (const { name, stored: games, clock, practice } of cases) {
    const store = new FinishedGames(new Database(games));
    const journal = new Journal(new Storage(), { clock });
    journal.record(0, 'n\n', true, seenAt(0));
    assert.deepEqual(await store.add(journal, 'y', false, outcome),
      { kept: true, dropped: 0, practice }, name);
    const kept = (await store.list()).find(({ id }) => id === journal.id);
    assert.deepEqual([kept.outcome, kept.practice], [outcome, practice], name);
  }
  const store = new FinishedGames(new Database([stored(3, DAY + 86400), stored(2, DAY),
    stored(1, DAY, { practice: true }), stored(0, DAY - 1)]));
  assert.equal((await store.first(DAY)).id, 'f1');
  assert.equal(await store.first(DAY - 86400), null);
  const unreadable = [{ ...outcome, left: -1 }, { ...outcome, reached: '<b>' },
    { ...outcome, days: '35' }, 'won'];
  for (const wrong of unreadable) {
    const database = new Database([stored(0, DAY, { outcome: wrong }), stored(1, DAY)]);
    assert.deepEqual((await new FinishedGames(database).list()).map(({ id }) => id), ['f1'],
      JSON.stringify(wrong));
  }
});
