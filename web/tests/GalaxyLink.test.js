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

test('the day names its midnight\'s galaxy; with a galaxy that is another, the galaxy is played '
  + 'and a note says so; a wrong name is a note beside a right one, else a problem', () => {
  const cases = [
    { search: '?day=2026-01-01', clock: 1767225600, named: true, problem: null, note: null },
    { search: '?day=2026-01-01&galaxy=1767225600', clock: 1767225600, named: true,
      problem: null, note: null },
    { search: '?day=2026-01-01&galaxy=1767225629', clock: 1767225629, named: true,
      problem: null,
      note: new RegExp('galaxy 1767225629 and the day 2026-01-01, whose galaxy is 1767225600: '
        + 'the galaxy 1767225629 is played') },
    { search: '?day=2026-02-30', clock: 1767225629, named: false,
      problem: /day "2026-02-30", which is not one: .* from 1970-01-01 to 2038-01-19\. This game/,
      note: null },
    { search: '?day=2026-02-30&galaxy=5', clock: 5, named: true, problem: null,
      note: /day "2026-02-30", which is not one.* The galaxy 5 is played\.$/ },
    { search: '?day=2026-01-01&galaxy=x', clock: 1767225600, named: true, problem: null,
      note: /galaxy "x", which is not one.* The day's galaxy, 1767225600, is played\.$/ },
    { search: '?day=x&galaxy=y', clock: 1767225629, named: false,
      problem: /galaxy "y", which is not one.* day "x", which is not one.* This game/, note: null },
    { search: '', clock: 1767225629, named: false, problem: null, note: null },
  ];
  for (const { search, clock, named, problem, note } of cases) {
    const read = galaxyClock(search, NOW);
    assert.equal(read.clock, clock, search);
    assert.equal(read.named, named, search);
    for (const [field, expected] of [['problem', problem], ['note', note]]) {
      if (expected === null) {
        assert.equal(read[field], null, `${search}: ${field}`);
      } else {
        assert.match(read[field], expected, `${search}: ${field}`);
      }
    }
  }
});

test('the link names the galaxy, or the day of a midnight\'s, and keeps the page', () => {
  const page = new URL('https://example.org/games/voidfarer/?galaxy=5&new#top');
  assert.equal(galaxyLink(page, 1767225629),
    'https://example.org/games/voidfarer/?galaxy=1767225629');
  assert.equal(galaxyLink(page, 7, '&new'), 'https://example.org/games/voidfarer/?galaxy=7&new');
  assert.equal(galaxyLink(page, 1767225600, '&new'),
    'https://example.org/games/voidfarer/?day=2026-01-01&new');
});
