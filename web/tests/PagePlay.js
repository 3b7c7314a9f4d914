// Playing the page as a player does, for the browser tests: waiting for its prompts, typing
// lines, measuring its transcript.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Every prompt the game waits at ends so.
export const WAITING = /(\? |: |====)$/;
export const output = (page) => page.evaluate(() => window.voidfarer.output());

export async function started(page) {
  await page.waitForFunction(() => window.voidfarer?.output().endsWith('(y/n): '));
  return page;
}

// Types a line into the page's field and waits for the game's answer.
export async function answer(page, line) {
  const before = (await output(page)).length;
  await page.type('#command', line);
  await page.keyboard.press('Enter');
  await page.waitForFunction((length, waiting) => {
    const written = window.voidfarer.output();
    return window.voidfarer.ended()
      || (written.length > length && new RegExp(waiting).test(written));
  }, {}, before, WAITING.source);
}

// Once the frames due have run: the transcript scrolls to its end a frame after the game wrote or
// the page changed its size.
export const settled = (page) => page.evaluate(() => new Promise((done) => {
  requestAnimationFrame(() => requestAnimationFrame(done));
}));

// Past the instructions' question and the orders, to the first command.
export async function toCommand(page) {
  await answer(page, 'n');
  await answer(page, '');
  return page;
}

// Where the transcript's end is: how far its scroll falls short of it, and whether its last line
// lies within the part of the transcript that shows.
export const theEnd = (page) => page.evaluate(() => {
  const log = document.getElementById('transcript');
  const lines = log.querySelectorAll('.line');
  const last = lines[lines.length - 1].getBoundingClientRect();
  const top = log.getBoundingClientRect().top + log.clientTop;
  return {
    short: Math.max(0, log.scrollHeight - log.clientHeight - log.scrollTop - 2),
    lastLine: lines[lines.length - 1].textContent,
    lastShown: last.top >= top - 0.5 && last.bottom <= top + log.clientHeight + 0.5,
  };
});

const scrollBack = (page, lines) => page.evaluate((count) => {
  const log = document.getElementById('transcript');
  log.scrollTop -= count * parseFloat(getComputedStyle(log).lineHeight);
}, lines);

const latestShown = (page) => page.waitForFunction(() => !document.getElementById('latest')
  .hidden);
const latestHidden = (page) => page.evaluate(() => document.getElementById('latest').hidden);

// A long game, the instructions read, scrolled back 100 and 200 lines: Enter brings the true
// end into view, and so does one press of Latest line, which shows while the end is out of view.
// page has puppeteer's evaluate, waitForFunction, type, click and keyboard.
export async function endsAfterReadingBack(page) {
  // The instructions, every page, fill the transcript's blocks, the last of them in part.
  await answer(page, 'y');
  while (!(await output(page)).endsWith('Command? ')) {
    await answer(page, '');
  }
  for (const line of ['lrs', 'srs', 'com 1']) {
    await answer(page, line);
  }
  const END = { short: 0, lastLine: 'Command? ', lastShown: true };
  for (const back of [100, 200]) {
    // The player reads back: the view is drawn there before they type.
    await scrollBack(page, back);
    await latestShown(page);
    await settled(page);
    await answer(page, 'srs');
    await settled(page);
    assert.deepEqual(await theEnd(page), END, `typed, scrolled back ${back} lines`);
    assert.equal(await latestHidden(page), true);

    await scrollBack(page, back);
    await latestShown(page);
    await settled(page);
    await page.click('#latest');
    await settled(page);
    assert.deepEqual(await theEnd(page), END, `Latest line, scrolled back ${back} lines`);
    assert.equal(await latestHidden(page), true);
  }
}

export async function shoot(page, name) {
  if (process.env.VOIDFARER_SHOTS) {
    await page.screenshot({ path: join(process.env.VOIDFARER_SHOTS, name) });
  }
}

// The transcript as laid out: its font, one cell's width, the lines in view, and whether the
// maps' 56 columns fit its width.
export const layout = (page) => page.evaluate(() => {
  const transcript = document.getElementById('transcript');
  const probe = document.createElement('span');
  probe.textContent = 'M'.repeat(56);
  transcript.firstElementChild.append(probe);
  const cell = probe.getBoundingClientRect().width / 56;
  probe.remove();
  const style = getComputedStyle(transcript);
  return {
    font: parseFloat(style.fontSize),
    cell,
    // The cell as the screen draws it, in device pixels.
    drawn: cell * window.devicePixelRatio,
    lines: transcript.clientHeight / parseFloat(style.lineHeight),
    mapsFit: cell * 56 <= transcript.clientWidth,
  };
});

// The lines of up to `columns` characters that the transcript shows on more than one row.
export const wrappedLines = (page, columns) => page.evaluate((most) => {
  const transcript = document.getElementById('transcript');
  const lineHeight = parseFloat(getComputedStyle(transcript).lineHeight);
  return [...transcript.querySelectorAll('.line')].filter((line) => line.textContent.length
    <= most && line.getBoundingClientRect().height > lineHeight * 1.5)
    .map((line) => line.textContent);
}, columns);

// The whole page's violations as axe-core finds them, each with the elements it names.
export async function violations(page) {
  await page.evaluate(AXE);
  return page.evaluate(async () => (await window.axe.run(document)).violations
    .map(({ id, nodes }) => `${id}: ${nodes.map(({ target }) => target.join(' ')).join(', ')}`));
}
