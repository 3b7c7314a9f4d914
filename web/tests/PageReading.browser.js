// The page as it reads for every player: text that follows the browser's zoom, its default font
// size and the page's own text size; a phone's screen, its soft keyboard and its instructions;
// selecting and copying without losing the keyboard; a start that fails with a word; light,
// dark and forced colours, each checked by axe-core. Screenshots go to VOIDFARER_SHOTS.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { openGame, testBrowser } from './Browser.js';
import { CLOCK, nativeOutput } from './NativeGame.js';
import { answer, layout, output, settled, shoot, started, toCommand, violations, wrappedLines }
  from './PagePlay.js';

const site = process.env.VOIDFARER_SITE;

const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const KEYBOARD_UP = { width: 844, height: 190, isMobile: true, hasTouch: true,
  isLandscape: true };
// A 1280 by 800 screen at 100, 150, 200 and 300 % zoom: the same screen in fewer, larger CSS
// pixels.
const ZOOMS = [
  { zoom: 100, viewport: { width: 1280, height: 800 } },
  { zoom: 150, viewport: { width: 853, height: 533, deviceScaleFactor: 1.5 } },
  { zoom: 200, viewport: { width: 640, height: 400, deviceScaleFactor: 2 } },
  { zoom: 300, viewport: { width: 427, height: 267, deviceScaleFactor: 3 } },
];

const session = testBrowser(site);

// The scan, whose map and panel are the maps' 56 columns at most, on the screen.
async function scanned(viewport, { font = null, context = null } = {}) {
  const page = await openGame(session, { clock: CLOCK, viewport, context });
  if (font) {
    const cdp = await page.createCDPSession();
    await cdp.send('Page.setFontSizes', { fontSizes: { standard: font } });
    await page.reload();
  }
  await toCommand(await started(page));
  await answer(page, 'srs');
  await settled(page);
  return page;
}

// The rows of the instructions' page the game waits at, from its first line of text after the
// answer to the last page to its prompt, that the transcript does not show whole.
const pageOutOfView = (page) => page.evaluate(() => {
  const transcript = document.getElementById('transcript');
  const lines = [...transcript.querySelectorAll('.line')];
  const asked = lines.findLastIndex((line, index) => index < lines.length - 1
    && /====$|\(y\/n\): /.test(line.textContent));
  const first = lines.findIndex((line, index) => index > asked && line.textContent !== '');
  const { top, bottom } = transcript.getBoundingClientRect();
  return lines.slice(first).filter((line) => {
    const box = line.getBoundingClientRect();
    return box.top < top - 0.5 || box.bottom > bottom + 0.5;
  }).map((line) => line.textContent);
});

test('zoom and the browser\'s font size enlarge the text, and the maps stay whole', async () => {
  const drawn = {};
  for (const { zoom, viewport } of ZOOMS) {
    const page = await scanned(viewport);
    const seen = await layout(page);
    drawn[zoom] = seen.drawn;
    assert.equal(seen.mapsFit, true, `${zoom} %`);
    assert.deepEqual(await wrappedLines(page, 56), [], `${zoom} %`);
    if (zoom === 100) {
      // The game's terminal of 80 by 24, at 16 px or more.
      assert.ok(seen.lines >= 24 && seen.font >= 16,
        `${seen.lines} lines of ${seen.font} px at 100 %`);
    }
    if (zoom === 200) {
      await shoot(page, 'zoom-200.png');
    }
    await page.close();
  }
  for (const [zoom, grown] of [[150, 1.3], [200, 1.5], [300, 1.5]]) {
    assert.ok(drawn[zoom] >= grown * drawn[100],
      `${zoom} %: a cell of ${drawn[zoom]} device px, ${drawn[100]} at 100 %`);
  }
  // The instructions' pages show whole, each from its first line to its prompt.
  const reading = await started(await openGame(session, { clock: CLOCK,
    viewport: ZOOMS[0].viewport }));
  await answer(reading, 'y');
  for (let read = 0; read < 4; read += 1) {
    await settled(reading);
    assert.match(await output(reading), /continue ====$/);
    assert.deepEqual(await pageOutOfView(reading), [], `page ${read + 1}`);
    await answer(reading, '');
  }
  await reading.close();
  // A browser font of 24 px, where the maps leave room, gives larger text than one of 16.
  const desktop = { width: 1024, height: 768 };
  const usual = await layout(await scanned(desktop));
  const page = await scanned(desktop, { font: 24 });
  const large = await layout(page);
  assert.ok(large.font >= 24 && large.cell >= 1.4 * usual.cell,
    `a font of ${large.font} px for 24, ${usual.font} for 16`);
  assert.equal(large.mapsFit, true);
  assert.deepEqual(await wrappedLines(page, 56), []);
});

