// The galaxy a game is drawn from: the second the game reads as its clock. A link that names
// it, ?galaxy=SECONDS, replays the same galaxy anywhere; the galaxy of a day's midnight is named
// by its day, ?day=YYYY-MM-DD.
import { FIRST_DAY, LAST_DAY, dayClock, dayOf } from './DayGalaxy.js';

export const LARGEST_CLOCK = 2147483647;

const isSecond = (text) => /^[0-9]{1,10}$/.test(text) && Number(text) <= LARGEST_CLOCK;

// The second named in the address, or the clock's: { clock, named, problem, note }. named: the
// address chose the galaxy. A galaxy and a day that name other seconds give the galaxy, and a
// note says so; a name that is no second is reported, with the range it must lie in, in the
// note when the other name still gives a galaxy, and else in the problem, with what becomes of
// the game.
export function galaxyClock(search, now,
  instead = 'This game\'s galaxy comes from the clock instead.') {
  const query = new URLSearchParams(search);
  const galaxy = query.get('galaxy');
  const day = query.get('day');
  const wrong = [];
  const fromGalaxy = galaxy !== null && isSecond(galaxy) ? Number(galaxy) : null;
  if (galaxy !== null && fromGalaxy === null) {
    wrong.push(`The address names the galaxy "${galaxy}", which is not one: a galaxy is a whole `
      + `number from 0 to ${LARGEST_CLOCK}.`);
  }
  const fromDay = day === null ? null : dayClock(day);
  if (day !== null && fromDay === null) {
    wrong.push(`The address names the day "${day}", which is not one: a day is written `
      + `YYYY-MM-DD, from ${FIRST_DAY} to ${LAST_DAY}.`);
  }
  const clock = fromGalaxy ?? fromDay;
  if (clock === null) {
    return { clock: Math.floor(now / 1000), named: false,
      problem: wrong.length === 0 ? null : `${wrong.join(' ')} ${instead}`, note: null };
  }
  let note = null;
  if (fromGalaxy !== null && fromDay !== null && fromGalaxy !== fromDay) {
    note = `The address names the galaxy ${fromGalaxy} and the day ${day}, whose galaxy is `
      + `${fromDay}: the galaxy ${fromGalaxy} is played.`;
  } else if (wrong.length > 0) {
    note = `${wrong[0]} ${fromGalaxy === null ? `The day's galaxy, ${fromDay}, is played.`
      : `The galaxy ${fromGalaxy} is played.`}`;
  }
  return { clock, named: true, problem: null, note };
}

// The address of a galaxy, the page's own with nothing but the galaxy in its query: its day, for
// the galaxy of a day.
export function galaxyLink(location, seconds, extra = '') {
  const link = new URL(location.href);
  const day = dayOf(seconds);
  link.search = `${day === null ? `?galaxy=${seconds}` : `?day=${day}`}${extra}`;
  link.hash = '';
  return link.href;
}
