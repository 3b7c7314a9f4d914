// Types a game into the page's line as a player does, one line at each prompt, downloads its
// record with the page's own button, and writes that record to a file and the page's output to
// this process's standard output: the console game, played on the record under the same frozen
// clock, must write the same.
//   node downloadRecord.js SITE CLOCK_SECONDS RECORD_FILE < LINES
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBrowser, openGame } from './Browser.js';

const [site, clock, recordFile] = process.argv.slice(2);
const pieces = [];
for await (const piece of process.stdin) {
  pieces.push(piece);
}
const lines = Buffer.concat(pieces).toString('utf8').split('\n').slice(0, -1);

const session = await openBrowser(site);
const folder = mkdtempSync(join(tmpdir(), 'voidfarer-record-'));
let status = 0;
try {
  const context = await session.browser.createBrowserContext();
  const cdp = await session.browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder,
    browserContextId: context.id });
  const page = await openGame(session, { clock: Number(clock), context });
  await page.evaluate(async (typed) => {
    const field = document.getElementById('command');
    const answered = (length) => new Promise((resolve) => {
      const game = () => window.voidfarer;
      const check = () => (game() && (game().ended() || (game().output().length > length
        && /(\? |: |====)$/.test(game().output()))) ? resolve() : setTimeout(check, 1));
      check();
    });
    await answered(0);
    for (const line of typed) {
      const length = window.voidfarer.output().length;
      field.value = line;
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true,
        cancelable: true }));
      await answered(length);
    }
  }, lines);
  await page.$eval('#this-game', (files) => { files.open = true; });
  await page.click('#this-game .download-record');
  const name = `voidfarer-galaxy-${clock}.txt`;
  // The browser puts an empty file in the record's place first, and writes beside it.
  const done = () => {
    const present = readdirSync(folder);
    return present.includes(name) && !present.some((file) => file.endsWith('.crdownload'))
      && statSync(join(folder, name)).size > 0;
  };
  for (let tries = 0; !done(); tries += 1) {
    if (tries === 1200) {
      throw new Error(`the page's record, ${name}, was not downloaded`);
    }
    await new Promise((wake) => setTimeout(wake, 50));
  }
  writeFileSync(recordFile, readFileSync(join(folder, name)));
  process.stdout.write(Buffer.from(await page.evaluate(() => window.voidfarer.output()),
    'latin1'));
} catch (error) {
  process.stderr.write(`${error.message}\n`);
  status = 1;
} finally {
  await session.close();
  rmSync(folder, { recursive: true, force: true });
}
process.exitCode = status;
