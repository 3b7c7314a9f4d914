// Plays many games through the page's game module, each from a fresh start, and says what each
// wrote: in node, the very voidfarer.js and voidfarer.wasm the site serves (under the names its
// files.json gives), or with --browser, each game in a page of its own in headless Chromium.
//   node playGames.js [--browser] SITE < GAMES > RESULTS
// GAMES is a JSON array of {name, clock, input, doc}: the galaxy's second, the bytes of standard
// input in base64, and the instructions file's text as a string of bytes, or null for none.
// RESULTS has one JSON line for each game, in order: {name, ended, output, error}, output being
// standard output in base64, ended whether the game returned from its entry point.
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { GameOutput } from '../GameOutput.js';
import { bytesOf } from '../LineEntry.js';
import { TypedInput } from '../TypedInput.js';

const TIME_LIMIT_MS = 25000;

const args = process.argv.slice(2);
const inBrowser = args[0] === '--browser';
const site = resolve(inBrowser ? args[1] : args[0]);
const pieces = [];
for await (const piece of process.stdin) {
  pieces.push(piece);
}
const games = JSON.parse(Buffer.concat(pieces).toString('utf8'));

function report(name, ended, written, error = null) {
  process.stdout.write(`${JSON.stringify({ name, ended, output: Buffer.from(written, 'latin1')
    .toString('base64'), error })}\n`);
}

// The page's own start (page.js), without the page around it: its input and output keepers,
// its instructions file put in place before the game runs, its clock.
async function playInNode() {
  const served = JSON.parse(readFileSync(join(site, 'files.json'), 'utf8'));
  const { default: startVoidfarer } = await import(pathToFileURL(join(site,
    served['voidfarer.js'])));
  // Compiled once; each game gets a fresh instance of its own, as each page load does.
  const compiled = await WebAssembly.compile(readFileSync(join(site, served['voidfarer.wasm'])));
  for (const { name, clock, input, doc } of games) {
    const output = new GameOutput(() => {});
    const errors = [];
    const typed = new TypedInput();
    typed.give(Buffer.from(input, 'base64'));
    typed.end();
    let ended = false;
    let finish;
    const finished = new Promise((resolve) => {
      finish = resolve;
    });
    const timer = setTimeout(() => finish('the game did not end in time'), TIME_LIMIT_MS);
    startVoidfarer({
      galaxyClock: clock,
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance));
        return {};
      },
      preRun: [(game) => {
        game.FS_unlink('/voidfarer.doc');
        if (doc !== null) {
          game.FS_createDataFile('/', 'voidfarer.doc', bytesOf(doc), true, false);
        }
      }],
      stdin: () => null,
      stdout: (byte) => output.put(byte),
      stderr: (byte) => errors.push(byte & 0xff),
      nextInput: (capacity) => typed.read(capacity),
      gameEnded: () => {
        ended = true;
        finish(null);
      },
    }).catch((error) => finish(String(error)));
    const problem = await finished;
    clearTimeout(timer);
    const error = problem ?? (errors.length ? Buffer.from(errors).toString('latin1') : null);
    report(name, ended, output.text(), error);
  }
}

// Each game typed into a fresh page as playInPage.js types a scripted game.
async function playInBrowser() {
  const { openBrowser, openGame } = await import('./Browser.js');
  const session = await openBrowser(site);
  try {
    for (const { name, clock, input, doc } of games) {
      const page = await openGame(session, { clock, files: { 'voidfarer.doc': doc } });
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      let problem = null;
      try {
        await page.evaluate((bytes) => {
          window.voidfarer.send(bytes);
          window.voidfarer.close();
        }, Buffer.from(input, 'base64').toString('latin1'));
        await page.waitForFunction(() => window.voidfarer.ended(), { timeout: TIME_LIMIT_MS });
      } catch (error) {
        problem = error.message;
      }
      const ended = await page.evaluate(() => window.voidfarer.ended());
      const written = await page.evaluate(() => window.voidfarer.output());
      report(name, ended, written, problem ?? (errors.length ? errors.join('\n') : null));
      await page.browserContext().close();
    }
  } finally {
    await session.close();
  }
}

await (inBrowser ? playInBrowser() : playInNode());
