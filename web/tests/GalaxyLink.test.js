import { test } from 'node:test';
import assert from 'node:assert/strict';
import { galaxyClock, galaxyLink } from '../GalaxyLink.js';

const NOW = 1767225629999;

test('the galaxy named in the address, or else the clock', () => {
  const cases = [
    { search: '?galaxy=1767225615', clock: 1767225615 },
    { search: '?galaxy=0', clock: 0 },
    { search: '?galaxy=2147483647', clock: 2147483647 },
    { search: '', clock: 1767225629 },
    { search: '?galaxy=', clock: 1767225629 },
    { search: '?galaxy=2147483648', clock: 1767225629 },
    { search: '?galaxy=-5', clock: 1767225629 },
    { search: '?galaxy=12.5', clock: 1767225629 },
    { search: '?galaxy=1e9', clock: 1767225629 },
  ];
  for (const { search, clock } of cases) {
    assert.equal(galaxyClock(search, NOW), clock, search);
  }
});

test('the link names the galaxy and keeps the page', () => {
  const page = new URL('https://example.org/games/voidfarer/?galaxy=5#top');
  assert.equal(galaxyLink(page, 1767225629),
    'https://example.org/games/voidfarer/?galaxy=1767225629');
});