test('the text size control reaches twice the size, is kept, and scrolls wide maps sideways',
  async () => {
    const context = await session.browser.createBrowserContext();
    const page = await scanned(PHONE, { context });
    const usual = await layout(page);
    assert.ok(usual.font >= 11, `a phone's font of ${usual.font} px`);
    while (!(await page.$eval('#larger', (button) => button.disabled))) {
      await page.click('#larger');
    }
    const largest = await layout(page);
    assert.ok(largest.font >= 2 * usual.font, `the largest font, ${largest.font} px`);
    // The maps keep their rows, wider than the phone, and scroll.
    assert.deepEqual(await wrappedLines(page, 56), []);
    assert.equal(await page.$eval('#transcript', (log) => log.scrollWidth > log.clientWidth),
      true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'command');
    await page.reload();
    await page.waitForFunction(() => window.voidfarer.restored());
    assert.equal((await layout(page)).font, largest.font);
    await page.click('#smaller');
    assert.ok((await layout(page)).font < largest.font);
    // Whatever the size, the game's bytes are the console's.
    assert.equal(await output(page), nativeOutput('n\n\nsrs\n').slice(0, (await output(page))
      .length));
    await context.close();
  });

test('on a phone the game\'s text is as large as the maps allow, and its pager wraps by words',
  async () => {
    const page = await started(await openGame(session, { clock: CLOCK, viewport: PHONE }));
    const seen = await layout(page);
    // The floor held before; the size is now the maps' whole width, within a pixel.
    assert.ok(seen.font >= 11 && seen.mapsFit, `a font of ${seen.font} px`);
    const width = await page.$eval('#transcript', (log) => log.clientWidth);
    assert.ok(seen.cell * 56 > width - seen.cell, `56 cells of ${seen.cell} in ${width} px`);
    // Every page of the instructions: a wrapped line breaks after a space, its rest indented.
    await answer(page, 'y');
    const broken = [];
    while (!(await output(page)).endsWith('Command? ')) {
      broken.push(...await page.evaluate(() => {
        const found = [];
        for (const line of document.querySelectorAll('#transcript .line')) {
          const text = line.firstChild;
          if (!text || text.nodeType !== Node.TEXT_NODE || line.childNodes.length > 1) {
            continue;
          }
          const range = document.createRange();
          let top = null;
          let left = null;
          for (let index = 0; index < text.length; index += 1) {
            range.setStart(text, index);
            range.setEnd(text, index + 1);
            const box = range.getBoundingClientRect();
            if (box.width === 0) {
              continue;
            }
            if (top === null) {
              ({ top, left } = box);
            } else if (box.top > top + 1) {
              // A new row: it follows a space or a hyphen, and starts right of the first.
              if (!' -'.includes(text.data[index - 1]) || box.left <= left) {
                found.push(`${text.data.slice(0, index)}|${text.data.slice(index)}`);
              }
              top = box.top;
            }
          }
        }
        return found;
      }));
      await answer(page, '');
    }
    assert.deepEqual([...new Set(broken)], []);
  });

