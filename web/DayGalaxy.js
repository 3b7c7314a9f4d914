// The day's galaxy: the galaxy of a day's 00:00:00 UTC, one a day that every player meets. A day
// is written as a person reads and types it, YYYY-MM-DD; the days are those whose midnight lies
// within the page's galaxies, from 0 to the largest second a galaxy may be.
const SECONDS_A_DAY = 86400;
export const FIRST_DAY = '1970-01-01';
export const LAST_DAY = '2038-01-19';

const midnight = (day) => Date.parse(`${day}T00:00:00Z`) / 1000;

// The second of the day's midnight, or null for a text that is no day of the range. The date
// must read back as written: 2026-02-30 is no day, though Date would roll it on to March.
export function dayClock(text) {
  if (typeof text !== 'string' || !/^[0-9]{4}-[0-9]{2}-[0-9]{2}$/.test(text)
    || text < FIRST_DAY || text > LAST_DAY) {
    return null;
  }
  const seconds = midnight(text);
  return Number.isNaN(seconds) || dayOf(seconds) !== text ? null : seconds;
}

// The day whose midnight is this second, or null for any other second.
export function dayOf(clock) {
  if (!Number.isSafeInteger(clock) || clock < 0 || clock % SECONDS_A_DAY !== 0) {
    return null;
  }
  const day = new Date(clock * 1000).toISOString().slice(0, 10);
  return day <= LAST_DAY ? day : null;
}

// The UTC date of a time in milliseconds, the day's galaxy then.
export const dayAt = (milliseconds) => new Date(milliseconds).toISOString().slice(0, 10);
