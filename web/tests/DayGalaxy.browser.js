// The day's galaxy in the page: its address plays the galaxy of its midnight, as the console
// does under that clock; the result to share once a game ends; and the player's record of the
// games finished, where a day finished before is played again as practice.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clipboardContext, openGame, testBrowser } from './Browser.js';
import { CLOCK, nativeOutput } from './NativeGame.js';
import { answer, output, started } from './PagePlay.js';
import { decodeGame } from '../GameLink.js';

const site = process.env.VOIDFARER_SITE;
const DAY = '2026-01-01';
const MIDNIGHT = 1767225600;
const typed = (lines) => lines.map((line) => `${line}\n`).join('');
const said = (page) => page.$eval('#notices', (notices) => notices.textContent);
const RESIGNED = ['n', '', 'srs', 'xxx', ''];
// The scripted game of a victory, tests/e2e/weapons_victory.play, in its galaxy.
const WON_CLOCK = 1769432405;
const WON = ['n', '', 'she', '1500', 'nav', '1', '1', 'pha', '1000', 'nav', '3', '1', 'com', '2',
  'tor', '2.75', ''];

// What the console game writes at the day's midnight, as the README's command plays it.
const consoleAtMidnight = (bytes) => nativeOutput(bytes, `${DAY} 00:00:00`);

async function play(page, lines) {
  await started(page);
  for (const line of lines) {
    await answer(page, line);
  }
  return page;
}

// The result offered once the game is kept.
const result = async (page) => {
  await page.waitForFunction(() => !document.getElementById('result').hidden);
  return page.$eval('#result .result-text', (text) => text.textContent);
};

const session = testBrowser(site);

test('the day\'s address and its midnight\'s second play the console\'s galaxy of that midnight, '
  + 'and its result, shared, tells the end and the link to the day, and the game only when '
  + 'asked', async () => {
  const context = await clipboardContext(session);
  const expected = consoleAtMidnight(typed(RESIGNED));
  const [left, deadline, days, reached] = [/Destroy the ([0-9]+) /, / on stardate ([0-9]+)\./,
    /This gives you ([0-9]+) days/, /It is stardate ([0-9.]+)/]
    .map((pattern) => expected.match(pattern)[1]);
  for (const query of [`?day=${DAY}`, `?galaxy=${MIDNIGHT}`]) {
    const page = await play(await openGame(session, { clock: CLOCK, context, query }), RESIGNED);
    assert.equal(await output(page), expected, query);
    assert.equal(new URL(page.url()).search, `?day=${DAY}`, query);
    // Kept as finished before the tab goes, so that the next is no resumed game.
    await result(page);
    await page.close();
  }

  // The game just played again, from the day's address: practice, since the day is finished.
  const page = await openGame(session, { clock: CLOCK, context, query: `?day=${DAY}` });
  await page.waitForFunction(() => document.getElementById('notices').textContent
    .includes('this game is practice'));
  assert.match(await said(page), new RegExp(`Day ${DAY} is finished already \\(stardate `
    + `${reached} of ${deadline}, ${left} Zorathi left, resigned\\): this game is practice\\.`));
  await play(page, RESIGNED);
  const text = await result(page);
  assert.equal(text, `Voidfarer, day ${DAY}, a practice game\nResigned, with ${left} of ${left} `
    + `Zorathi left.\nStardate ${reached} reached, against the deadline of stardate ${deadline} `
    + `(${days} days).\nPlay the same galaxy: ${session.address}?day=${DAY}\n`);
  await page.evaluate(() => {
    delete Navigator.prototype.share;
  });
  // Each share's notice, said anew.
  const shared = async () => {
    await page.$eval('#notices', (notices) => notices.replaceChildren());
    await page.click('#result .share-result');
    await page.waitForFunction(() => document.getElementById('notices').textContent
      .includes('The result is copied'));
    return page.evaluate(() => navigator.clipboard.readText());
  };
  assert.equal(await shared(), text);
  await page.click('#result .with-game');
  const [shown, replay] = (await shared())
    .split(/\nMy whole game, move by move \(it shows the galaxy\): /);
  assert.equal(`${shown}\n`, text);
  const link = new URL(replay.trim());
  assert.equal(link.searchParams.get('galaxy'), String(MIDNIGHT));
  assert.deepEqual(await decodeGame(link.searchParams.get('play'), MIDNIGHT),
    { bytes: typed(RESIGNED), inputEnded: false });
  await context.close();
});

test('a day and a galaxy that name other seconds play the galaxy, and say so; Today\'s galaxy is '
  + 'the UTC date\'s', async () => {
  const page = await started(await openGame(session, { clock: MIDNIGHT + 86399,
    query: `?day=2026-01-05&galaxy=${CLOCK}` }));
  assert.match(await said(page), new RegExp(`names the galaxy ${CLOCK} and the day 2026-01-05, `
    + `whose galaxy is 1767571200: the galaxy ${CLOCK} is played`));
  assert.equal(new URL(page.url()).search, `?galaxy=${CLOCK}`);
  assert.equal(await page.$eval('#todays-galaxy', (link) => link.search), `?day=${DAY}`);
  await page.close();
});

test('the record after three games: each finished one with its galaxy or day, the stardate '
  + 'reached and the Zorathi left, practice and a win marked, and the count finished and won',
  async () => {
  const context = await session.browser.createBrowserContext();
  const page = await play(await openGame(session, { clock: CLOCK, context,
    query: `?day=${DAY}` }), RESIGNED);
  await result(page);
  await page.goto(`${session.address}?day=${DAY}`);
  await play(page, ['n', '']);
  await page.evaluate(() => window.voidfarer.close());
  await page.waitForFunction(() => window.voidfarer.ended());
  await result(page);
  // Won, as the scripted game of a victory plays it.
  await page.goto(`${session.address}?galaxy=${WON_CLOCK}`);
  await play(page, WON);
  assert.match(await result(page), new RegExp(`^Voidfarer, galaxy ${WON_CLOCK}\nEvery Zorathi `
    + 'destroyed\\.\nStardate 3302 reached, against the deadline of stardate [0-9]+ '));
  const entries = async () => {
    await page.evaluate(() => {
      document.querySelector('#games .games-list').removeAttribute('aria-busy');
      document.getElementById('games').open = false;
      document.getElementById('games').open = true;
    });
    await page.waitForFunction(() => document.querySelector('#games .games-list')
      .getAttribute('aria-busy') === 'false');
    return page.$eval('#games', (games) => [games.querySelector('.games-tally').textContent,
      ...[...games.querySelectorAll('li')].map((item) => item.textContent)]);
  };
  const [tally, ...listed] = await entries();
  assert.equal(tally, '3 finished games kept, 1 won.');
  // The clock is frozen in these pages, so the games' order is not theirs to show.
  const controls = ', [0-9]+ lines? typed Download Transcript Share Delete$';
  for (const shown of [`^Day ${DAY}, finished .*, stardate 2300 of 2330, 19 Zorathi left, resigned`,
    `^Day ${DAY} \\(practice\\), finished .*, stardate 2300 of 2330, 19 Zorathi left`,
    `^Won: Galaxy ${WON_CLOCK}, finished .*, stardate 3302 of [0-9]+, 0 Zorathi left`]) {
    assert.equal(listed.filter((item) => new RegExp(`${shown}${controls}`).test(item)).length, 1,
      `${shown}\n${listed.join('\n')}`);
  }
  await context.close();
});
