// Plays many games through the page's game module, each from a fresh start, and says what each
// wrote: in node, the very voidfarer.js and voidfarer.wasm the site serves (under the names its
// files.json gives), or with --browser, each game in a page of its own in headless Chromium, or
// in the engine named (chromium, firefox or webkit; webkit under xvfb-run), JOBS games at once.
//   node playGames.js [--browser[=ENGINE]] [--jobs=JOBS] SITE < GAMES > RESULTS
// GAMES is a JSON array of {name, clock, input, doc}: the galaxy's second, the bytes of standard
// input in base64, and the instructions file's text as a string of bytes, or null for none.
// RESULTS has one JSON line for each game, as each ends: {name, ended, output, error}, output
// being standard output in base64, ended whether the game returned from its entry point; and a
// line {note} for each retry.
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { GameOutput } from '../GameOutput.js';
import { bytesOf } from '../LineEntry.js';
import { TypedInput } from '../TypedInput.js';

const TIME_LIMIT_MS = 25000;
// A WebKit session's whole life: its start, its game, its end.
const SESSION_TIME_LIMIT_MS = 90000;

const options = process.argv.slice(2).filter((arg) => arg.startsWith('--'));
const option = (name) => options.find((arg) => arg.split('=')[0] === name)?.split('=')[1];
const engine = option('--browser') ?? (options.includes('--browser') ? 'chromium' : null);
const jobs = Number(option('--jobs') ?? 1);
const site = resolve(process.argv.slice(2).find((arg) => !arg.startsWith('--')));
const pieces = [];
for await (const piece of process.stdin) {
  pieces.push(piece);
}
const games = JSON.parse(Buffer.concat(pieces).toString('utf8'));

// A line of its own for what the caller should show: a retry.
function note(text) {
  process.stdout.write(`${JSON.stringify({ note: text })}\n`);
}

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

// A game typed into its page as playInPage.js types a scripted game, and what the page wrote
// once it ended or its time ran out. page has puppeteer's evaluate and waitForFunction.
async function playTyped(page, input, errors) {
  let problem = null;
  try {
    // WebKit can end its load before the page's modules have run.
    await page.waitForFunction(() => window.voidfarer !== undefined, { timeout: TIME_LIMIT_MS });
    await page.evaluate((bytes) => {
      window.voidfarer.send(bytes);
      window.voidfarer.close();
    }, Buffer.from(input, 'base64').toString('latin1'));
    await page.waitForFunction(() => window.voidfarer.ended(), { timeout: TIME_LIMIT_MS });
  } catch (error) {
    problem = error.message;
  }
  const [ended, written] = await page.evaluate(() => [window.voidfarer.ended(),
    window.voidfarer.output()]);
  return { ended, written, error: problem ?? (errors.length ? errors.join('\n') : null) };
}

// Chromium and Firefox play in one browser, each game in a context of its own. Pages open, and
// contexts close, one at a time: Firefox now and then loses a tab it opens while another opens or
// closes.
async function puppeteerPlayer(engine) {
  const { openBrowser, openGame } = await import('./Browser.js');
  const session = await openBrowser(site, engine);
  let turn = Promise.resolve();
  const inTurn = (step) => {
    const done = turn.then(step);
    turn = done.catch(() => {});
    return done;
  };
  return {
    worker: () => async ({ clock, input, doc }) => {
      const page = await inTurn(() => openGame(session, { clock,
        files: { 'voidfarer.doc': doc } }));
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      const result = await playTyped(page, input, errors);
      await inTurn(() => page.browserContext().close());
      return result;
    },
    close: () => session.close(),
  };
}

// WebKit plays each game in a browser of its own, whose driver cannot run a script before the
// page's: the site that serves it runs the game's setup first. A session that breaks or overruns
// is played once more, and said so.
async function webkitPlayer() {
  const { prepareGame } = await import('./Browser.js');
  const { servePreparedSite } = await import('./PreparedSite.js');
  const { WebKitSession } = await import('./WebKitDriver.js');
  const sites = [];
  const playOnce = async (prepared, { clock, input, doc }) => {
    const files = JSON.stringify({ 'voidfarer.doc': doc });
    prepared.script = `(${prepareGame})(${clock * 1000}, ${files});`;
    const session = await WebKitSession.open({ notes: note });
    const overrun = setTimeout(() => session.kill(), SESSION_TIME_LIMIT_MS);
    try {
      await session.goto(prepared.address);
      return await playTyped(session, input, []);
    } finally {
      clearTimeout(overrun);
      await session.close();
    }
  };
  return {
    worker: () => {
      const prepared = servePreparedSite(site);
      sites.push(prepared);
      return async (game) => {
        try {
          return await playOnce(await prepared, game);
        } catch (error) {
          note(`WebKit: ${game.name} played once more, as its session failed (${error.message})`);
          return playOnce(await prepared, game);
        }
      };
    },
    close: async () => (await Promise.all(sites)).forEach((prepared) => prepared.close()),
  };
}

// The games shared among jobs pages at once, each reported as it ends.
async function playInBrowser(engine) {
  const player = await (engine === 'webkit' ? webkitPlayer() : puppeteerPlayer(engine));
  try {
    const queue = [...games];
    await Promise.all(Array.from({ length: Math.min(jobs, queue.length) }, async () => {
      const play = player.worker();
      for (let game = queue.shift(); game; game = queue.shift()) {
        const { ended, written, error } = await play(game);
        report(game.name, ended, written, error);
      }
    }));
  } finally {
    await player.close();
  }
}

await (engine ? playInBrowser(engine) : playInNode());
