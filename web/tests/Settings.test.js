import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { Settings, THEME_KEY, THEMES } from '../Settings.js';
import { TEXT_SIZES } from '../PageScale.js';

// The browser's storage in memory; refusing, it throws at every read and write, as a browser
// whose storage is off does.
function storage(items = {}, { refusing = false } = {}) {
  const kept = new Map(Object.entries(items));
  const refuse = () => {
    if (refusing) {
      throw new DOMException('denied', 'SecurityError');
    }
  };
  return {
    kept,
    getItem: (key) => (refuse(), kept.has(key) ? kept.get(key) : null),
    setItem: (key, value) => (refuse(), kept.set(key, String(value))),
  };
}

const DEFAULT_SIZE = TEXT_SIZES.indexOf(1);

test('a kept setting is believed only if the setting can take it', () => {
  const cases = [
    ['theme', 'voidfarer.theme', 'dark', 'dark'],
    ['theme', 'voidfarer.theme', 'light', 'light'],
    ['theme', 'voidfarer.theme', null, null],
    ['theme', 'voidfarer.theme', 'toString', null],
    ['theme', 'voidfarer.theme', '__proto__', null],
    ['theme', 'voidfarer.theme', 'Dark', null],
    ['plain', 'voidfarer.plain', '1', true],
    ['plain', 'voidfarer.plain', '0', false],
    ['plain', 'voidfarer.plain', 'true', false],
    ['plain', 'voidfarer.plain', 'valueOf', false],
    ['textSize', 'voidfarer.text-size', '0', 0],
    ['textSize', 'voidfarer.text-size', String(TEXT_SIZES.length - 1), TEXT_SIZES.length - 1],
    ['textSize', 'voidfarer.text-size', String(TEXT_SIZES.length), DEFAULT_SIZE],
    ['textSize', 'voidfarer.text-size', '-1', DEFAULT_SIZE],
    ['textSize', 'voidfarer.text-size', '1.5', DEFAULT_SIZE],
    ['textSize', 'voidfarer.text-size', '', DEFAULT_SIZE],
    ['textSize', 'voidfarer.text-size', 'length', DEFAULT_SIZE],
    ['textSize', 'voidfarer.text-size', null, DEFAULT_SIZE],
  ];
  for (const [name, key, stored, value] of cases) {
    const settings = new Settings(storage(stored === null ? {} : { [key]: stored }));
    assert.equal(settings.get(name), value, `${name} kept as ${stored}`);
  }
});

test('a choice is kept as the next visit reads it, and holds for this one when nothing is kept',
  () => {
    const choices = [['theme', 'light', 'light'], ['plain', true, '1'], ['plain', false, '0'],
      ['textSize', 3, '3']];
    for (const [name, value, text] of choices) {
      const kept = storage();
      new Settings(kept).set(name, value);
      assert.equal(new Settings(kept).get(name), value, name);
      assert.deepEqual([...kept.kept.values()], [text], name);
      for (const nowhere of [storage({}, { refusing: true }), null]) {
        const settings = new Settings(nowhere);
        assert.equal(settings.get(name), new Settings(null).get(name), `${name}: the default`);
        settings.set(name, value);
        assert.equal(settings.get(name), value, `${name} in a browser that keeps nothing`);
      }
    }
  });

// The page's inline script, which sets the theme before the first paint, run on its own.
const inline = readFileSync(new URL('../index.html', import.meta.url), 'utf8')
  .match(/<script>([^]*?)<\/script>/)[1];
function themeBeforePaint(localStorage) {
  const documentElement = { dataset: {} };
  new Function('localStorage', 'document', inline)(localStorage, { documentElement });
  return documentElement.dataset.theme ?? null;
}

test('the page\'s first paint takes the theme that Settings reads, and no other', () => {
  const kept = [...Object.keys(THEMES), null, 'toString', 'hasOwnProperty', 'DARK', '', ' dark'];
  for (const theme of kept) {
    const items = theme === null ? {} : { [THEME_KEY]: theme };
    assert.equal(themeBeforePaint(storage(items)), new Settings(storage(items)).get('theme'),
      `kept as ${theme}`);
  }
  assert.equal(themeBeforePaint(storage({ [THEME_KEY]: 'dark' }, { refusing: true })), null);
});
