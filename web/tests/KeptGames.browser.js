// Games that are never lost and that travel: one tab at a time on a kept game, a kept game
// replayed by another build and checked, a browser whose storage fails, the game's record played
// again by the console game, the game as a link, and a new build of the site that waits for the
// player.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, utimesSync,
  writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { clipboardContext, openGame, serveSite, testBrowser } from './Browser.js';
import { CLOCK, FROZEN_CLOCK, nativeOutput } from './NativeGame.js';
import { answer, output, started } from './PagePlay.js';
import { decodeGame, encodeGame, gameLink } from '../GameLink.js';

const site = process.env.VOIDFARER_SITE;
// Some of these play at a phone's size, where the page's notices and files must still be had.
const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true };
const said = (page) => page.$eval('#notices', (notices) => notices.textContent);

const restored = (page) => page.waitForFunction(() => window.voidfarer?.restored()
  && window.voidfarer.output().length > 0);

// The one game the page keeps, as stored.
const keptGame = (page) => page.evaluate(() => {
  const key = Object.keys(localStorage).find((name) => name.startsWith('voidfarer.game.'));
  return key === undefined ? null : { key, game: JSON.parse(localStorage.getItem(key)) };
});

// Clicks the notice's button of that label.
async function choose(page, label) {
  await page.waitForFunction((text) => [...document.querySelectorAll('#notices button')]
    .some((button) => button.textContent === text), {}, label);
  await page.$$eval('#notices button', (buttons, text) => buttons
    .find((button) => button.textContent === text).click(), label);
}

const typed = (lines) => lines.map((line) => `${line}\n`).join('');

const session = testBrowser(site);

test('two tabs on one game never both write it: the second plays only when told, and no move '
  + 'is lost', async () => {
  const context = await session.browser.createBrowserContext();
  const first = await started(await openGame(session, { clock: CLOCK, context }));
  for (const line of ['n', '', 'she 2000', 'srs', 'lrs']) {
    await answer(first, line);
  }
  const second = await openGame(session, { clock: CLOCK + 50, context, viewport: PHONE });
  await second.waitForFunction(() => document.getElementById('notices').textContent
    .includes('open in another tab'));
  assert.equal(await second.evaluate(() => window.voidfarer.output()), '');
  // Nothing can be typed in the waiting tab, to be sent once it plays.
  const typing = (page) => page.$$eval('#command, #send, #touch-keys button',
    (controls) => controls.filter((control) => !control.disabled).map((control) => control.id
      || control.textContent));
  assert.deepEqual(await typing(second), []);
  for (const line of ['com 0', 'dam', 'com 1']) {
    await answer(first, line);
  }
  const played = await output(first);
  // On the phone, the choice is a button in view, tapped.
  const here = await second.waitForSelector('#notices button');
  assert.equal(await here.isIntersectingViewport(), true);
  await here.tap();
  await restored(second);
  await first.waitForFunction(() => document.getElementById('notices').textContent
    .includes('now played in another tab'));
  assert.equal(await first.$eval('#command', (field) => field.disabled), true);
  // The stopped tab says only that it has stopped: it asks for no keyboard.
  assert.deepEqual(await typing(first), []);
  assert.equal(await first.$eval('#keyboard-away', (away) => away.hidden), true);
  assert.equal((await typing(second)).length > 0, true);
  assert.equal(await output(second), played);
  await answer(second, 'nav 1 0.25');
  // The first tab, typed into all the same, sends and keeps nothing.
  await first.evaluate(() => window.voidfarer.send('xxx\n'));
  const lines = ['n', '', 'she 2000', 'srs', 'lrs', 'com 0', 'dam', 'com 1', 'nav 1 0.25'];
  assert.equal((await keptGame(second)).game.pieces.map(([, bytes]) => bytes).join(''),
    typed(lines));
  // Once the second tab is gone, the first plays it again, with every move.
  const last = await output(second);
  await second.close();
  await first.reload();
  await restored(first);
  assert.equal(await output(first), last);
  assert.equal(nativeOutput(typed(lines)).slice(0, played.length), played);
  await context.close();
});

