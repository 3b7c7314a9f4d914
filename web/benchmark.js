// Measures what a player waits for and downloads: the whole site as a static host sends it
// gzipped; the time from navigation to the first prompt on the screen, with an empty cache each
// time, on a fast connection and on a phone's (150 ms latency, 1.6 Mb/s down, 750 kb/s up),
// beside that connection's floor (the bytes the page fetched before its prompt at its speed, and
// two latencies: the page, then one wave of its files); the requests of a first visit, until
// the service worker has the site; the time from navigation to the restored screen of a kept
// game of 600 commands, Enter to paint at the first command and at the 600th, the restored
// screen of a kept game of 3,000 commands beside the console game's own time on them, and the
// link of a 600-command game of varied orders. The site is served as a static host serves it,
// each file's gzipped copy to a browser that accepts one.
//   node benchmark.js SITE [RUNS]
// The console game is build/release/voidfarer, or the one VOIDFARER_NATIVE_GAME names.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser } from './tests/Browser.js';
import { CLOCK, frozenClock, nativeGame } from './tests/NativeGame.js';
import { encodeGame, gameLink } from './GameLink.js';

const [site, runs = '20'] = process.argv.slice(2);
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
// Commands that keep the clock still, so that the game is never over.
const COMMANDS = ['srs', 'lrs', 'com 0', 'dam', 'com 1', 'she 100'];
const KEPT_COMMANDS = 600;
const LONG_RECORD = 3000;
const PROMPT_RUNS = 10;
// A phone's network as page-speed audits take it: latency in ms, throughputs in bits a second.
const PHONE = { latency: 150, down: 1.6e6, up: 750e3 };
const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

// The site's files, as the build lists them.
const served = Object.values(JSON.parse(readFileSync(join(site, 'files.json'), 'utf8')));
let total = 0;
for (const name of [...served, 'files.json'].sort()) {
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

// The first prompt of a page in a fresh context, after navigation, and the bytes its requests
// that had finished by then took on the wire, on the given network or on none.
async function firstPrompt(session, network) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  if (network) {
    await cdp.send('Network.emulateNetworkConditions', { offline: false,
      latency: network.latency, downloadThroughput: network.down / 8,
      uploadThroughput: network.up / 8 });
  }
  let navigated = null;
  const finished = [];
  cdp.on('Network.requestWillBeSent', ({ timestamp }) => {
    navigated ??= timestamp;
  });
  cdp.on('Network.loadingFinished', ({ timestamp, encodedDataLength }) => {
    finished.push({ timestamp, encodedDataLength });
  });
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
  const milliseconds = await page.evaluate(() => window.firstPromptMs);
  const bytes = finished.filter(({ timestamp }) => timestamp <= navigated + milliseconds / 1000)
    .reduce((sum, { encodedDataLength }) => sum + encodedDataLength, 0);
  await context.close();
  return { milliseconds, bytes };
}

