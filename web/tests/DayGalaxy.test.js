import { test } from 'node:test';
import assert from 'node:assert/strict';
import { FIRST_DAY, LAST_DAY, dayAt, dayClock, dayOf } from '../DayGalaxy.js';
import { LARGEST_CLOCK } from '../GalaxyLink.js';

test('a day is the second of its midnight, and back; any other text or second is none', () => {
  const days = [
    ['1970-01-01', 0],
    ['2026-01-01', 1767225600],
    ['2024-02-29', 1709164800],
    ['2038-01-19', 2147472000],
  ];
  for (const [day, clock] of days) {
    assert.equal(dayClock(day), clock, day);
    assert.equal(dayOf(clock), day, day);
  }
  const notDays = ['1969-12-31', '2038-01-20', '2026-02-29', '2026-02-30', '2026-13-01',
    '2026-00-10', '2026-1-01', '26-01-01', '2026-01-01T00:00', ' 2026-01-01', '', null];
  for (const text of notDays) {
    assert.equal(dayClock(text), null, String(text));
  }
  for (const clock of [1, 1767225629, 1767225599, -86400, 2147558400, 0.5, NaN]) {
    assert.equal(dayOf(clock), null, String(clock));
  }
});

test('the days reach every midnight of the page\'s galaxies, and no further', () => {
  assert.equal(dayClock(FIRST_DAY), 0);
  assert.ok(dayClock(LAST_DAY) <= LARGEST_CLOCK);
  assert.ok(dayClock(LAST_DAY) + 86400 > LARGEST_CLOCK);
});

test('the day is the UTC date, whatever the hour', () => {
  assert.equal(dayAt(Date.UTC(2026, 0, 1, 0, 0, 0)), '2026-01-01');
  assert.equal(dayAt(Date.UTC(2026, 0, 1, 23, 59, 59, 999)), '2026-01-01');
  assert.equal(dayAt(Date.UTC(2026, 0, 2)), '2026-01-02');
});