test('a game kept by another build is replayed and checked: it plays on if it agrees, and is '
  + 'kept for the player, not played on, if not', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await started(await openGame(session, { clock: CLOCK, context }));
  for (const line of ['n', '', 'she 2000', 'srs']) {
    await answer(page, line);
  }
  const played = await output(page);
  const { key, game } = await keptGame(page);
  assert.match(game.build, /^[0-9a-f]{16}$/);
  assert.equal(game.output[0], played.length);
  const keep = (changed) => page.evaluate((name, text) => localStorage.setItem(name, text), key,
    JSON.stringify(changed));

  // Another build that shows the same: play goes on, under this build's name.
  await keep({ ...game, build: 'another build' });
  await page.reload();
  await restored(page);
  assert.match(await said(page), /back where you left it/);
  await answer(page, 'lrs');
  assert.equal((await keptGame(page)).game.build, game.build);

  // A build whose rules have changed: what was kept is offered, and nothing is played.
  const { game: before } = await keptGame(page);
  await keep({ ...before, build: 'another build', output: [before.output[0], '0123456789abcdef'],
    transcript: 'what was seen\n' });
  await page.reload();
  await page.waitForFunction(() => document.getElementById('notices').textContent
    .includes('rules have changed'));
  assert.equal(await page.$eval('#command', (field) => field.disabled), true);
  const labels = await page.$$eval('#notices button', (buttons) => buttons
    .map((button) => button.textContent));
  assert.deepEqual(labels, ['Download the game', 'Download its transcript', 'Dismiss']);
  await page.reload();
  await page.waitForFunction(() => document.getElementById('notices').textContent
    .includes('rules have changed'));
  assert.deepEqual((await keptGame(page)).game.pieces, before.pieces);
  await Promise.all([page.waitForNavigation(), choose(page, 'Dismiss')]);
  await started(page);
  assert.equal(await keptGame(page), null);
  await context.close();
});

test('a record whose offsets are impossible is dropped with a word, and a new game plays',
  async () => {
  const context = await session.browser.createBrowserContext();
  const first = await started(await openGame(session, { clock: CLOCK, context }));
  await first.evaluate(() => localStorage.setItem('voidfarer.journal', JSON.stringify(
    { version: 1, clock: 5, pieces: [[0, 'n\n', 1], [9007199254740991, '\n', 1]] })));
  await first.close();
  const page = await started(await openGame(session, { clock: CLOCK, context }));
  assert.match(await said(page), /could not be read/);
  await answer(page, 'n');
  await answer(page, '');
  assert.match((await page.$$eval('#transcript .line', (lines) => lines
    .map((line) => line.textContent))).join('\n'), /Command\? \n?/);
  await context.close();
});

test('a storage that fails: the game plays and says it is not kept, and only then does leaving '
  + 'ask', async () => {
  const faults = [
    ['getItem', () => {
      Storage.prototype.getItem = () => {
        throw new DOMException('denied', 'SecurityError');
      };
    }],
    ['setItem', () => {
      Storage.prototype.setItem = () => {
        throw new DOMException('full', 'QuotaExceededError');
      };
    }],
    ['the localStorage getter', () => {
      Object.defineProperty(window, 'localStorage', { get() {
        throw new DOMException('denied', 'SecurityError');
      } });
    }],
  ];
  for (const [name, fault] of faults) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    page.dialogs = [];
    page.on('dialog', (dialog) => {
      page.dialogs.push(dialog.type());
      dialog.accept();
    });
    await page.evaluateOnNewDocument(fault);
    await page.goto(`${session.address}?galaxy=${CLOCK}`);
    await started(page);
    await answer(page, 'n');
    await answer(page, '');
    await answer(page, 'srs');
    assert.match(await output(page), /Command\? $/, name);
    assert.equal(await output(page), nativeOutput('n\n\nsrs\n').slice(0,
      (await output(page)).length), name);
    assert.match(await said(page), /not kept|keeps no more|loses it|would lose it/, name);
    // The player's light or dark holds for the visit all the same.
    const dark = await page.$eval('#dark', (box) => box.checked);
    await page.$eval('#dark', (box) => box.click());
    assert.deepEqual(await page.$eval('#dark', (box) => [box.checked,
      document.documentElement.dataset.theme]), [!dark, dark ? 'light' : 'dark'], name);
    await page.reload();
    await started(page);
    assert.deepEqual(page.dialogs, ['beforeunload'], name);
    await context.close();
  }
});

