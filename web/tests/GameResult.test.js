import { test } from 'node:test';
import assert from 'node:assert/strict';
import { outcomeWords, readOutcome, resignedIn, resultText } from '../GameResult.js';

// The game's own words, from the console game in the first patrol's galaxy: its orders, the
// last scan of a game lost to a Zorathi's hit, and its end report, ending as given.
const ORDERS = `Your orders are as follows:

   Destroy the 17 Zorathi warships which have invaded
 the galaxy before they can attack Sovranalia Headquarters
 on stardate 3235. This gives you 35 days. There are
4 starbases in the galaxy for resupplying your ship.


====Press [Enter] to continue ====`;
const LOST_SCAN = `------------------------
 .  .  .  .  .  .  *  .     Stardate            3208
 .  .  .  .  *  *  .  .     Condition           GREEN
 .  .  .  .  .  .  *  .     Quadrant            (8, 8)
 .  .  .  *  *  .  .  .     Sector              (7, 5)
 .  .  .  .  .  .  .  .     Photon Torpedos  10
 .  .  .  .  .  .  .  .     Total Energy        2926
 .  .  .  . <V> .  .  .     Shields  -744
 .  .  .  .  .  .  .  .     Zorathis  17
------------------------

`;
const endReport = (stardate, left) => `It is stardate ${stardate}

There were ${left} Zorathi Battlecruisers left at the
 end of your mission.


====Press [Enter] to continue ====`;
const PAGE = 'https://example.org/voidfarer/';

test('a game\'s outcome is read from its orders and its end report, the last of each', () => {
  const cases = [
    { name: 'lost', output: `${ORDERS}${LOST_SCAN}${endReport('3208', 17)}`,
      outcome: { ordered: 17, deadline: '3235', days: 35, reached: '3208', left: 17 } },
    { name: 'won, on a stardate with hundredths',
      output: `${ORDERS}\nCommand? ${endReport('3230.12', 0)}`,
      outcome: { ordered: 17, deadline: '3235', days: 35, reached: '3230.12', left: 0 } },
    // Instructions of the player's own, paged before the orders, that look like the game's.
    { name: 'after instructions that quote an end report',
      output: `${endReport('1', 0)}${ORDERS}Command? ${endReport('3200', 17)}`,
      outcome: { ordered: 17, deadline: '3235', days: 35, reached: '3200', left: 17 } },
    { name: 'not ended yet', output: `${ORDERS}Command? `, outcome: null },
    { name: 'not ended yet, after instructions that quote one',
      output: `${endReport('1', 0)}${ORDERS}Command? `, outcome: null },
    { name: 'no orders', output: '', outcome: null },
  ];
  for (const { name, output, outcome } of cases) {
    assert.deepEqual(readOutcome(output), outcome, name);
  }
});

test('a resignation is the record\'s last command, XXX in any case, whatever follows it', () => {
  const cases = [
    ['n\n\nxxx\n\n', true],
    ['n\n\nsrs\nXxX\nok, I am done\n', true],
    ['n\n\nxxx\nnav 3 8\n', false],
    ['n\n\npha 3000\n\n', false],
    ['n\n\nxxxx\n\n', false],
    // The game's white space is the console's: a no-break space is part of the word.
    ['n\n\nxxx\xa0\n\n', false],
    ['', false],
  ];
  for (const [record, resigned] of cases) {
    assert.equal(resignedIn(record), resigned, JSON.stringify(record));
  }
});

test('the result tells the galaxy, the end, the stardate against the deadline and the galaxy\'s '
  + 'link, and the whole game only when asked', () => {
  const won = { ordered: 17, deadline: '3235', days: 35, reached: '3230.12', left: 0 };
  const lost = { ordered: 17, deadline: '3235', days: 35, reached: '3208', left: 17 };
  const some = { ordered: 17, deadline: '3235', days: 35, reached: '3201.12', left: 3 };
  const cases = [
    { name: 'won', game: { clock: 1767225600, outcome: won, resigned: false, practice: false,
      link: `${PAGE}?day=2026-01-01` }, text: `Voidfarer, day 2026-01-01
Every Zorathi destroyed.
Stardate 3230.12 reached, against the deadline of stardate 3235 (35 days).
Play the same galaxy: ${PAGE}?day=2026-01-01
`, words: 'stardate 3230.12 of 3235, 0 Zorathi left' },
    { name: 'lost', game: { clock: 1767225629, outcome: lost, resigned: false, practice: false,
      link: `${PAGE}?galaxy=1767225629` }, text: `Voidfarer, galaxy 1767225629
17 of 17 Zorathi left.
Stardate 3208 reached, against the deadline of stardate 3235 (35 days).
Play the same galaxy: ${PAGE}?galaxy=1767225629
`, words: 'stardate 3208 of 3235, 17 Zorathi left' },
    { name: 'resigned', game: { clock: 1767225600, outcome: some, resigned: true,
      practice: false, link: `${PAGE}?day=2026-01-01` }, text: `Voidfarer, day 2026-01-01
Resigned, with 3 of 17 Zorathi left.
Stardate 3201.12 reached, against the deadline of stardate 3235 (35 days).
Play the same galaxy: ${PAGE}?day=2026-01-01
`, words: 'stardate 3201.12 of 3235, 3 Zorathi left, resigned' },
    { name: 'practice, with the whole game', game: { clock: 1767225600, outcome: won,
      resigned: false, practice: true, link: `${PAGE}?day=2026-01-01`,
      replay: `${PAGE}?galaxy=1767225600&play=AQ` },
    text: `Voidfarer, day 2026-01-01, a practice game
Every Zorathi destroyed.
Stardate 3230.12 reached, against the deadline of stardate 3235 (35 days).
Play the same galaxy: ${PAGE}?day=2026-01-01
My whole game, move by move (it shows the galaxy): ${PAGE}?galaxy=1767225600&play=AQ
`, words: 'stardate 3230.12 of 3235, 0 Zorathi left' },
  ];
  for (const { name, game, text, words } of cases) {
    assert.equal(resultText(game), text, name);
    assert.equal(outcomeWords(game.outcome, game.resigned), words, name);
  }
});

test('a result read from a real game shows nothing of its map', () => {
  const output = `${ORDERS}${LOST_SCAN}${endReport('3208', 17)}`;
  const text = resultText({ clock: 1767225629, outcome: readOutcome(output),
    resigned: resignedIn('n\n\nnav 7 8\n\n'), practice: false, link: `${PAGE}?galaxy=1767225629` });
  assert.doesNotMatch(text, /\(\d, \d\)|<V>|\]Z\[|>B<|Quadrant|Sector|starbase/i);
});
