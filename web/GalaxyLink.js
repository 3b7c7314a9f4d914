// The galaxy a game is drawn from: the second the game reads as its clock. A link that names
// it, ?galaxy=SECONDS, replays the same galaxy anywhere.
const LARGEST_CLOCK = 2147483647;

export function galaxyClock(search, now) {
  const named = new URLSearchParams(search).get('galaxy');
  if (named !== null && /^[0-9]{1,10}$/.test(named) && Number(named) <= LARGEST_CLOCK) {
    return Number(named);
  }
  return Math.floor(now / 1000);
}

export function galaxyLink(location, seconds) {
  const link = new URL(location.href);
  link.search = `?galaxy=${seconds}`;
  link.hash = '';
  return link.href;
}