// The first patrol of the README, then resigning.
const PATROL = ['n', '', 'she 2000', 'nav 3 0.125', 'dam', 'y', 'tor 5', 'srs', 'xxx', ''];

test('a finished game the browser refuses to keep is said not to be, and its files are still '
  + 'offered', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    IDBObjectStore.prototype.put = () => {
      throw new DOMException('refused', 'DataCloneError');
    };
  });
  await page.goto(`${session.address}?galaxy=${CLOCK}`);
  await started(page);
  for (const line of PATROL) {
    await answer(page, line);
  }
  await page.waitForFunction(() => document.getElementById('notices').textContent
    .includes('could not be kept'));
  assert.doesNotMatch(await said(page), /no longer kept/);
  assert.equal(await page.$eval('#this-game', (files) => files.hidden), false);
  await context.close();
});

test('a finished game takes no more input: what a tool sends after its end is kept nowhere',
  async () => {
    const page = await started(await openGame(session, { clock: CLOCK }));
    for (const line of PATROL) {
      await answer(page, line);
    }
    // Gone to the finished games, it no longer waits to be resumed.
    await page.waitForFunction(() => window.voidfarer.ended() && !Object.keys(localStorage)
      .some((name) => name.startsWith('voidfarer.game.')));
    const finished = await output(page);
    assert.deepEqual(await page.evaluate(() => {
      window.voidfarer.send('srs\n');
      return Object.keys(localStorage).filter((name) => name.startsWith('voidfarer.game.'));
    }), []);
    assert.equal(await output(page), finished);
    await page.close();
  });

// Lets the context's downloads land in a folder, and waits for the one named. The browser puts
// an empty file in its place first and writes beside it, so a download is done once it has
// bytes and nothing is being written.
async function downloads(context) {
  const folder = mkdtempSync(join(tmpdir(), 'voidfarer-downloads-'));
  const cdp = await session.browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder,
    browserContextId: context.id });
  return {
    folder,
    async file(name) {
      // A loaded machine may take its time: the bound is only there to end a test that hangs.
      for (let tries = 0; tries < 1200; tries += 1) {
        const present = readdirSync(folder);
        if (present.includes(name) && !present.some((file) => file.endsWith('.crdownload'))
          && statSync(join(folder, name)).size > 0) {
          return readFileSync(join(folder, name), 'latin1');
        }
        await new Promise((wake) => setTimeout(wake, 50));
      }
      throw new Error(`${name} was not downloaded`);
    },
  };
}


test('the game\'s record, downloaded, is played again by the console game on the frozen clock '
  + 'it names, byte for byte; its transcript is what the player saw', async () => {
  const context = await session.browser.createBrowserContext();
  const files = await downloads(context);
  const page = await started(await openGame(session, { clock: CLOCK, context }));
  for (const line of PATROL) {
    await answer(page, line);
  }
  await page.waitForFunction(() => window.voidfarer.ended());
  const played = await output(page);
  assert.equal(await page.$eval('#this-game .replay-command', (code) => code.textContent),
    `TZ=UTC faketime -f '${FROZEN_CLOCK}' voidfarer < voidfarer-galaxy-${CLOCK}.txt`);
  await page.$eval('#this-game', (files) => { files.open = true; });
  await page.click('#this-game .download-record');
  const record = await files.file(`voidfarer-galaxy-${CLOCK}.txt`);
  assert.equal(record, typed(PATROL));
  assert.equal(nativeOutput(Buffer.from(record, 'latin1')), played);
  await page.click('#this-game .download-transcript');
  const seen = await files.file(`voidfarer-galaxy-${CLOCK}-transcript.txt`);
  const lines = await page.$$eval('#transcript .line', (all) => all
    .map((line) => line.textContent));
  assert.deepEqual(seen.split('\n'), lines.concat(played.endsWith('\n') ? [''] : []));
  rmSync(files.folder, { recursive: true, force: true });
  await context.close();
});

