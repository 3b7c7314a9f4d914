// Measures what a player waits for and downloads: the time from page load to the first prompt on
// the screen, in headless Chromium with an empty cache each time, and the game's wasm and JS as
// a static server would send them gzipped.
//   node benchmark.js SITE [RUNS]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser } from './tests/Browser.js';

const [site, runs = '20'] = process.argv.slice(2);
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

let total = 0;
for (const name of ['voidfarer.wasm', 'voidfarer.js']) {
  const bytes = readFileSync(join(site, name));
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  total += gzipped;
  console.log(`${name}: ${kilobytes(bytes.length)}, gzipped ${kilobytes(gzipped)}`);
}
console.log(`wasm and JS together, gzipped: ${kilobytes(total)}`);

const session = await openBrowser(site);
const times = [];
try {
  for (let run = 0; run < Number(runs); run += 1) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    // The moment the prompt's text is on the screen, from the start of the page's navigation.
    await page.evaluateOnNewDocument(() => {
      const watch = setInterval(() => {
        if (document.querySelector('.xterm-rows')?.textContent.includes('(y/n):')) {
          window.firstPromptMs = performance.now();
          clearInterval(watch);
        }
      }, 1);
    });
    await page.goto(session.address);
    await page.waitForFunction(() => window.firstPromptMs !== undefined);
    times.push(await page.evaluate(() => window.firstPromptMs));
    await context.close();
  }
} finally {
  await session.close();
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`first prompt after page load, ${times.length} runs: median ${median.toFixed(0)} ms, `
  + `fastest ${times[0].toFixed(0)} ms, slowest ${times[times.length - 1].toFixed(0)} ms`);
