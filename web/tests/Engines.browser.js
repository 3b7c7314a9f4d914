// The page's own checks in the engine named by VOIDFARER_ENGINE, Firefox or WebKit (WebKit
// under xvfb-run), one table of checks for both: first what differs between engines (the true
// end after reading back, the measured font at the engine's narrowest window, the share's copy
// within the click), then what a player does first (typing, a reload, light and dark, text
// size, the instructions page).
//
// What stays Chromium's, in the other browser tests, as only its driver can do it over CDP: the
// system's scheme and forced colours emulated, the browser's default font size, clipboard
// permissions granted, the accessibility snapshot, downloads into a folder of the test's, the
// network taken away, and touch and a phone's screen emulated (isMobile, hasTouch). WebKit's
// driver has no script before the page's own either: its site runs the game's setup first
// (PreparedSite.js), and its window is no narrower than 447 px.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openGame, prepareGame } from './Browser.js';
import { CLOCK, nativeOutput } from './NativeGame.js';
import { answer, endsAfterReadingBack, layout, output, settled, started, toCommand,
  wrappedLines } from './PagePlay.js';
import { servePreparedSite } from './PreparedSite.js';
import { WebKitSession } from './WebKitDriver.js';
import { decodeGame } from '../GameLink.js';

const site = process.env.VOIDFARER_SITE;
const engine = process.env.VOIDFARER_ENGINE;

const DESKTOP = { width: 1280, height: 800 };
// A WebKit session's whole life, its start to its end: one that hangs is stopped, and fails.
const SESSION_TIME_LIMIT_MS = 180000;

// Each engine's pages, each with a storage of its own, and its narrowest window.
const ENGINES = {
  firefox: {
    narrowest: { width: 390, height: 844 },
    async start() {
      const session = await openBrowser(site, 'firefox');
      return {
        async open({ clock, viewport, query }) {
          const page = await openGame(session, { clock, viewport, query });
          page.end = () => page.browserContext().close();
          return page;
        },
        close: () => session.close(),
      };
    },
  },
  // A browser of its own for each page: the driver holds one session at a time.
  webkit: {
    narrowest: { width: 447, height: 800 },
    async start() {
      const prepared = await servePreparedSite(site);
      return {
        async open({ clock, viewport, query, notes }) {
          prepared.script = `(${prepareGame})(${clock * 1000}, {});`;
          const page = await WebKitSession.open({ ...viewport, notes });
          const overrun = setTimeout(() => {
            notes(`WebKit: the session overran ${SESSION_TIME_LIMIT_MS / 1000} s and was stopped`);
            page.kill();
          }, SESSION_TIME_LIMIT_MS);
          page.end = () => {
            clearTimeout(overrun);
            return page.close();
          };
          await page.goto(prepared.address + query);
          return page;
        },
        close: async () => prepared.close(),
      };
    },
  },
};

// A notice said at a prompt moves the page's parts, the font fitted again a frame later: the
// click goes where its element is once the frames due have run.
async function click(page, selector) {
  await settled(page);
  await page.click(selector);
}

const typed = (lines) => lines.map((line) => `${line}\n`).join('');
const notices = (page) => page.evaluate(() => document.getElementById('notices').textContent);
const background = (page) => page.evaluate(() => getComputedStyle(document.body)
  .backgroundColor);
const brightness = (colour) => colour.match(/[0-9.]+/g).slice(0, 3).map(Number)
  .reduce((sum, part) => sum + part, 0);