test('a game travels as a link: shown as played, offered to play afresh or on, and the player\'s '
  + 'own kept game untouched', async () => {
  const context = await clipboardContext(session);
  const page = await started(await openGame(session, { clock: CLOCK, context }));
  for (const line of PATROL) {
    await answer(page, line);
  }
  const finished = await output(page);
  await page.evaluate(() => {
    delete Navigator.prototype.share;
  });
  await page.$eval('#this-game', (files) => { files.open = true; });
  await page.click('#this-game .share-game');
  await page.waitForFunction(() => document.getElementById('notices').textContent
    .includes('copied'));
  const finishedLink = await page.evaluate(() => navigator.clipboard.readText());
  // Shared again and again, the page says so in one line, not one a share.
  const copied = () => page.evaluateHandle(() => [...document.querySelectorAll('#notices p')]
    .find((line) => line.textContent.includes('copied')));
  for (let share = 2; share <= 4; share += 1) {
    const last = await copied();
    await page.click('#this-game .share-game');
    await page.waitForFunction((line) => !line.isConnected && [...document
      .querySelectorAll('#notices p')].some((shown) => shown.textContent.includes('copied')),
    {}, last);
  }
  assert.equal(await page.$$eval('#notices p', (lines) => lines.filter((line) => line
    .textContent.includes('copied')).length), 1);
  assert.match(finishedLink, new RegExp(`\\?galaxy=${CLOCK}&play=[A-Za-z0-9_-]+$`));

  // The player's own game, in progress in another galaxy, is kept through it all.
  const own = await started(await openGame(session, { clock: CLOCK + 86400, context,
    query: '?new' }));
  await answer(own, 'n');
  await answer(own, '');
  const mine = await keptGame(own);
  await own.close();

  const shown = await openGame(session, { clock: CLOCK + 7, context,
    query: finishedLink.slice(session.address.length) });
  await restored(shown);
  await shown.waitForFunction(() => window.voidfarer.ended());
  assert.equal(await output(shown), finished);
  assert.match(await said(shown), /finished game/);
  assert.deepEqual(await keptGame(shown), mine);
  await Promise.all([shown.waitForNavigation(), choose(shown, 'Play this galaxy yourself')]);
  await started(shown);
  assert.equal(new URL(shown.url()).search, `?galaxy=${CLOCK}`);
  await shown.close();

  // An unfinished game is played on only when the player says so, and then kept.
  const unfinished = gameLink(new URL(session.address), 1767225629,
    await encodeGame(typed(PATROL.slice(0, 5)), 1767225629));
  const onward = await openGame(session, { clock: CLOCK, context,
    query: unfinished.slice(session.address.length) });
  await restored(onward);
  assert.match(await said(onward), /unfinished game/);
  const before = await output(onward);
  assert.equal(before, nativeOutput(typed(PATROL.slice(0, 5))).slice(0, before.length));
  await onward.evaluate(() => window.voidfarer.send('srs\n'));
  assert.equal(await output(onward), before);
  assert.deepEqual(await keptGame(onward), mine);
  await choose(onward, 'Play on from here');
  await answer(onward, 'srs');
  const keys = await onward.evaluate(() => Object.keys(localStorage)
    .filter((name) => name.startsWith('voidfarer.game.')));
  assert.equal(keys.length, 2);
  const onwardGame = await onward.evaluate((name) => JSON.parse(localStorage.getItem(name)),
    keys.find((name) => name !== mine.key));
  assert.equal(onwardGame.pieces.map(([, bytes]) => bytes).join(''),
    typed([...PATROL.slice(0, 5), 'srs']));

  // A damaged link, one changed in one character and one whose galaxy is none are said to be,
  // each in one notice, and a new game begins; the games kept stay as they were.
  const kept = () => onward.evaluate(() => Object.entries(localStorage)
    .filter(([name]) => name.startsWith('voidfarer.game.')).sort());
  const keptBefore = await kept();
  const game = new URL(finishedLink).searchParams.get('play');
  const middle = Math.floor(game.length / 2);
  const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
  const changed = game.slice(0, middle) + alphabet[(alphabet.indexOf(game[middle]) + 1) % 64]
    + game.slice(middle + 1);
  const refused = [
    { query: `?galaxy=${CLOCK}&game=AAAA`, says: /damaged/ },
    { query: `?galaxy=${CLOCK}&play=${changed}`, says: /damaged/ },
    { query: `?galaxy=${CLOCK + 1}&play=${game}`, says: /damaged/ },
    { query: `?galaxy=${CLOCK}x&play=${game}`, says: new RegExp(`^The address names the galaxy `
      + `"${CLOCK}x", which is not one: .* Without it, the game in this link cannot be shown: a `
      + 'new game begins, in a galaxy from the clock\\.$') },
  ];
  for (const { query, says } of refused) {
    const page = await openGame(session, { clock: CLOCK, context, query });
    // A new game's first question, or a game from the link.
    await page.waitForFunction(() => window.voidfarer.output().endsWith('(y/n): ')
      || document.getElementById('notices').textContent.includes('from a link'));
    const told = await page.$$eval('#notices p', (lines) => lines
      .map((line) => line.textContent).filter((text) => /link/.test(text)));
    assert.equal(told.length, 1, `${query}: ${told.join(' | ')}`);
    assert.match(told[0], says, query);
    assert.match(await output(page), /\(y\/n\): $/, query);
    assert.deepEqual(await kept(), keptBefore, query);
    await page.close();
  }
  await context.close();
});