test('the instructions page reads on a phone, and links to the plain text', async () => {
  const page = await started(await openGame(session, { clock: CLOCK, viewport: PHONE }));
  const href = await page.$eval('nav a[href^="instructions"]', (link) => link.href);
  assert.match(href, /instructions\.html$/);
  await page.goto(href);
  const seen = await page.evaluate(() => ({
    sideways: document.documentElement.scrollWidth > window.innerWidth,
    prose: parseFloat(getComputedStyle(document.querySelector('p')).fontSize),
    screens: [...document.querySelectorAll('pre')].filter((pre) => pre.scrollWidth
      > pre.clientWidth).map((pre) => pre.textContent),
    screenFont: Math.min(...[...document.querySelectorAll('pre')]
      .map((pre) => parseFloat(getComputedStyle(pre).fontSize))),
    text: document.querySelector('a[download]').href,
    headings: document.querySelectorAll('h2').length,
  }));
  assert.equal(seen.sideways, false);
  assert.ok(seen.prose >= 16, `prose of ${seen.prose} px`);
  assert.deepEqual(seen.screens, []);
  assert.ok(seen.screenFont >= 10, `screens of ${seen.screenFont} px`);
  assert.ok(seen.headings > 10);
  const text = await page.evaluate(async (link) => (await fetch(link)).text(), seen.text);
  assert.equal(text, readFileSync(join(site, 'instructions.txt'), 'latin1'));
  await shoot(page, 'phone-instructions.png');
  await page.close();
});

test('with a soft keyboard up the page gives the game 8 lines and keeps the prompt in view',
  async () => {
    const page = await scanned(KEYBOARD_UP);
    const seen = await page.evaluate(() => {
      const lines = document.querySelectorAll('#transcript .line');
      const bottom = window.visualViewport.height;
      const shown = (id) => document.getElementById(id).getBoundingClientRect().height > 0;
      return {
        header: shown('touch-keys') || document.querySelector('header').offsetHeight > 0,
        promptInView: lines[lines.length - 1].getBoundingClientRect().bottom <= bottom
          && document.getElementById('command').getBoundingClientRect().bottom <= bottom,
      };
    });
    const { lines } = await layout(page);
    assert.ok(lines >= 8, `${lines} lines`);
    assert.deepEqual(seen, { header: false, promptInView: true });
    await shoot(page, 'keyboard-up-844x190.png');
    // The keyboard down, the page's own lines come back.
    await page.setViewport({ ...KEYBOARD_UP, height: 390 });
    await page.waitForFunction(() => document.querySelector('header').offsetHeight > 0);
    await page.close();
  });

// Presses the mouse on the transcript's line that holds `text` and drags along its row.
async function dragAlong(page, text) {
  // The transcript's own scroll to its end comes first.
  await settled(page);
  // Below the page's own lines a short window may show the transcript's end only.
  await page.evaluate((wanted) => [...document.querySelectorAll('#transcript .line')]
    .findLast((element) => element.textContent.includes(wanted))
    .scrollIntoView({ block: 'center' }), text);
  await settled(page);
  const row = await page.evaluate((wanted) => {
    const line = [...document.querySelectorAll('#transcript .line')]
      .findLast((element) => element.textContent.includes(wanted));
    const { left, top, height } = line.getBoundingClientRect();
    return { left, top, middle: top + height / 2 };
  }, text);
  await page.mouse.move(row.left + 2, row.middle);
  await page.mouse.down();
  const moved = await page.evaluate((wanted, top) => {
    const line = [...document.querySelectorAll('#transcript .line')]
      .findLast((element) => element.textContent.includes(wanted));
    return line.getBoundingClientRect().top - top;
  }, text, row.top);
  await page.mouse.move(row.left + 200, row.middle, { steps: 5 });
  await page.mouse.up();
  return moved;
}

test('a drag selects what it covers, and keys typed after a copy go to the game', async () => {
  const page = await toCommand(await started(await openGame(session, { clock: CLOCK })));
  await answer(page, 'srs');
  const moved = await dragAlong(page, 'Stardate');
  assert.equal(moved, 0);
  assert.equal(await page.$eval('#keyboard-away', (notice) => notice.hidden), false);
  const selected = await page.evaluate(() => String(window.getSelection()));
  assert.ok(selected.length > 0 && !selected.includes('\n'), JSON.stringify(selected));
  assert.ok('.  .  .  *  .  .  .  .     Stardate            3200'.includes(selected.trim()),
    JSON.stringify(selected));
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC');
  await page.keyboard.up('Control');
  await answer(page, 'lrs');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'command');
  const typed = 'n\n\nsrs\nlrs\n';
  const played = await output(page);
  assert.match(played, /Long Range Scan/);
  assert.equal(nativeOutput(typed).slice(0, played.length), played);
  await page.close();
});

