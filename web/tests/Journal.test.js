import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Journal } from '../Journal.js';

// The browser's storage, in memory, refusing anything past a quota of characters.
class Storage {
  constructor(quota = Infinity) {
    this.items = new Map();
    this.quota = quota;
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

test('a kept game reads back as it was recorded, typed lines apart from unechoed bytes', () => {
  const storage = new Storage();
  const journal = new Journal(storage, 1767225629);
  assert.equal(journal.record(45, 'n\n', true), true);
  assert.equal(journal.record(120, '\n', true), true);
  assert.equal(journal.record(900, 'srs\nlrs\n', false), true);
  assert.equal(journal.record(1500, 'nav 3 \x00\xe9\n', true), true);
  const { journal: read, unreadable } = Journal.read(storage);
  assert.equal(unreadable, false);
  assert.equal(read.clock, 1767225629);
  assert.deepEqual(read.pieces(), journal.pieces());
  assert.deepEqual(read.typedLines(), ['n', 'nav 3 \x00\xe9']);
});

test('nothing kept, or a record that cannot be read, gives no game; the bad record is dropped',
  () => {
    const cases = [
      { stored: null, unreadable: false },
      { stored: '{"version":1,', unreadable: true },
      { stored: 'null', unreadable: true },
      { stored: '{"version":2,"clock":5,"pieces":[]}', unreadable: true },
      { stored: '{"version":1,"clock":-5,"pieces":[]}', unreadable: true },
      { stored: '{"version":1,"clock":2147483648,"pieces":[]}', unreadable: true },
      { stored: '{"version":1,"clock":5,"pieces":{}}', unreadable: true },
      { stored: '{"version":1,"clock":5,"pieces":[[1,"x"]]}', unreadable: true },
      { stored: '{"version":1,"clock":5,"pieces":[[-1,"x",1]]}', unreadable: true },
      { stored: '{"version":1,"clock":5,"pieces":[[1,"\\u0100",1]]}', unreadable: true },
      { stored: '{"version":1,"clock":5,"pieces":[[1,"x",2]]}', unreadable: true },
    ];
    for (const { stored, unreadable } of cases) {
      const storage = new Storage();
      if (stored !== null) {
        storage.setItem('voidfarer.journal', stored);
      }
      const read = Journal.read(storage);
      assert.equal(read.journal, null, stored);
      assert.equal(read.unreadable, unreadable, stored);
      assert.equal(storage.getItem('voidfarer.journal'), null, stored);
    }
  });

test('a game the storage cannot hold is kept no more, rather than restored short', () => {
  const storage = new Storage(200);
  const journal = new Journal(storage, 5);
  assert.equal(journal.record(0, 'n\n', true), true);
  assert.equal(journal.record(10, 'v'.repeat(300), true), false);
  assert.equal(journal.record(20, 'srs\n', true), false);
  assert.equal(Journal.read(storage).journal, null);
  assert.equal(journal.pieces().length, 3);
});

test('a storage that refuses to be read gives no game and no complaint', () => {
  const storage = { getItem() { throw new DOMException('denied', 'SecurityError'); } };
  assert.deepEqual(Journal.read(storage), { journal: null, unreadable: false });
});

test('forgetting a game clears it', () => {
  const storage = new Storage();
  new Journal(storage, 5).record(0, 'n\n', true);
  Journal.forget(storage);
  assert.equal(Journal.read(storage).journal, null);
});