test('a game ended by the end of its input comes back from its link as ended, shared after its '
  + 'end or from the Games panel', async () => {
  const context = await clipboardContext(session);
  const page = await started(await openGame(session, { clock: CLOCK, context }));
  const lines = ['n', '', 'she 2000', 'srs', 'nav 3 0.125'];
  for (const line of lines) {
    await answer(page, line);
  }
  await page.evaluate(() => window.voidfarer.close());
  await page.waitForFunction(() => window.voidfarer.ended());
  const played = await output(page);
  assert.equal(played, nativeOutput(typed(lines)));
  await page.evaluate(() => {
    delete Navigator.prototype.share;
  });
  const copied = async (share) => {
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await share();
    await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== '');
    return page.evaluate(() => navigator.clipboard.readText());
  };
  await page.$eval('#this-game', (files) => { files.open = true; });
  const shared = await copied(() => page.click('#this-game .share-game'));
  // Once kept with the finished games, the game is shared from the Games panel too.
  await page.waitForFunction(() => !Object.keys(localStorage)
    .some((name) => name.startsWith('voidfarer.game.')));
  await page.$eval('#games', (panel) => { panel.open = true; });
  await page.waitForFunction((galaxy) => [...document.querySelectorAll('#games li')]
    .some((item) => item.textContent.startsWith(`Galaxy ${galaxy}, finished`)), {}, CLOCK);
  const listed = await copied(() => page.$$eval('#games li button', (buttons) => buttons
    .find((button) => button.textContent === 'Share').click()));
  assert.equal(listed, shared);

  const shown = await openGame(session, { clock: CLOCK + 7, context,
    query: shared.slice(session.address.length) });
  await shown.waitForFunction(() => document.getElementById('notices').textContent
    .includes('from a link'));
  assert.match(await said(shown), new RegExp(`This is a finished game in galaxy ${CLOCK}, `
    + 'from a link\\. Play this galaxy yourself'));
  assert.equal(await shown.evaluate(() => window.voidfarer.ended()), true);
  assert.equal(await output(shown), played);
  await context.close();
});

