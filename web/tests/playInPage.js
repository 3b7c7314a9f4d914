// Plays one game through the page as the game's executable would run: standard input from this
// process's, as a pipe gives it; the working directory's instructions file, or none; the game's
// standard output to this process's. The scripted games are checked on it as on the console.
//   node playInPage.js SITE CLOCK_SECONDS
import { readFileSync, existsSync } from 'node:fs';
import { openBrowser, openGame } from './Browser.js';

const TIME_LIMIT_MS = 25000;
const [site, clock] = process.argv.slice(2);
const pieces = [];
for await (const piece of process.stdin) {
  pieces.push(piece);
}
const typed = Buffer.concat(pieces).toString('latin1');
const doc = existsSync('voidfarer.doc') ? readFileSync('voidfarer.doc').toString('latin1') : null;

const session = await openBrowser(site);
let status = 0;
try {
  const page = await openGame(session, { clock: Number(clock), files: { 'voidfarer.doc': doc } });
  page.on('pageerror', (error) => process.stderr.write(`page error: ${error.message}\n`));
  await page.evaluate((bytes) => {
    window.voidfarer.send(bytes);
    window.voidfarer.close();
  }, typed);
  await page.waitForFunction(() => window.voidfarer.ended(), { timeout: TIME_LIMIT_MS });
  const written = await page.evaluate(() => window.voidfarer.output());
  process.stdout.write(Buffer.from(written, 'latin1'));
} catch (error) {
  process.stderr.write(`${error.message}\n`);
  status = 1;
} finally {
  await session.close();
}
process.exitCode = status;