test('a start that fails says why, and offers to reload', async () => {
  const served = JSON.parse(readFileSync(join(site, 'files.json'), 'utf8'));
  const asked = (request, file) => request.url().endsWith(`/${served[file]}`);
  const ways = [
    { name: 'the game\'s script not downloaded', shot: 'failed-start.png',
      answer: (request) => asked(request, 'voidfarer.js') && request.abort() },
    { name: 'the page\'s script not downloaded',
      answer: (request) => asked(request, 'page.js') && request.abort() },
    { name: 'the game\'s program not downloaded',
      answer: (request) => asked(request, 'voidfarer.wasm') && request.abort() },
    { name: 'the game\'s program not compiled',
      answer: (request) => asked(request, 'voidfarer.wasm') && request.respond({
        status: 200, contentType: 'application/wasm', body: 'no program' }) },
  ];
  for (const { name, shot, answer: blocked } of ways) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    let blocking = true;
    page.on('request', (request) => {
      if (!(blocking && blocked(request))) {
        request.continue();
      }
    });
    await page.goto(session.address);
    await page.waitForSelector('#start-failed:not([hidden])')
      .catch(() => assert.fail(`${name}: no notice`));
    const seen = await page.evaluate(() => ({
      said: document.querySelector('#start-failed .reason').textContent,
      button: document.activeElement.textContent,
      field: document.getElementById('entry').hidden,
    }));
    assert.match(seen.said, /^The game could not start: .+\. Reload the page/, name);
    assert.deepEqual([seen.button, seen.field], ['Reload', true], name);
    if (shot) {
      await shoot(page, shot);
    }
    blocking = false;
    await Promise.all([page.waitForNavigation(), page.click('#start-failed button')]);
    await started(page);
    assert.equal(await page.$eval('#start-failed', (box) => box.hidden), true, name);
    await context.close();
  }
});

const MARKS = ['ship', 'enemy', 'base', 'star', 'red'];
// How each mark and the plain text look: colours, and the lines and outlines drawn.
const looks = (page) => page.evaluate((marks) => Object.fromEntries([
  ...marks.map((kind) => [kind, document.querySelector(`.mark-${kind}`)]),
  ['text', document.querySelector('#transcript .line')]].map(([kind, element]) => {
  const style = getComputedStyle(element);
  return [kind, [style.color, style.backgroundColor, style.textDecorationLine,
    style.outlineStyle].join(' ')];
})), MARKS);

test('light and dark follow the system and the switch, and pass axe-core; so do forced colours',
  async () => {
    const schemes = [];
    for (const scheme of ['dark', 'light']) {
      const page = await openGame(session, { clock: CLOCK });
      // The page follows the system's scheme as it changes.
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      await toCommand(await started(page));
      await answer(page, 'srs');
      // The dark theme passed before; the light one is new.
      assert.deepEqual(await violations(page), [], scheme);
      assert.equal(await output(page), nativeOutput('n\n\nsrs\n').slice(0, (await output(page))
        .length), scheme);
      const background = await page.$eval('body', (body) => getComputedStyle(body)
        .backgroundColor);
      schemes.push({ scheme, background,
        dark: await page.$eval('#dark', (box) => box.checked) });
      assert.equal(new Set(Object.values(await looks(page))).size, 6, scheme);
      // What the player typed stands apart from the game's text, whose colour is near it.
      const weights = await page.$eval('#transcript .typed', (typed) => [typed, typed.parentElement]
        .map((element) => Number(getComputedStyle(element).fontWeight)));
      assert.ok(weights[0] >= weights[1] + 300, `${scheme}: weights ${weights}`);
      if (scheme === 'light') {
        await shoot(page, 'light.png');
        // The switch wins over the system's scheme, and is kept.
        await page.click('#dark');
        await page.reload();
        await page.waitForFunction(() => window.voidfarer.restored());
        assert.equal(await page.$eval('body', (body) => getComputedStyle(body)
          .backgroundColor), schemes[0].background);
        assert.equal(await page.$eval('#dark', (box) => box.checked), true);
      }
      await page.close();
    }
    const brightness = (colour) => colour.match(/[0-9]+/g).slice(0, 3).map(Number)
      .reduce((sum, part) => sum + part, 0);
    assert.deepEqual(schemes.map(({ dark }) => dark), [true, false]);
    assert.ok(brightness(schemes[1].background) > 600 && brightness(schemes[0].background) < 150,
      JSON.stringify(schemes));

    const page = await openGame(session, { clock: CLOCK });
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setEmulatedMedia', {
      features: [{ name: 'forced-colors', value: 'active' }] });
    await toCommand(await started(page));
    await answer(page, 'srs');
    assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
    const forced = await looks(page);
    assert.equal(new Set(Object.values(forced)).size, 6, JSON.stringify(forced));
    assert.deepEqual(await violations(page), [], 'forced colours');
    await page.close();
  });