const session = await openBrowser(site, 'chromium', { gzip: true });
try {
  const fast = [];
  for (let run = 0; run < Number(runs); run += 1) {
    fast.push((await firstPrompt(session, null)).milliseconds);
  }
  summary('first prompt after navigation, on a fast connection', fast);
  const phone = [];
  for (let run = 0; run < PROMPT_RUNS; run += 1) {
    phone.push(await firstPrompt(session, PHONE));
  }
  summary(`first prompt after navigation, on a phone's network (${PHONE.latency} ms, `
    + `${PHONE.down / 1e6} Mb/s down, ${PHONE.up / 1e3} kb/s up)`,
  phone.map(({ milliseconds }) => milliseconds));
  const bytes = median(phone.map((run) => run.bytes));
  const floor = (bytes * 8 / PHONE.down) * 1000 + 2 * PHONE.latency;
  console.log(`its floor: ${kilobytes(bytes)} fetched before the prompt at ${PHONE.down / 1e6} `
    + `Mb/s, and two latencies: ${floor.toFixed(0)} ms; the median prompt is `
    + `${(median(phone.map(({ milliseconds }) => milliseconds)) / floor).toFixed(2)}x the floor`);

  // A first visit: the page, then the service worker that keeps the whole site.
  {
    const before = session.asked.length;
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(session.address);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const asked = session.asked.slice(before);
    const twice = new Set(asked.filter((path, index) => asked.indexOf(path) !== index));
    console.log(`a first visit: ${asked.length} requests for ${new Set(asked).size} files, `
      + `${twice.size} of them asked more than once${twice.size ? ` (${[...twice].join(' ')})`
        : ''}`);
    await context.close();
  }

  // A kept game of 600 commands, typed into the page's line one after the other.
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  page.on('dialog', (dialog) => dialog.accept());
  await page.goto(session.address);
  const paints = await page.evaluate(async (commands, count) => {
    const field = document.getElementById('command');
    const painted = () => new Promise((resolve) => {
      requestAnimationFrame(() => setTimeout(resolve, 0));
    });
    const waiting = () => /(\? |: |====)$/.test(window.voidfarer.output());
    const answered = (length) => new Promise((resolve) => {
      const check = () => (window.voidfarer.output().length > length && waiting() ? resolve()
        : setTimeout(check, 0));
      check();
    });
    // Enter to the frame that shows the answer.
    const type = async (line) => {
      const length = window.voidfarer.output().length;
      const started = performance.now();
      field.value = line;
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true,
        cancelable: true }));
      await answered(length);
      await painted();
      return performance.now() - started;
    };
    await answered(0);
    await type('n');
    await type('');
    const times = [];
    for (let index = 0; index < count; index += 1) {
      times.push(await type(commands[index % commands.length]));
    }
    return times;
  }, COMMANDS, KEPT_COMMANDS);
  const early = median(paints.slice(0, 12));
  const late = median(paints.slice(-12));
  console.log(`Enter to paint, median of 12 commands: ${early.toFixed(1)} ms at the first, `
    + `${late.toFixed(1)} ms at the ${KEPT_COMMANDS}th: ${(late / early).toFixed(2)}x`);
  const restored = [];
  for (let run = 0; run < Number(runs); run += 1) {
    await page.reload();
    await page.waitForFunction(() => window.voidfarer?.restored());
    restored.push(await page.evaluate(
      () => performance.getEntriesByName('voidfarer-restored')[0].startTime));
  }
  summary(`restored screen of a kept game of ${KEPT_COMMANDS} commands after navigation`, restored);
  await context.close();

  // A record of 3,000 commands, kept by playing on from its link, then restored.
  const lines = ['n', '', ...Array.from({ length: LONG_RECORD },
    (_, index) => COMMANDS[index % COMMANDS.length])];
  const record = lines.map((line) => `${line}\n`).join('');
  const long = await (await session.browser.createBrowserContext()).newPage();
  await long.evaluateOnNewDocument((milliseconds) => {
    Date.now = () => milliseconds;
  }, CLOCK * 1000);
  await long.goto(gameLink(new URL(session.address), CLOCK, await encodeGame(record, CLOCK)));
  await long.waitForFunction(() => window.voidfarer.restored(), { timeout: 120000 });
  await long.$$eval('#notices button', (buttons) => buttons
    .find((button) => button.textContent === 'Play on from here').click());
  await long.waitForFunction(() => Object.keys(localStorage)
    .some((name) => name.startsWith('voidfarer.game.')));
  await long.goto(`${session.address}?galaxy=${CLOCK}`);
  const longRestored = [];
  const replays = [];
  for (let run = 0; run < Number(runs); run += 1) {
    await long.reload();
    await long.waitForFunction(() => window.voidfarer?.restored(), { timeout: 120000 });
    const [start, end] = await long.evaluate(() => ['voidfarer-start', 'voidfarer-restored']
      .map((name) => performance.getEntriesByName(name)[0].startTime));
    longRestored.push(end);
    replays.push(end - start);
  }
  summary(`restored screen of a kept game of ${LONG_RECORD} commands after navigation`,
    longRestored);
  summary(`the same, from the game's start (its files loaded) to the restored screen`, replays);
  const native = [];
  for (let run = 0; run < Number(runs); run += 1) {
    const started = performance.now();
    spawnSync(nativeGame(), [], { input: record, env: { ...process.env, ...frozenClock() },
      stdio: ['pipe', 'ignore', 'ignore'] });
    native.push(performance.now() - started);
  }
  summary(`the console game on the same ${LONG_RECORD} commands, its output to /dev/null`,
    native);
  console.log(`the page's restore against the console game: `
    + `${(median(longRestored) / median(native)).toFixed(1)}x after navigation, `
    + `${(median(replays) / median(native)).toFixed(1)}x from the game's start`);

  // The link of a 600-command game of varied orders with numbers.
  let seed = 600;
  const next = (below) => {
    seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
    return seed % below;
  };
  const course = () => (next(800) / 100 + 1).toFixed(2);
  const varied = ['n', '', ...Array.from({ length: KEPT_COMMANDS }, () => [
    `she ${next(4000)}`, `pha ${next(1500)}`, `com 4 ${next(9)} ${next(9)} ${next(9)} ${next(9)}`,
    `nav ${course()} ${next(10000) / 1000}`, `tor ${course()}`, 'srs', 'lrs', 'dam',
    `com ${next(6)}`][next(9)])];
  const link = gameLink(new URL('https://example.org/voidfarer/'), CLOCK,
    await encodeGame(varied.map((line) => `${line}\n`).join(''), CLOCK));
  console.log(`the link of a ${KEPT_COMMANDS}-command game of varied orders: ${link.length} bytes`);
} finally {
  await session.close();
}
