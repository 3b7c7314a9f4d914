// The page keeps the player's place and its controls within reach: the prompt in view after a
// long game read back, with a panel open and with the menu open; every control of the page
// reached where the page is short; the warning that a game is not kept, and the field, never
// folded away or covered. Screenshots go to VOIDFARER_SHOTS.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, testBrowser } from './Browser.js';
import { CLOCK } from './NativeGame.js';
import { answer, endsAfterReadingBack, settled, shoot, started, theEnd, toCommand, violations }
  from './PagePlay.js';

const site = process.env.VOIDFARER_SITE;

const DESKTOP = { width: 1280, height: 800 };
const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const PHONE_KEYBOARD_UP = { ...PHONE, height: 450 };
const SIDEWAYS_KEYBOARD_UP = { width: 844, height: 190, isMobile: true, hasTouch: true,
  isLandscape: true };
const ZOOM_300 = { width: 427, height: 267, deviceScaleFactor: 3 };

const session = testBrowser(site);

test('in a long game scrolled back, Enter shows the true end, and so does one press of Latest '
  + 'line', async () => {
  const page = await started(await openGame(session, { clock: CLOCK, viewport: DESKTOP }));
  await endsAfterReadingBack(page);
  await page.close();
});

// Whether the element is in the window and a click at its centre reaches it, and where that is;
// the centre of the first row, for words that wrap.
const reach = (page, selector) => page.$eval(selector, (element) => {
  element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const box = element.getClientRects()[0];
  const x = box.left + box.width / 2;
  const y = box.top + box.height / 2;
  const hit = document.elementFromPoint(x, y);
  return {
    shown: box.width > 0 && box.height > 0 && box.top >= 0 && box.left >= 0
      && box.bottom <= window.innerHeight && box.right <= window.innerWidth,
    reached: element.contains(hit) ? true : `${hit?.tagName}#${hit?.id}.${hit?.className}`,
    x,
    y,
  };
});

// The prompt's line and the field in view, each clear of the given box and of every notice.
const promptClear = (page, over) => page.evaluate((selector) => {
  const log = document.getElementById('transcript');
  const lines = log.querySelectorAll('.line');
  const last = lines[lines.length - 1].getBoundingClientRect();
  const field = document.getElementById('command').getBoundingClientRect();
  const top = log.getBoundingClientRect().top + log.clientTop;
  const apart = (one, other) => one.bottom <= other.top + 0.5 || other.bottom <= one.top + 0.5
    || one.right <= other.left + 0.5 || other.right <= one.left + 0.5;
  const boxes = [document.querySelector(selector), document.getElementById('keyboard-away'),
    ...document.querySelectorAll('#notices p')].filter((element) => element?.offsetParent
    || element?.matches(':popover-open')).map((element) => element.getBoundingClientRect());
  return {
    lastLine: lines[lines.length - 1].textContent,
    lastShown: last.top >= top - 0.5 && last.bottom <= top + log.clientHeight + 0.5,
    fieldShown: field.top >= 0 && field.bottom <= window.innerHeight,
    clear: boxes.every((box) => apart(box, last) && apart(box, field)),
  };
}, over);
const PROMPT_CLEAR = { lastLine: 'Command? ', lastShown: true, fieldShown: true, clear: true };

test('a panel opened by its heading keeps the prompt and the field in view, its controls within '
  + 'reach, and no notice over them', async () => {
  for (const viewport of [DESKTOP, PHONE]) {
    const size = `${viewport.width}x${viewport.height}`;
    const context = await session.browser.createBrowserContext();
    // Another unfinished game, for Your games to offer to resume, download or delete.
    await toCommand(await started(await openGame(session, { clock: CLOCK + 1, context,
      query: `?galaxy=${CLOCK + 1}` })));
    const page = await toCommand(await started(await openGame(session, { clock: CLOCK, context,
      viewport, query: `?galaxy=${CLOCK}` })));
    for (const line of ['lrs', 'srs', 'com 1']) {
      await answer(page, line);
    }
    for (const panel of ['#this-game', '#games', '#commands']) {
      await page.click(`${panel} > summary`);
      if (panel === '#games') {
        await page.waitForFunction(() => document.querySelectorAll('#games li').length === 2);
      }
      await settled(page);
      assert.deepEqual(await promptClear(page, panel), PROMPT_CLEAR, `${size}: ${panel}`);
      assert.deepEqual(await theEnd(page), { short: 0, lastLine: 'Command? ', lastShown: true },
        `${size}: ${panel}`);
      // Its heading has the keyboard, so the page says the game has not; that covers nothing.
      assert.equal(await page.$eval('#keyboard-away', (notice) => notice.hidden), false);
      const covered = await page.evaluate((selector) => {
        const notice = document.getElementById('keyboard-away').getBoundingClientRect();
        const overlaps = (box) => box.bottom > notice.top && box.top < notice.bottom
          && box.right > notice.left && box.left < notice.right;
        return [...document.querySelectorAll(`${selector}, ${selector} *, #touch-keys button`)]
          .filter((element) => overlaps(element.getBoundingClientRect()))
          .map((element) => element.textContent.slice(0, 40));
      }, panel);
      assert.deepEqual(covered, [], `${size}: ${panel}`);
      const unreached = await page.$$eval(`${panel} button, ${panel} a`, (controls) => controls
        .filter((control) => {
          const box = control.getBoundingClientRect();
          const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
          return box.bottom > window.innerHeight || !control.contains(hit);
        }).map((control) => control.textContent));
      assert.deepEqual(unreached, [], `${size}: ${panel}`);
      if (panel === '#games' && viewport === DESKTOP) {
        await shoot(page, 'panel-open-desktop.png');
      }
      await page.click(`${panel} > summary`);
    }
    await context.close();
  }
});

