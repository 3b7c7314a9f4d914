// How a game went, read from what the game itself wrote and what the player typed: the orders
// give the deadline, the end report the stardate reached and the Zorathi left, and the record
// whether the captain resigned, which the game's output does not tell. The result to share says
// that much and no more: nothing of the galaxy's map, so that others can play it unspoiled.
import { dayOf } from './DayGalaxy.js';
import { recordBytes } from './GameRecord.js';

const ORDERS = new RegExp(['Destroy the ([0-9]+) Zorathi warships which have invaded',
  ' the galaxy before they can attack Sovranalia Headquarters',
  ' on stardate ([0-9]+(?:\\.[0-9]+)?)\\. This gives you ([0-9]+) days\\.'].join('\n'), 'g');
const END_REPORT = new RegExp(['It is stardate ([^\\s]+)', '',
  'There were ([0-9]+) Zorathi Battlecruisers left at the', ' end of your mission\\.'].join('\n'),
  'g');
// The words the game reads as commands; a word is what lies between the game's white space.
const COMMANDS = new Set(['NAV', 'SRS', 'LRS', 'PHA', 'TOR', 'SHE', 'DAM', 'COM', 'XXX']);
const WORD = /[^ \t\n\v\f\r]+/g;

const last = (text, pattern) => [...text.matchAll(pattern)].at(-1) ?? null;

// { ordered, deadline, days, reached, left } from the game's output, or null where it has no
// orders and end report. The stardates stay as the game wrote them. The last of each is taken:
// only the instructions, paged before the orders, are text the game did not make.
export function readOutcome(output) {
  const orders = last(output, ORDERS);
  const report = last(output, END_REPORT);
  if (orders === null || report === null || report.index < orders.index) {
    return null;
  }
  return { ordered: Number(orders[1]), deadline: orders[2], days: Number(orders[3]),
    reached: report[1], left: Number(report[2]) };
}

// Whether the last command of the record, its bytes, is XXX, whatever its letters' case.
export function resignedIn(record) {
  const commands = (record.match(WORD) ?? []).map((word) => word.toUpperCase())
    .filter((word) => COMMANDS.has(word));
  return commands.at(-1) === 'XXX';
}

export const isWon = (outcome) => outcome?.left === 0;

// A galaxy as the player names it: its day, or its second.
export function galaxyName(clock) {
  const day = dayOf(clock);
  return day === null ? `galaxy ${clock}` : `day ${day}`;
}

// The same, to begin a sentence or a line.
export const galaxyTitle = (clock) => galaxyName(clock).replace(/^./, (first) => first
  .toUpperCase());

// The outcome in a few words, for the player's record.
export const outcomeWords = (outcome, resigned) => `stardate ${outcome.reached} of `
  + `${outcome.deadline}, ${outcome.left} Zorathi left${resigned ? ', resigned' : ''}`;

// How a finished game kept by FinishedGames went: { outcome, resigned }. Its outcome is kept
// with it or, for a game kept before outcomes were, read from its transcript, where the orders
// and the end report stand whole, since the game reads nothing while it writes them.
export const keptOutcome = (game) => ({
  outcome: game.outcome ?? readOutcome(game.transcript),
  resigned: resignedIn(recordBytes(game.pieces)),
});

// What the player is told on opening a day's galaxy finished before (first, the first game of it
// finished): only that one counts. Short, for it stays over the game.
export function finishedBefore(first) {
  const { outcome, resigned } = keptOutcome(first);
  return `${galaxyTitle(first.clock)} is finished already`
    + `${outcome === null ? '' : ` (${outcomeWords(outcome, resigned)})`}: this game is practice.`;
}

// The result to share, in lines of plain text: the galaxy, how the game ended, the stardate
// reached against the deadline, and the galaxy's link (link) for others to play; the link to
// the whole game (replay) only where the player asked for it.
export function resultText({ clock, outcome, resigned, practice, link, replay = null }) {
  const lines = [`Voidfarer, ${galaxyName(clock)}${practice ? ', a practice game' : ''}`];
  if (isWon(outcome)) {
    lines.push('Every Zorathi destroyed.');
  } else {
    const left = `${outcome.left} of ${outcome.ordered} Zorathi left.`;
    lines.push(resigned ? `Resigned, with ${left}` : left);
  }
  lines.push(`Stardate ${outcome.reached} reached, against the deadline of stardate `
    + `${outcome.deadline} (${outcome.days} days).`);
  lines.push(`Play the same galaxy: ${link}`);
  if (replay !== null) {
    lines.push(`My whole game, move by move (it shows the galaxy): ${replay}`);
  }
  return `${lines.join('\n')}\n`;
}