test('the small things: a notice\'s link, the title\'s frame, the end, the tab, the latest line',
  async () => {
    const context = await session.browser.createBrowserContext();
    const page = await toCommand(await started(await openGame(session, { clock: CLOCK,
      context, viewport: PHONE })));
    assert.equal(await page.title(), `Voidfarer: galaxy ${CLOCK}`);
    // The title's frame of asterisks is no map of stars.
    assert.equal(await page.$$eval('#transcript .line', (lines) => lines.slice(0, 12)
      .filter((line) => line.querySelector('.mark-star')).length), 0);
    // Scrolled back, the player stays there as the game writes, and can jump to the end.
    for (const line of ['srs', 'lrs', 'com 0']) {
      await answer(page, line);
    }
    await page.$eval('#transcript', (log) => {
      log.scrollTop = 0;
    });
    await page.waitForSelector('#latest:not([hidden])');
    await page.evaluate(() => window.voidfarer.send('dam\n'));
    await page.waitForFunction(() => window.voidfarer.output().endsWith('Command? ')
      && window.voidfarer.output().includes('Warp Drive'));
    await page.evaluate(() => new Promise(requestAnimationFrame));
    assert.equal(await page.$eval('#transcript', (log) => log.scrollTop), 0);
    await page.tap('#latest');
    await page.waitForFunction(() => {
      const log = document.getElementById('transcript');
      return log.scrollTop + log.clientHeight >= log.scrollHeight - 2;
    });
    assert.equal(await page.$eval('#latest', (button) => button.hidden), true);
    // Scrolled back in the moment the game writes, before the transcript follows its end, the
    // player stays back all the same.
    const before = (await output(page)).length;
    await page.evaluate(() => new Promise((done) => {
      const log = document.getElementById('transcript');
      new MutationObserver((changes, observer) => {
        observer.disconnect();
        log.scrollTop = 0;
        done();
      }).observe(log, { childList: true, subtree: true, characterData: true });
      window.voidfarer.send('srs\n');
    }));
    await page.waitForFunction((length) => window.voidfarer.output().length > length
      && window.voidfarer.output().endsWith('Command? '), {}, before);
    await page.waitForSelector('#latest:not([hidden])');
    await settled(page);
    assert.equal(await page.$eval('#transcript', (log) => log.scrollTop), 0);
    await page.tap('#latest');

    // Another galaxy's page names the kept game by a link.
    const other = await started(await openGame(session, { clock: CLOCK, context,
      query: `?galaxy=${CLOCK + 1}` }));
    const link = await other.$eval('#notices a', (found) => [found.href, found.textContent]);
    assert.deepEqual(link.map((href) => new URL(href).search), [`?galaxy=${CLOCK}`,
      `?galaxy=${CLOCK}`]);
    await other.close();

    // After the end the touch keys do nothing, and the tab says the game is over.
    await answer(page, 'xxx');
    await answer(page, '');
    await page.waitForFunction(() => window.voidfarer.ended());
    const played = await output(page);
    assert.equal(await page.$$eval('#touch-keys button', (keys) => keys.every((key) =>
      key.disabled)), true);
    await page.tap('#touch-keys [data-word="srs"]');
    assert.equal(await page.$eval('#command', (field) => field.value), '');
    assert.equal(await page.title(), `Voidfarer: galaxy ${CLOCK}, game over`);
    assert.equal(await page.$eval('#start-failed', (box) => box.hidden), true);
    assert.equal(await output(page), played);
    await context.close();
  });

test('opened as a file, the page hides the field it cannot use', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`file://${resolve(site, 'index.html')}`);
  const shown = await page.evaluate(() => ['entry', 'touch-keys', 'served-as-file']
    .map((id) => document.getElementById(id).getBoundingClientRect().height > 0));
  assert.deepEqual(shown, [false, false, true]);
  await context.close();
});