// Every control of the page, and what a click on it changes (an expression in the page), where a
// click does not leave the page; links and downloads are reached and left.
const FONT = 'getComputedStyle(document.getElementById(\'transcript\')).fontSize';
const opened = (id) => `document.getElementById('${id}').open`;
const CONTROLS = [
  { name: 'New game', find: '#new-game' },
  { name: 'the instructions', find: 'nav a[href="instructions.html"]' },
  { name: 'a smaller text', find: '#smaller', change: FONT },
  { name: 'a larger text', find: '#larger', change: FONT },
  { name: 'Dark', find: '#dark', change: 'document.documentElement.dataset.theme' },
  { name: 'Plain text', find: '#plain', change: 'document.body.className' },
  { name: 'the link to the commands', find: 'nav a[href="#commands"]' },
  { name: 'the galaxy\'s link', find: '#galaxy-link' },
  { name: 'This game', find: '#this-game > summary', change: opened('this-game') },
  { name: 'the game\'s download', find: '#this-game .download-record' },
  { name: 'its transcript', find: '#this-game .download-transcript' },
  { name: 'its share', find: '#this-game .share-game',
    change: 'document.getElementById(\'notices\').textContent' },
  { name: 'the replay command', find: '#this-game .replay-command' },
  { name: 'Your games', find: '#games > summary', change: opened('games') },
  { name: 'Commands', find: '#commands > summary', change: opened('commands') },
  { name: 'the commands\' list', find: '#commands dt' },
];

test('where the page is short, every control is reached through its menu, which keeps the prompt '
  + 'in view', async () => {
  for (const [size, viewport, shot] of [['300 % zoom', ZOOM_300, 'menu-300-zoom.png'],
    ['a phone on its side, its keyboard up', SIDEWAYS_KEYBOARD_UP, 'menu-844x190.png']]) {
    const page = await toCommand(await started(await openGame(session, { clock: CLOCK,
      viewport })));
    await answer(page, 'srs');
    assert.equal(await page.$eval('footer', (footer) => footer.offsetHeight), 0, size);
    const menu = await reach(page, '#menu-button');
    assert.equal(menu.reached, true, size);
    await page.mouse.click(menu.x, menu.y);
    await page.waitForSelector('#page-menu:popover-open');
    await settled(page);
    assert.deepEqual(await promptClear(page, '#page-menu'), PROMPT_CLEAR, size);
    assert.equal(await page.$eval('#menu-button', (button) => button.ariaExpanded), 'true');
    for (const { name, find, change } of CONTROLS) {
      // A click before may have moved the menu: it is placed again once the frames due have run.
      await settled(page);
      const found = await reach(page, find);
      assert.deepEqual([found.shown, found.reached], [true, true], `${size}: ${name}`);
      if (change) {
        const before = await page.evaluate(change);
        await page.mouse.click(found.x, found.y);
        await page.waitForFunction(`(${change}) !== ${JSON.stringify(before)}`)
          .catch(() => assert.fail(`${size}: ${name} did nothing`));
      }
    }
    // The notice of the share and the touch keys back, with the field blurred, leave less room.
    await settled(page);
    assert.deepEqual(await promptClear(page, '#page-menu'), PROMPT_CLEAR, size);
    await shoot(page, shot);
    if (viewport === ZOOM_300) {
      assert.deepEqual(await violations(page), [], size);
    }
    // Escape closes the menu, its controls go back to their places, and the game has the
    // keyboard.
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.activeElement?.id === 'command');
    assert.deepEqual(await page.evaluate(() => [
      document.getElementById('page-menu').matches(':popover-open'),
      document.getElementById('menu-button').ariaExpanded,
      document.querySelector('header > nav') !== null,
      document.querySelector('main > footer') !== null]), [false, 'false', true, true], size);
    await page.close();
  }
});

test('the warning that a game is not kept shows while the player types, however short the page',
  async () => {
  for (const viewport of [ZOOM_300, SIDEWAYS_KEYBOARD_UP]) {
    const size = `${viewport.width}x${viewport.height}`;
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    page.on('dialog', (dialog) => dialog.accept());
    await page.evaluateOnNewDocument(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('full', 'QuotaExceededError');
      };
    });
    await page.goto(`${session.address}?galaxy=${CLOCK}`);
    await toCommand(await started(page));
    const warning = await page.waitForFunction(() => [...document.querySelectorAll('#notices p')]
      .find((notice) => /would lose it|loses it/.test(notice.textContent)));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'command', size);
    assert.ok(await warning.evaluate((notice) => notice.getBoundingClientRect().height) > 0, size);
    await context.close();
  }
});

test('on a phone with its keyboard up, the game and its field have most of the height',
  async () => {
  const page = await toCommand(await started(await openGame(session, { clock: CLOCK,
    viewport: PHONE_KEYBOARD_UP })));
  await answer(page, 'srs');
  await settled(page);
  const share = await page.evaluate(() => (document.getElementById('transcript').offsetHeight
    + document.getElementById('entry').offsetHeight) / window.innerHeight);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'command');
  assert.ok(share >= 0.6, `the game has ${Math.round(share * 100)} % of the height`);
  assert.deepEqual(await theEnd(page), { short: 0, lastLine: 'Command? ', lastShown: true });
  await shoot(page, 'phone-keyboard-up-390x450.png');
  await page.close();
});