// Each check gets its page at the window given (the desktop's unless it says) and the address's
// query, at the first question.
const CHECKS = [
  { name: 'in a long game read back, Enter and one press of Latest line reach the true end',
    run: (page) => endsAfterReadingBack(page) },

  { name: 'at the narrowest window, no line of the instructions or the maps wraps',
    narrowest: true,
    async run(page) {
      await answer(page, 'y');
      for (let read = 1; !(await output(page)).endsWith('Command? '); read += 1) {
        await settled(page);
        assert.deepEqual(await wrappedLines(page, 56), [], `the instructions' page ${read}`);
        await answer(page, '');
      }
      await answer(page, 'srs');
      await settled(page);
      const seen = await layout(page);
      const width = await page.evaluate(() => window.innerWidth);
      assert.equal(seen.mapsFit, true, `56 cells of ${seen.cell} px in a window of ${width}`);
      assert.deepEqual(await wrappedLines(page, 56), [], 'the scan');
    } },

  { name: 'Share this game copies its link within the player\'s click',
    async run(page, notes) {
      const lines = ['n', '', 'she 1234'];
      for (const line of lines) {
        await answer(page, line);
      }
      // Where the browser has its own sharing, the page gives the link there instead.
      await page.evaluate(() => {
        delete Navigator.prototype.share;
      });
      await page.$eval('#this-game', (files) => {
        files.open = true;
      });
      await click(page, '#this-game .share-game');
      await page.waitForFunction(() => /is copied|would not share or copy/
        .test(document.getElementById('notices').textContent))
        .catch(async (error) => assert.fail(`${error.message}; the page says: `
          + `${await notices(page)}`));
      assert.match(await notices(page), /is copied/);
      // Reading the clipboard may need a click of its own.
      await page.evaluate(() => {
        const reader = document.createElement('button');
        reader.id = 'read-back';
        reader.textContent = 'Read the clipboard';
        reader.style.cssText = 'position: fixed; top: 0; left: 0; z-index: 9999';
        reader.addEventListener('click', () => navigator.clipboard.readText().then(
          (text) => { window.readBack = { text }; },
          (error) => { window.readBack = { error: `${error.name}: ${error.message}` }; }));
        document.body.append(reader);
      });
      await click(page, '#read-back');
      await page.waitForFunction(() => window.readBack !== undefined);
      const { text, error } = await page.evaluate(() => window.readBack);
      if (text === undefined) {
        notes(`${engine} would not read the clipboard back (${error}): the page said it copied`);
        return;
      }
      const link = new URL(text);
      assert.equal(link.searchParams.get('galaxy'), String(CLOCK));
      assert.deepEqual(await decodeGame(link.searchParams.get('play'), CLOCK),
        { bytes: typed(lines), inputEnded: false });
    } },

  { name: 'typed lines give the console\'s bytes, and a reload resumes the game',
    async run(page) {
      const lines = ['n', '', 'srs', 'she 1500', 'lrs'];
      for (const line of lines) {
        await answer(page, line);
      }
      const played = await output(page);
      assert.match(played, /Command\? $/);
      assert.equal(played, nativeOutput(typed(lines)).slice(0, played.length));
      await page.reload();
      await page.waitForFunction(() => window.voidfarer?.restored());
      assert.equal(await output(page), played);
      await answer(page, 'com 1');
      const more = await output(page);
      assert.equal(more, nativeOutput(typed([...lines, 'com 1'])).slice(0, more.length));
    } },

  { name: 'Dark switches the background, and switches it back',
    async run(page) {
      await toCommand(page);
      const dark = await page.$eval('#dark', (box) => box.checked);
      const first = await background(page);
      for (const shown of [!dark, dark]) {
        await click(page, '#dark');
        await page.waitForFunction((wanted) => document.getElementById('dark').checked === wanted,
          {}, shown);
        await settled(page);
        const now = await background(page);
        assert.ok(shown ? brightness(now) < 150 : brightness(now) > 600,
          `Dark ${shown ? 'on' : 'off'}: ${now}`);
      }
      assert.equal(await background(page), first);
    } },

  { name: 'A+ grows the game\'s text, and the maps keep their rows',
    async run(page) {
      await toCommand(page);
      await answer(page, 'srs');
      const usual = await layout(page);
      await click(page, '#larger');
      await page.waitForFunction((font) => parseFloat(getComputedStyle(document
        .getElementById('transcript')).fontSize) > font, {}, usual.font);
      await settled(page);
      assert.deepEqual(await wrappedLines(page, 56), []);
      assert.equal(await output(page), nativeOutput('n\n\nsrs\n').slice(0, (await output(page))
        .length));
    } },

  { name: 'the day\'s address plays the galaxy of its midnight, as the console does',
    query: '?day=2026-01-01',
    async run(page) {
      for (const line of ['n', '', 'srs']) {
        await answer(page, line);
      }
      const played = await output(page);
      assert.equal(played, nativeOutput(typed(['n', '', 'srs']), '2026-01-01 00:00:00')
        .slice(0, played.length));
    } },

  { name: 'the instructions page loads and links the instructions\' text',
    async run(page) {
      const href = await page.$eval('nav a[href="instructions.html"]', (link) => link.href);
      await page.goto(href);
      const seen = await page.evaluate(async () => {
        const text = document.querySelector('a[download]');
        return {
          headings: document.querySelectorAll('h2').length,
          text: text && await (await fetch(text.href)).text(),
        };
      });
      assert.ok(seen.headings > 0, `${seen.headings} headings`);
      assert.equal(seen.text, readFileSync(join(import.meta.dirname, '..', '..', 'voidfarer.doc'),
        'latin1'));
    } },
];

let browser;
before(async () => {
  assert.ok(ENGINES[engine], `VOIDFARER_ENGINE names firefox or webkit, not ${engine}`);
  browser = await ENGINES[engine].start();
});
after(async () => {
  await browser?.close();
});

for (const { name, narrowest, query = '', run } of CHECKS) {
  test(`${engine}: ${name}`, async (t) => {
    const notes = (line) => t.diagnostic(line);
    const viewport = narrowest ? ENGINES[engine].narrowest : DESKTOP;
    const page = await browser.open({ clock: CLOCK, viewport, query, notes });
    try {
      await started(page);
      await run(page, notes);
    } finally {
      await page.end();
    }
  });
}