// The clipboards the engines give a page, each set up in the page before its share: every one
// copies the link or shows it, and either way it is the game's.
const CLIPBOARDS = [
  { name: 'the clipboard as Chromium has it', copied: true, setUp: () => {} },
  // WebKit copies only within the click itself: the click's permission does not last across
  // the page's own awaits.
  { name: 'a clipboard that copies only within the click', copied: true, setUp: () => {
    let clicking = false;
    window.addEventListener('click', () => {
      clicking = true;
    }, true);
    window.addEventListener('click', () => {
      clicking = false;
    });
    for (const name of ['write', 'writeText']) {
      const copy = navigator.clipboard[name].bind(navigator.clipboard);
      navigator.clipboard[name] = (...what) => (clicking ? copy(...what)
        : Promise.reject(new DOMException('not in a click', 'NotAllowedError')));
    }
  } },
  { name: 'a clipboard of text alone', copied: true, setUp: () => {
    delete window.ClipboardItem;
  } },
  { name: 'a clipboard that copies nothing', copied: false, setUp: () => {
    for (const name of ['write', 'writeText']) {
      navigator.clipboard[name] = () => Promise.reject(new DOMException('no', 'NotAllowedError'));
    }
  } },
];

test('Share copies the game\'s link, whatever clipboard the engine gives, or shows it',
  async () => {
  const context = await clipboardContext(session);
  for (const [index, { name, copied, setUp }] of CLIPBOARDS.entries()) {
    const page = await started(await openGame(session, { clock: CLOCK, context,
      query: '?new' }));
    const lines = ['n', '', `she ${1000 + index}`];
    for (const line of lines) {
      await answer(page, line);
    }
    await page.evaluate(() => {
      delete Navigator.prototype.share;
    });
    await page.evaluate(setUp);
    await page.$eval('#this-game', (files) => { files.open = true; });
    await page.click('#this-game .share-game');
    await page.waitForFunction(() => /copied|here it is/.test(document.getElementById('notices')
      .textContent)).catch(async () => assert.fail(`${name}: ${await said(page)}`));
    const notice = await said(page);
    assert.equal(/is copied/.test(notice), copied, `${name}: ${notice}`);
    const link = copied ? await page.evaluate(() => navigator.clipboard.readText())
      : notice.match(/here it is: (\S+)/)[1];
    const shared = new URL(link);
    assert.equal(shared.searchParams.get('galaxy'), String(CLOCK), name);
    assert.deepEqual(await decodeGame(shared.searchParams.get('play'), CLOCK),
      { bytes: typed(lines), inputEnded: false }, name);
    await page.close();
  }
  await context.close();
});

// The site as a host serves it with old file dates: a browser's HTTP cache then keeps its
// files for long without asking.
const OLD = new Date('2001-01-01T00:00:00Z');
function ageFiles(folder) {
  for (const name of readdirSync(folder)) {
    utimesSync(join(folder, name), OLD, OLD);
  }
}

