// Measures what a player waits for and downloads: the whole site as a static host sends it
// gzipped, the time from navigation to the first prompt on the screen (with an empty cache each
// time), and the time from navigation to the restored screen of a kept game of 600 commands.
//   node benchmark.js SITE [RUNS]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser } from './tests/Browser.js';

const [site, runs = '20'] = process.argv.slice(2);
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
// Commands that keep the clock still, so that the game is never over.
const COMMANDS = ['srs', 'lrs', 'com 0', 'dam', 'com 1', 'she 100'];
const KEPT_COMMANDS = 600;

let total = 0;
for (const name of readdirSync(site).filter((file) => !file.endsWith('.gz')).sort()) {
  const bytes = readFileSync(join(site, name));
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  total += gzipped;
  console.log(`${name}: ${kilobytes(bytes.length)}, gzipped ${kilobytes(gzipped)}`);
}
console.log(`the whole site, gzipped: ${kilobytes(total)}`);

function summary(what, times) {
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`${what}, ${times.length} runs: median ${median.toFixed(0)} ms, `
    + `fastest ${times[0].toFixed(0)} ms, slowest ${times[times.length - 1].toFixed(0)} ms`);
}

const session = await openBrowser(site);
try {
  const firstPrompt = [];
  for (let run = 0; run < Number(runs); run += 1) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    // The moment the prompt's text is on the screen, from the start of the page's navigation.
    await page.evaluateOnNewDocument(() => {
      const watch = setInterval(() => {
        if (document.getElementById('transcript')?.textContent.includes('(y/n):')) {
          window.firstPromptMs = performance.now();
          clearInterval(watch);
        }
      }, 1);
    });
    await page.goto(session.address);
    await page.waitForFunction(() => window.firstPromptMs !== undefined);
    firstPrompt.push(await page.evaluate(() => window.firstPromptMs));
    await context.close();
  }
  summary('first prompt after navigation', firstPrompt);

  // A kept game of 600 commands, typed into the page's line one after the other.
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  page.on('dialog', (dialog) => dialog.accept());
  await page.goto(session.address);
  await page.evaluate(async (commands, count) => {
    const field = document.getElementById('command');
    const waiting = () => /(\? |: |====)$/.test(window.voidfarer.output());
    const answered = (length) => new Promise((resolve) => {
      const check = () => (window.voidfarer.output().length > length && waiting() ? resolve()
        : setTimeout(check, 0));
      check();
    });
    const type = async (line) => {
      const length = window.voidfarer.output().length;
      field.value = line;
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true,
        cancelable: true }));
      await answered(length);
    };
    await answered(0);
    await type('n');
    await type('');
    for (let index = 0; index < count; index += 1) {
      await type(commands[index % commands.length]);
    }
  }, COMMANDS, KEPT_COMMANDS);
  const restored = [];
  for (let run = 0; run < Number(runs); run += 1) {
    await page.reload();
    await page.waitForFunction(() => window.voidfarer?.restored());
    restored.push(await page.evaluate(
      () => performance.getEntriesByName('voidfarer-restored')[0].startTime));
  }
  summary(`restored screen of a kept game of ${KEPT_COMMANDS} commands after navigation`, restored);
  await context.close();
} finally {
  await session.close();
}
