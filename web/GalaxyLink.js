// The galaxy a game is drawn from: the second the game reads as its clock. A link that names
// it, ?galaxy=SECONDS, replays the same galaxy anywhere.
export const LARGEST_CLOCK = 2147483647;

// The second named in the address, or the clock's; a name that is no second is reported, with
// the range a galaxy must lie in and what becomes of the game.
export function galaxyClock(search, now,
  instead = 'This game\'s galaxy comes from the clock instead.') {
  const fromClock = Math.floor(now / 1000);
  const named = new URLSearchParams(search).get('galaxy');
  if (named === null) {
    return { clock: fromClock, problem: null };
  }
  if (/^[0-9]{1,10}$/.test(named) && Number(named) <= LARGEST_CLOCK) {
    return { clock: Number(named), problem: null };
  }
  return {
    clock: fromClock,
    problem: `The address names the galaxy "${named}", which is not one: a galaxy is a whole `
      + `number from 0 to ${LARGEST_CLOCK}. ${instead}`,
  };
}

// The address of a galaxy, the page's own with nothing but the galaxy in its query.
export function galaxyLink(location, seconds, extra = '') {
  const link = new URL(location.href);
  link.search = `?galaxy=${seconds}${extra}`;
  link.hash = '';
  return link.href;
}