test('a new build waits, installed whole past the HTTP cache, until the player at a prompt '
  + 'reloads into it', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'voidfarer-site-'));
  cpSync(site, folder, { recursive: true });
  ageFiles(folder);
  const { server, address } = await serveSite(folder);
  const context = await session.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument((milliseconds) => {
      Date.now = () => milliseconds;
    }, CLOCK * 1000);
    await page.goto(address);
    await started(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await answer(page, 'n');
    await answer(page, '');
    await answer(page, 'srs');
    const played = await output(page);

    // The next build: another page and another worker, written now.
    const marker = '<meta name="voidfarer-build" content="next">';
    const index = readFileSync(join(folder, 'index.html'), 'utf8');
    writeFileSync(join(folder, 'index.html'), index.replace('<head>', `<head>\n  ${marker}`));
    const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
    const next = worker.replace('${OWN}', '${OWN}next-');
    assert.notEqual(next, worker);
    writeFileSync(join(folder, 'sw.js'), next);
    // Another site's cache on this origin, and one that an earlier build named for no folder.
    await page.evaluate(async () => {
      await (await caches.open('other-app-v1')).put('other', new Response('theirs'));
      await caches.open('voidfarer-0123456789abcdef');
    });
    // The tab, seen again, asks for a new build by itself.
    await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    await page.waitForFunction(() => document.getElementById('notices').textContent
      .includes('A new version is ready'));
    // Until the player says so, the page and its worker are the old build's.
    const meanwhile = await page.evaluate(async () => ({
      page: (await (await fetch('./')).text()).includes('voidfarer-build'),
      waiting: (await navigator.serviceWorker.getRegistration()).waiting !== null,
    }));
    assert.deepEqual(meanwhile, { page: false, waiting: true });
    await Promise.all([page.waitForNavigation(), choose(page, 'Reload')]);
    await restored(page);
    assert.equal(await output(page), played);
    assert.equal(await page.evaluate(
      () => document.querySelector('meta[name="voidfarer-build"]') !== null), true);
    const cached = await page.evaluate(async (own) => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((name) => name.startsWith(own)));
      return { names: names.map((name) => (name.startsWith(own) ? 'own' : name)).sort(),
        build: (await caches.keys()).find((name) => name.startsWith(own)).slice(own.length),
        page: await (await cache.match('./')).text(),
        other: await (await (await caches.open('other-app-v1')).match('other')).text() };
    }, `voidfarer ${address} `);
    assert.deepEqual(cached.names, ['other-app-v1', 'own']);
    assert.match(cached.build, /^next-[0-9a-f]{16}$/);
    assert.equal(cached.other, 'theirs');
    assert.ok(cached.page.includes(marker));
    await answer(page, 'lrs');
    assert.match(await output(page), /Long Range Scan/);
  } finally {
    await context.close();
    server.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('two copies of the site in two folders of one origin, and another site there, keep their '
  + 'caches', async () => {
  const root = mkdtempSync(join(tmpdir(), 'voidfarer-sites-'));
  for (const name of ['a', 'b']) {
    cpSync(site, join(root, name), { recursive: true });
  }
  const { server, address } = await serveSite(root);
  const context = await session.browser.createBrowserContext();
  try {
    // The server's listing of the folders stands for another site of the origin.
    const page = await context.newPage();
    await page.goto(address);
    await page.evaluate(async () => {
      await (await caches.open('other-app-v1')).put('other', new Response('theirs'));
    });
    for (const name of ['a', 'b']) {
      await page.goto(`${address}${name}/`);
      await started(page);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    }
    const names = await page.evaluate(() => caches.keys());
    assert.deepEqual(names.map((name) => name.replace(/ [0-9a-f]{16}$/, ' build')).sort(),
      ['other-app-v1', `voidfarer ${address}a/ build`, `voidfarer ${address}b/ build`]);
  } finally {
    await context.close();
    server.close();
    rmSync(root, { recursive: true, force: true });
  }
});

test('the Games panel lists the games kept, unfinished and finished, to resume, download, share '
  + 'and delete', async () => {
  const context = await clipboardContext(session);
  const files = await downloads(context);
  const page = await started(await openGame(session, { clock: CLOCK, context,
    viewport: PHONE }));
  for (const line of PATROL) {
    await answer(page, line);
  }
  const finished = await output(page);
  // Its transcript as the page showed it, before another game takes the page.
  const seen = (await page.$$eval('#transcript .line', (all) => all
    .map((line) => line.textContent))).join('\n');
  await page.waitForFunction(() => !Object.keys(localStorage)
    .some((name) => name.startsWith('voidfarer.game.')));
  await page.goto(`${session.address}?galaxy=${CLOCK + 1}&new`);
  await started(page);
  await answer(page, 'n');
  await answer(page, '');
  await page.goto(`${session.address}?galaxy=${CLOCK + 2}&new`);
  await started(page);
  await answer(page, 'n');
  const entries = async () => {
    // The panel draws its list anew each time it is opened, busy until it is done.
    await page.evaluate(() => {
      document.querySelector('#games .games-list').removeAttribute('aria-busy');
      document.getElementById('games').open = false;
      document.getElementById('games').open = true;
    });
    await page.waitForFunction(() => document.querySelector('#games .games-list')
      .getAttribute('aria-busy') === 'false');
    return page.$$eval('#games li', (items) => items.map((item) => item.textContent));
  };
  const listed = await entries();
  assert.equal(listed.length, 3, listed.join('\n'));
  // The clock is frozen in these pages, so the games' order is not theirs to show.
  const unfinished = (galaxy) => new RegExp(`^Galaxy ${galaxy}, unfinished, last played `);
  const of = (items, galaxy) => items.find((item) => item.startsWith(`Galaxy ${galaxy},`));
  assert.match(of(listed, CLOCK + 2), unfinished(CLOCK + 2));
  assert.match(of(listed, CLOCK + 2), / 1 line typed \(this game\) Download$/);
  assert.match(of(listed, CLOCK + 1), unfinished(CLOCK + 1));
  assert.match(of(listed, CLOCK + 1), / 2 lines typed Resume Download Delete$/);
  assert.match(of(listed, CLOCK),
    new RegExp(`^Galaxy ${CLOCK}, finished .*, 10 lines typed Download Transcript Share Delete$`));

  // The finished game's files, and its link, which replays it.
  const click = (galaxy, label) => page.$$eval('#games li', (items, prefix, text) => [...items
    .find((item) => item.textContent.startsWith(prefix)).querySelectorAll('button')]
    .find((control) => control.textContent === text).click(), `Galaxy ${galaxy},`, label);
  await click(CLOCK, 'Download');
  assert.equal(await files.file(`voidfarer-galaxy-${CLOCK}.txt`), typed(PATROL));
  await click(CLOCK, 'Transcript');
  assert.equal((await files.file(`voidfarer-galaxy-${CLOCK}-transcript.txt`)).replace(/\n$/, ''),
    seen);
  await page.evaluate(() => {
    delete Navigator.prototype.share;
  });
  await click(CLOCK, 'Share');
  await page.waitForFunction(() => document.getElementById('notices').textContent
    .includes('copied'));
  const link = await page.evaluate(() => navigator.clipboard.readText());
  const shown = await openGame(session, { clock: CLOCK, context,
    query: link.slice(session.address.length) });
  await shown.waitForFunction(() => window.voidfarer.ended());
  assert.equal(await output(shown), finished);
  await shown.close();

  // Resume brings back the game it names; Delete takes one away.
  await Promise.all([page.waitForNavigation(), page.$$eval('#games li a', (links) => links[0]
    .click())]);
  await restored(page);
  assert.equal(new URL(page.url()).search, `?galaxy=${CLOCK + 1}`);
  assert.match(await output(page), /Command\? $/);
  const again = await entries();
  assert.equal(again.length, 3);
  assert.match(again.find((item) => item.includes('(this game)')), unfinished(CLOCK + 1));
  await click(CLOCK + 2, 'Delete');
  await click(CLOCK, 'Delete');
  assert.deepEqual((await entries()).map((item) => item.slice(0, 22)),
    [`Galaxy ${CLOCK + 1}, unf`]);
  await page.reload();
  await restored(page);
  assert.equal((await entries()).length, 1);
  rmSync(files.folder, { recursive: true, force: true });
  await context.close();
});

test('the transcript keeps every line of a long game, whatever its characters', async () => {
  // The first line continues the prompt's, built node by node; the next ones are whole lines,
  // built as markup.
  const special = 'a & b <i>no markup</i> &amp; <V> ]Z[ *RED*\n';
  const doc = `${special}${special}&lt;&gt; <b>&amp;amp;</b> > < &\n\x00 after a NUL\n`
    + 'CR\r within\n';
  const page = await started(await openGame(session, { clock: CLOCK,
    files: { 'voidfarer.doc': doc } }));
  await page.evaluate(() => window.voidfarer.send(`y\n\n\n${'srs\n'.repeat(600)}`));
  await page.waitForFunction(() => window.voidfarer.output().split('Command? ').length > 600
    && window.voidfarer.output().endsWith('Command? '), { timeout: 60000 });
  const written = new TextDecoder().decode(Buffer.from(await output(page), 'latin1'));
  const lines = await page.$$eval('#transcript .line', (all) => all
    .map((line) => line.textContent));
  assert.ok(lines.length > 5000, `${lines.length} lines`);
  assert.deepEqual(lines, written.split('\n'));
  assert.equal(await page.$$eval('#transcript .mark-ship', (marks) => marks[0].textContent),
    '<V>');
  await page.close();
});
