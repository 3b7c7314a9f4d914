import { test } from 'node:test';
import assert from 'node:assert/strict';
import { galaxyClock, galaxyLink } from '../GalaxyLink.js';

const NOW = 1767225629999;

test('the galaxy named in the address, or else the clock with a word on what was wrong', () => {
  const cases = [
    { search: '?galaxy=1767225615', clock: 1767225615, refused: null },
    { search: '?galaxy=0', clock: 0, refused: null },
    { search: '?galaxy=2147483647', clock: 2147483647, refused: null },
    { search: '', clock: 1767225629, refused: null },
    { search: '?other=3', clock: 1767225629, refused: null },
    { search: '?galaxy=', clock: 1767225629, refused: '""' },
    { search: '?galaxy=abc', clock: 1767225629, refused: '"abc"' },
    { search: '?galaxy=2147483648', clock: 1767225629, refused: '"2147483648"' },
    { search: '?galaxy=-5', clock: 1767225629, refused: '"-5"' },
    { search: '?galaxy=1.5', clock: 1767225629, refused: '"1.5"' },
    { search: '?galaxy=1e9', clock: 1767225629, refused: '"1e9"' },
    { search: '?galaxy=99999999999', clock: 1767225629, refused: '"99999999999"' },
  ];
  for (const { search, clock, refused } of cases) {
    const named = galaxyClock(search, NOW);
    assert.equal(named.clock, clock, search);
    if (refused === null) {
      assert.equal(named.problem, null, search);
    } else {
      assert.match(named.problem, new RegExp(`galaxy ${refused},.* from 0 to 2147483647`), search);
    }
  }
});

test('the link names the galaxy and keeps the page', () => {
  const page = new URL('https://example.org/games/voidfarer/?galaxy=5&new#top');
  assert.equal(galaxyLink(page, 1767225629),
    'https://example.org/games/voidfarer/?galaxy=1767225629');
  assert.equal(galaxyLink(page, 7, '&new'), 'https://example.org/games/voidfarer/?galaxy=7&new');
});
