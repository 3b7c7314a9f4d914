// The page as players meet it, at a desktop's size and at a phone's, held upright and sideways:
// readable maps, the prompt in view, a text field that takes a phone keyboard's composition, a
// screen reader's view, a game that survives a reload, the keyboard, the page's own words,
// offline play. Screenshots of each size and of a restored game go to VOIDFARER_SHOTS.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { connect } from 'node:net';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { openGame, serveSite, testBrowser } from './Browser.js';
import { CLOCK, nativeOutput } from './NativeGame.js';
import { answer, output, shoot, started, WAITING } from './PagePlay.js';

const site = process.env.VOIDFARER_SITE;

const DESKTOP = { width: 1024, height: 768 };
const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true };
const PHONE_SIDEWAYS = { width: 844, height: 390, isMobile: true, hasTouch: true,
  isLandscape: true };

// The bytes of each piece of input the page keeps for its one game, or null if it keeps none.
const keptPieces = (page) => page.evaluate(() => {
  const key = Object.keys(localStorage).find((name) => name.startsWith('voidfarer.game.'));
  return key === undefined ? null
    : JSON.parse(localStorage.getItem(key)).pieces.map(([, bytes]) => bytes);
});

const transcriptLines = (page) => page.$$eval('#transcript .line',
  (lines) => lines.map((line) => line.textContent));

const session = testBrowser(site);

test('at each size the maps and reports are readable whole, and the prompt is in view',
  async () => {
  const sizes = [
    // Every line of the game whole, beside the scroll bar, where 80 columns fit.
    { viewport: DESKTOP, shot: 'desktop.png', smallestFont: 16, whole: 80 },
    { viewport: PHONE, shot: 'phone-portrait-mid-game.png', smallestFont: 10.5, whole: 56 },
    { viewport: PHONE_SIDEWAYS, shot: 'phone-landscape-prompt.png', smallestFont: 14, whole: 80 },
  ];
  for (const { viewport, shot, smallestFont, whole } of sizes) {
    const page = await started(await openGame(session, { clock: CLOCK, viewport }));
    // The instructions first, whose lines are the widest.
    await answer(page, 'y');
    while (!(await output(page)).endsWith('Command? ')) {
      await answer(page, '');
    }
    for (const line of ['srs', 'lrs', 'com 0', 'dam']) {
      await answer(page, line);
    }
    await page.evaluate(() => new Promise(requestAnimationFrame));
    const seen = await page.evaluate((columns) => {
      const transcript = document.getElementById('transcript');
      const lines = [...transcript.querySelectorAll('.line')];
      const lineHeight = parseFloat(getComputedStyle(transcript).lineHeight);
      const probe = document.createElement('span');
      probe.textContent = 'M'.repeat(56);
      lines[0].append(probe);
      const cell = probe.getBoundingClientRect().width / 56;
      probe.remove();
      const field = document.getElementById('command').getBoundingClientRect();
      const last = lines[lines.length - 1].getBoundingClientRect();
      const bottom = window.visualViewport.height;
      return {
        cell,
        font: parseFloat(getComputedStyle(transcript).fontSize),
        // Lines that should fit whole and take more than one row.
        wrapped: lines.filter((line) => line.textContent.length <= columns
          && line.getBoundingClientRect().height > lineHeight * 1.5)
          .map((line) => line.textContent),
        sideways: document.documentElement.scrollWidth > window.innerWidth,
        promptInView: last.top >= 0 && last.bottom <= bottom && field.bottom <= bottom,
        centred: Math.abs(transcript.getBoundingClientRect().left
          - (window.innerWidth - transcript.getBoundingClientRect().right)) < 24,
      };
    }, whole);
    const size = `${viewport.width}x${viewport.height}`;
    assert.ok(seen.cell >= 6.5, `${size}: a cell of ${seen.cell} px`);
    assert.ok(seen.font >= smallestFont, `${size}: a font of ${seen.font} px`);
    assert.deepEqual(seen.wrapped, [], size);
    assert.equal(seen.sideways, false, size);
    assert.equal(seen.promptInView, true, size);
    assert.equal(seen.centred, true, size);
    assert.match((await transcriptLines(page)).at(-1), /^Command\? $/, size);
    await shoot(page, shot);
    if (viewport.isLandscape) {
      // A soft keyboard takes the lower half of the screen: the prompt climbs above it.
      await page.setViewport({ ...viewport, height: 190 });
      await page.waitForFunction(() => {
        const lines = document.querySelectorAll('#transcript .line');
        const bottom = window.visualViewport.height;
        return lines[lines.length - 1].getBoundingClientRect().bottom <= bottom
          && document.getElementById('command').getBoundingClientRect().bottom
            <= window.visualViewport.height;
      }).catch(() => assert.fail('the prompt is hidden by the keyboard'));
    }
    await page.close();
  }
});

test('a large screen gives the game a larger font, and the instructions wrap on a phone',
  async () => {
  const large = await started(await openGame(session, { clock: CLOCK,
    viewport: { width: 1920, height: 1080 } }));
  const font = await large.$eval('#transcript',
    (log) => parseFloat(getComputedStyle(log).fontSize));
  assert.ok(font > 20, `a font of ${font} px`);
  const phone = await started(await openGame(session, { clock: CLOCK, viewport: PHONE }));
  await answer(phone, 'y');
  assert.match(await output(phone), /continue ====$/);
  assert.equal(await phone.evaluate(
    () => document.documentElement.scrollWidth <= window.innerWidth), true);
});

test('the field is one a phone keyboard types into plainly, labelled for a screen reader',
  async () => {
    const page = await started(await openGame(session, { clock: CLOCK, viewport: PHONE }));
    const field = await page.$eval('#command', (element) => ({
      tag: element.tagName,
      focused: document.activeElement === element,
      ...Object.fromEntries(['autocapitalize', 'autocorrect', 'spellcheck', 'enterkeyhint',
        'autocomplete'].map((name) => [name, element.getAttribute(name)])),
      label: element.labels[0]?.textContent,
    }));
    assert.deepEqual(field, { tag: 'TEXTAREA', focused: true, autocapitalize: 'off',
      autocorrect: 'off', spellcheck: 'false', enterkeyhint: 'send', autocomplete: 'off',
      label: 'Your command or answer to the game' });
  });

// The events a phone keyboard sends into the field, replayed as the browser would: a
// composition's text changes the field, a cancelled beforeinput changes nothing.
async function replayKeyboard(page, steps) {
  await page.evaluate((events) => {
    const field = document.getElementById('command');
    for (const step of events) {
      const { kind, data = null, value, inputType, key, keyCode = 0, composing = false } = step;
      if (kind === 'composition') {
        field.dispatchEvent(new CompositionEvent(inputType, { data, bubbles: true }));
      } else if (kind === 'key') {
        field.dispatchEvent(new KeyboardEvent('keydown', { key, keyCode, isComposing: composing,
          bubbles: true, cancelable: true }));
      } else {
        const allowed = field.dispatchEvent(new InputEvent('beforeinput', { inputType, data,
          isComposing: composing, bubbles: true,
          cancelable: inputType !== 'insertCompositionText' }));
        if (allowed) {
          field.value = value;
          field.dispatchEvent(new InputEvent('input', { inputType, data, isComposing: composing,
            bubbles: true }));
        }
      }
    }
  }, steps);
}

const compose = (word) => [
  { kind: 'composition', inputType: 'compositionstart', data: '' },
  ...[...word].flatMap((_, index) => [
    { kind: 'composition', inputType: 'compositionupdate', data: word.slice(0, index + 1) },
    { kind: 'input', inputType: 'insertCompositionText', data: word.slice(0, index + 1),
      value: word.slice(0, index + 1), composing: true }]),
  { kind: 'composition', inputType: 'compositionend', data: word },
];
const androidEnter = (value) => [
  { kind: 'key', key: 'Unidentified', keyCode: 229 },
  { kind: 'input', inputType: 'insertLineBreak', value: `${value}\n` },
];

test('each line a phone keyboard composes reaches the game once, whatever its events', async () => {
  const cases = [
    { name: 'a word composed, then the keyboard\'s Enter', steps: [...compose('srs'),
      ...androidEnter('srs')], sent: ['srs\n'] },
    { name: 'a composition committed twice over, then words after a space', steps: [
      ...compose('nav'), { kind: 'input', inputType: 'insertText', data: 'nav', value: 'nav' },
      { kind: 'input', inputType: 'insertText', data: ' ', value: 'nav ' },
      ...compose('3').map((step) => ({ ...step, value: step.value && `nav ${step.value}` })),
      ...androidEnter('nav 3')], sent: ['nav 3\n'] },
    { name: 'a word corrected while composed', steps: [...compose('lrz'),
      { kind: 'input', inputType: 'deleteContentBackward', value: 'lr' },
      { kind: 'input', inputType: 'insertText', data: 's', value: 'lrs' },
      { kind: 'key', key: 'Enter', keyCode: 13 }], sent: ['lrs\n'] },
    { name: 'Enter while composing, then its line break', steps: [
      { kind: 'composition', inputType: 'compositionstart', data: '' },
      { kind: 'input', inputType: 'insertCompositionText', data: 'dam', value: 'dam',
        composing: true },
      { kind: 'key', key: 'Enter', keyCode: 13, composing: true },
      { kind: 'composition', inputType: 'compositionend', data: 'dam' },
      { kind: 'input', inputType: 'insertLineBreak', value: 'dam\n' }], sent: ['dam\n'] },
    { name: 'a line end the keyboard put in the text itself', steps: [
      { kind: 'input', inputType: 'insertText', data: 'lrs\n', value: 'lrs\n' }], sent: ['lrs\n'] },
  ];
  for (const { name, steps, sent } of cases) {
    const page = await started(await openGame(session, { clock: CLOCK, viewport: PHONE }));
    await answer(page, 'n');
    await answer(page, '');
    const before = (await output(page)).length;
    await replayKeyboard(page, steps);
    await page.waitForFunction((length, waiting) => window.voidfarer.output().length > length
      && new RegExp(waiting).test(window.voidfarer.output()), {}, before,
    WAITING.source)
      .catch(() => assert.fail(`${name}: the game had no answer`));
    const pieces = (await keptPieces(page)).slice(2);
    assert.deepEqual(pieces, sent, name);
    assert.equal(await page.$eval('#command', (field) => field.value), '', name);
    const echoes = (await transcriptLines(page)).filter((line) => line.startsWith('Command? ')
      && line.length > 'Command? '.length);
    assert.deepEqual(echoes, sent.map((line) => `Command? ${line.trim()}`), name);
    await page.close();
  }
});

test('a real input method\'s composition reaches the game once', async () => {
  const page = await started(await openGame(session, { clock: CLOCK, viewport: PHONE }));
  await answer(page, 'n');
  await answer(page, '');
  const cdp = await page.createCDPSession();
  for (const text of ['s', 'sh', 'she']) {
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length,
      selectionEnd: text.length });
  }
  await cdp.send('Input.insertText', { text: 'she' });
  await cdp.send('Input.insertText', { text: ' 100' });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.voidfarer.output().endsWith('Command? ')
    && window.voidfarer.output().includes('sheilds'));
  const pieces = await keptPieces(page);
  assert.deepEqual(pieces, ['n\n', '\n', 'she 100\n']);
});

const END_KEY = '#touch-keys [data-key="end"]';

test('touch keys give command words, a cleared line and the end of input', async () => {
  const page = await started(await openGame(session, { clock: CLOCK, viewport: PHONE }));
  await answer(page, 'n');
  await answer(page, '');
  await page.tap('#touch-keys [data-word="lrs"]');
  assert.equal(await page.$eval('#command', (field) => field.value), 'lrs ');
  await page.tap('#send');
  await page.waitForFunction(() => window.voidfarer.output().endsWith('Command? ')
    && window.voidfarer.output().includes('Long Range Scan'));
  await page.tap('#touch-keys [data-word="nav"]');
  await page.tap('#touch-keys [data-key="clear"]');
  assert.equal(await page.$eval('#command', (field) => field.value), '');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'command');
  // With a line typed, End sends it without a line end, as Ctrl-D does, and asks nothing.
  await page.tap('#touch-keys [data-word="srs"]');
  await page.tap(END_KEY);
  await page.waitForFunction(() => Object.entries(localStorage).some(([name, game]) => name
    .startsWith('voidfarer.game.') && game.includes('"srs "')));
  assert.equal(await page.$('#end-question'), null);
  assert.equal(await page.$eval('#command', (field) => field.value), '');
  // Ctrl-D, typed on purpose, ends the input at once.
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyD');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => window.voidfarer.ended());
  assert.equal(await output(page), nativeOutput('n\n\nlrs \nsrs '));
});

test('the touch key End asks before it ends the game, and Cancel is at hand', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await started(await openGame(session, { clock: CLOCK, context, viewport: PHONE }));
  const lines = ['n', '', 'she 2000', 'nav 3 0.125', 'srs'];
  for (const line of lines) {
    await answer(page, line);
  }
  const played = await output(page);
  const kept = await keptPieces(page);
  const ask = async () => {
    await page.tap(END_KEY);
    await page.waitForFunction(() => document.querySelector('#end-question[open]') !== null
      || window.voidfarer.ended());
    assert.equal(await page.evaluate(() => window.voidfarer.ended()), false);
    const question = await page.$('#end-question');
    assert.match(await question.evaluate((box) => box.textContent), /^End the game\? /);
    assert.equal(await question.isIntersectingViewport(), true);
  };
  const cancels = [
    ['a tap on Cancel', () => page.tap('#end-question button[value="cancel"]')],
    ['Enter', () => page.keyboard.press('Enter')],
    ['Escape', () => page.keyboard.press('Escape')],
  ];
  for (const [name, cancel] of cancels) {
    await ask();
    assert.equal(await page.evaluate(() => document.activeElement.value), 'cancel', name);
    await cancel();
    await page.waitForFunction(() => document.getElementById('end-question') === null);
    assert.equal(await page.evaluate(() => window.voidfarer.ended()), false, name);
    assert.equal(await output(page), played, name);
    assert.deepEqual(await keptPieces(page), kept, name);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'command', name);
  }
  await answer(page, 'lrs');
  // Confirmed, it ends the game as the end of input ends the console's.
  await ask();
  await page.tap('#end-question button[value="end"]');
  await page.waitForFunction(() => window.voidfarer.ended());
  assert.equal(await output(page), nativeOutput([...lines, 'lrs'].map((line) => `${line}\n`)
    .join('')));
  await context.close();
});

// The accessibility tree's text of each line below a node, in order.
function staticText(node) {
  return node.role === 'StaticText' ? node.name : (node.children ?? []).map(staticText).join('');
}
// The log's lines come in blocks: each block's children are its lines.
const texts = (log) => (log.children ?? []).flatMap((block) => (block.children ?? [])
  .map(staticText));
const findNode = (node, match) => (match(node) ? node
  : (node.children ?? []).map((child) => findNode(child, match)).find(Boolean));

test('a screen reader has every line in a polite log, each new line added once', async () => {
  const page = await started(await openGame(session, { clock: CLOCK }));
  await answer(page, 'n');
  await answer(page, '');
  // The lines already shown stay as they are: only new ones are added, to be announced.
  await page.evaluate(() => {
    window.earlier = [...document.querySelectorAll('#transcript .line')];
    window.changed = [];
    new MutationObserver((records) => {
      for (const record of records) {
        window.changed.push(...[...record.removedNodes].map((node) => node.textContent));
      }
    }).observe(document.getElementById('transcript'), { childList: true, subtree: true });
  });
  await answer(page, 'srs');
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const log = findNode(tree, (node) => node.role === 'log');
  assert.equal(log.name, 'The game');
  const said = texts(log).join('\n');
  for (const line of ['Stardate            3200', 'Condition           *RED*', 'Zorathis  17',
    'Command? srs', 'Command?']) {
    assert.ok(said.includes(line), line);
  }
  assert.ok(said.lastIndexOf('Command?') > said.lastIndexOf('Zorathis  17'));
  const field = findNode(tree, (node) => node.role === 'textbox');
  assert.equal(field.name, 'Your command or answer to the game');
  const kept = await page.evaluate(() => ({
    live: document.getElementById('transcript').getAttribute('aria-live'),
    unchanged: window.earlier.every((line) => line.isConnected),
    removed: window.changed,
  }));
  assert.deepEqual(kept, { live: 'polite', unchanged: true, removed: [] });
});

// The first patrol: shields up, a sector up to dock, repairs, and a torpedo at the Zorathi.
const COMMANDS_BEFORE = ['she 2000', 'srs', 'lrs', 'com 0', 'com 1', 'com 2', 'com 3',
  'nav 3 0.125', 'dam', 'y', 'tor 5', 'com 0'];
const COMMANDS_AFTER = ['srs', 'lrs', 'com 2', 'nav 1 0.125', 'srs'];

test('a game survives a reload and a closed tab, as if nothing had happened', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await started(await openGame(session, { clock: CLOCK, context, viewport: PHONE }));
  const title = await output(page);
  assert.equal(new URL(page.url()).search, `?galaxy=${CLOCK}`);
  await answer(page, 'n');
  await answer(page, '');
  for (const line of COMMANDS_BEFORE) {
    await answer(page, line);
  }
  const screen = await transcriptLines(page);
  await page.reload();
  await page.waitForFunction(() => window.voidfarer.restored());
  // The game is kept, so leaving asks nothing.
  assert.deepEqual(page.dialogs, []);
  assert.deepEqual(await transcriptLines(page), screen);
  assert.match(await page.$eval('#notices', (notices) => notices.textContent),
    /back where you left/);
  await shoot(page, 'restored-game.png');
  // The lines typed before come back with the arrow, across the reload.
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.$eval('#command', (field) => field.value), 'com 0');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.$eval('#command', (field) => field.value), '');
  for (const line of COMMANDS_AFTER) {
    await answer(page, line);
  }
  // Once the player plays on, the word that the game is back has done its work.
  assert.doesNotMatch(await page.$eval('#notices', (notices) => notices.textContent),
    /back where you left/);
  const typed = ['n', '', ...COMMANDS_BEFORE, ...COMMANDS_AFTER].map((line) => `${line}\n`)
    .join('');
  // The console game, given the same lines and then the end of its input, wrote just that first.
  const played = await output(page);
  assert.match(played, /Command\? $/);
  assert.match(played, /Zorathi .*destroyed/i);
  assert.equal(nativeOutput(typed).slice(0, played.length), played);
  await page.close();

  // The plain address, opened again at another second, brings back the game kept.
  const reopened = await openGame(session, { clock: CLOCK + 1000, context });
  await reopened.waitForFunction(() => window.voidfarer.restored());
  assert.equal(await output(reopened), played);
  assert.equal(new URL(reopened.url()).search, `?galaxy=${CLOCK}`);
  // Its end clears the journal: the same address then starts the galaxy afresh.
  await answer(reopened, 'xxx');
  await answer(reopened, '');
  // It goes to the finished games first.
  await reopened.waitForFunction(() => !Object.keys(localStorage)
    .some((name) => name.startsWith('voidfarer.game.')));
  await reopened.reload();
  await started(reopened);
  assert.equal(await output(reopened), title);
  await context.close();
});

test('a kept game that cannot be read is dropped with a word, and a new game is played',
  async () => {
  const cases = ['{"version":1,"clock":', '{"version":1,"clock":5,"pieces":[[0,"x",7]]}', '[]'];
  for (const kept of cases) {
    const context = await session.browser.createBrowserContext();
    const first = await started(await openGame(session, { clock: CLOCK, context }));
    await first.evaluate((text) => localStorage.setItem('voidfarer.journal', text), kept);
    await first.close();
    const page = await started(await openGame(session, { clock: CLOCK, context }));
    assert.match(await page.$eval('#notices', (notices) => notices.textContent),
      /could not be read/, kept);
    await answer(page, 'n');
    assert.match(await output(page), /Press \[Enter\] to continue ====$/, kept);
    await context.close();
  }
});

test('New game and the galaxy link start afresh, while the game stays kept', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await started(await openGame(session, { clock: CLOCK, context, viewport: DESKTOP }));
  const title = await output(page);
  await answer(page, 'n');
  await answer(page, '');
  const opened = new Promise((resolve) => {
    session.browser.once('targetcreated', (target) => resolve(target.page()));
  });
  await page.click('#galaxy-link');
  const shared = await opened;
  await shared.waitForFunction(() => window.voidfarer?.output().endsWith('(y/n): '));
  assert.equal(new URL(shared.url()).search, `?galaxy=${CLOCK}`);
  assert.match(await shared.$eval('#notices', (notices) => notices.textContent),
    new RegExp(`unfinished game in galaxy ${CLOCK} is kept`));
  assert.equal((await keptPieces(page)).length, 2);
  assert.equal(await page.$eval('#galaxy-link', (link) => new URL(link.href).search),
    `?galaxy=${CLOCK}`);
  await shared.close();
  await Promise.all([page.waitForNavigation(), page.click('#new-game')]);
  await started(page);
  assert.equal(await page.evaluate(() => window.voidfarer.restored()), true);
  assert.equal(await output(page), title);
  // The game begun before is kept still, and said to be.
  assert.equal((await keptPieces(page)).length, 2);
  assert.match(await page.$eval('#notices', (notices) => notices.textContent),
    new RegExp(`unfinished game in galaxy ${CLOCK} is kept`));
  await context.close();
});

test('a galaxy the address names wrongly is said so, with the range, and the clock plays',
  async () => {
  for (const value of ['abc', '-5', '1.5', '', '2147483648']) {
    const page = await started(await openGame(session, { clock: CLOCK,
      query: `?galaxy=${value}` }));
    const said = await page.$eval('#notices', (notices) => notices.textContent);
    assert.match(said, new RegExp(`"${value.replace('.', '\\.')}".* from 0 to 2147483647`), value);
    assert.equal(await page.$eval('#galaxy-clock', (clock) => clock.textContent), `${CLOCK}`,
      value);
    assert.equal(new URL(page.url()).search, `?galaxy=${CLOCK}`, value);
    await page.close();
  }
});

test('the keyboard: copying a selection, the game taking the keyboard back, and a game\'s end',
  async () => {
    const page = await started(await openGame(session, { clock: CLOCK }));
    await answer(page, 'n');
    await answer(page, '');
    const before = await output(page);
    // A selection in the transcript is copied by Ctrl-C and Ctrl-Shift-C, and nothing is typed.
    for (const shift of [false, true]) {
      await page.evaluate(() => {
        window.copied = null;
        document.addEventListener('copy', () => {
          window.copied = String(window.getSelection());
        }, { once: true });
        const line = [...document.querySelectorAll('#transcript .line')]
          .find((element) => element.textContent.includes('Stardate'));
        window.getSelection().selectAllChildren(line);
        document.getElementById('command').blur();
      });
      assert.equal(await page.$eval('#keyboard-away', (notice) => notice.hidden), false);
      await page.keyboard.down('Control');
      if (shift) {
        await page.keyboard.down('Shift');
      }
      await page.keyboard.press('KeyC');
      await page.keyboard.up('Shift');
      await page.keyboard.up('Control');
      assert.match(await page.evaluate(() => window.copied), /Stardate/);
    }
    // A click on the page, not on a selection, gives the game the keyboard back.
    await page.evaluate(() => window.getSelection().removeAllRanges());
    await page.click('#transcript');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'command');
    assert.equal(await page.$eval('#keyboard-away', (notice) => notice.hidden), true);
    assert.equal(await output(page), before);
    await answer(page, 'srs');
    const answered = (await output(page)).slice(before.length);
    assert.match(answered, /Stardate/);
    assert.doesNotMatch(answered, /Bad command/);

    // Ctrl-U clears the line; after the end, Tab reaches New game, and Enter starts one.
    await page.type('#command', 'nav 1');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyU');
    await page.keyboard.up('Control');
    assert.equal(await page.$eval('#command', (field) => field.value), '');
    await answer(page, 'xxx');
    await answer(page, '');
    assert.equal(await page.evaluate(() => window.voidfarer.ended()), true);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'New game');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    await started(page);
    assert.equal(await page.evaluate(() => window.voidfarer.ended()), false);
  });

test('colour marks the map, and the plain mode takes it away; the bytes stay', async () => {
  const page = await started(await openGame(session, { clock: CLOCK }));
  await answer(page, 'n');
  await answer(page, '');
  const colours = () => page.evaluate(() => Object.fromEntries(
    ['ship', 'enemy', 'base', 'star', 'red', 'typed'].map((kind) => [kind,
      getComputedStyle(document.querySelector(kind === 'typed' ? '.typed' : `.mark-${kind}`))
        .color])
      .concat([['text', getComputedStyle(document.getElementById('transcript')).color]])));
  await answer(page, 'srs');
  const coloured = await colours();
  assert.equal(new Set(['ship', 'enemy', 'base', 'star', 'red', 'text']
    .map((kind) => coloured[kind])).size, 6);
  const before = await output(page);
  await page.click('#plain');
  const plain = await colours();
  for (const kind of ['ship', 'enemy', 'base', 'star', 'red']) {
    assert.equal(plain[kind], plain.text, kind);
  }
  assert.equal(await output(page), before);
  await page.reload();
  assert.equal(await page.$eval('#plain', (box) => box.checked), true);
});

test('the page names its instructions, commands, icon and manifest, and can be installed',
  async () => {
    const page = await started(await openGame(session, { clock: CLOCK }));
    const found = await page.evaluate(async () => {
      const manifestLink = document.querySelector('link[rel=manifest]');
      const manifest = await (await fetch(manifestLink.href)).json();
      const icon = await fetch(document.querySelector('link[rel=icon]').href);
      const instructions = document.querySelector('a[href="instructions.html"]');
      return {
        manifest: { name: manifest.name, theme: manifest.theme_color,
          icons: manifest.icons.map(({ type }) => type) },
        icon: [icon.status, icon.headers.get('content-type')],
        instructions: await (await fetch(instructions.href.replace(/html$/, 'txt'))).text(),
        commands: [...document.querySelectorAll('#commands dt')].map((term) => term.textContent),
      };
    });
    assert.deepEqual(found.manifest, { name: 'Voidfarer', theme: '#101418',
      icons: ['image/svg+xml', 'image/svg+xml'] });
    assert.deepEqual(found.icon, [200, 'image/svg+xml']);
    assert.equal(found.instructions, readFileSync(join(site, 'instructions.txt'), 'latin1'));
    assert.deepEqual(found.commands,
      ['NAV', 'SRS', 'LRS', 'PHA', 'TOR', 'SHE', 'DAM', 'COM', 'XXX']);
  });

test('opened as a file, the page says to serve it and how', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`file://${join(site, 'index.html')}`);
  const shown = await page.evaluate(() => ({
    warning: document.getElementById('served-as-file').hidden ? null
      : document.getElementById('served-as-file').textContent,
    galaxy: document.getElementById('galaxy').hidden,
  }));
  assert.match(shown.warning, /served over HTTP.*python3 -m http\.server/s);
  assert.equal(shown.galaxy, true);
  await context.close();
});

// The server itself stops: a browser's offline switch leaves the worker's own fetch its network.
test('once visited, the page loads and plays with the server gone', async () => {
  const { server, address } = await serveSite(site);
  const context = await session.browser.createBrowserContext();
  let stopped = false;
  try {
    const page = await started(await openGame(session, { clock: CLOCK, context, address }));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await server.close();
    stopped = true;
    const refused = await new Promise((resolve) => {
      const socket = connect(Number(new URL(address).port), '127.0.0.1');
      socket.once('connect', () => {
        socket.destroy();
        resolve(null);
      });
      socket.once('error', (error) => resolve(error.code));
    });
    assert.equal(refused, 'ECONNREFUSED');
    // The reload asks for the page with its galaxy in the query, as a player's reload does.
    assert.equal(new URL(page.url()).search, `?galaxy=${CLOCK}`);
    await page.reload();
    await started(page);
    await answer(page, 'n');
    await answer(page, '');
    assert.match(await output(page), /Command\? $/);
  } finally {
    await context.close();
    if (!stopped) {
      await server.close();
    }
  }
});

test('a first visit asks for each file once, and for the page once more, past the HTTP cache, '
  + 'for the service worker', async () => {
  const listed = JSON.parse(readFileSync(join(site, 'files.json'), 'utf8'));
  // The worker keeps index.html as the page's own address, and files.json is for tools.
  const expected = ['/', '/', ...Object.values(listed).filter((name) => name !== 'index.html')
    .map((name) => `/${name}`)].sort();
  const { server, address, asked } = await serveSite(site, { gzip: true });
  const context = await session.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(address);
    await started(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The server tells of each request once it has answered it, a moment later.
    while (asked.length < expected.length) {
      await new Promise((resolve) => {
        setTimeout(resolve, 10);
      });
    }
    assert.deepEqual([...asked].sort(), expected);
  } finally {
    await context.close();
    server.close();
  }
});

// A phone on a metered network downloads all of it once, for the service worker.
const SITE_LIMIT = 160 * 1024;
test('the site is the files it lists, each with its gzipped copy beside it, and within '
  + `${SITE_LIMIT / 1024} KB gzipped`, () => {
  const files = readdirSync(site).filter((name) => !name.endsWith('.gz'));
  const listed = JSON.parse(readFileSync(join(site, 'files.json'), 'utf8'));
  assert.deepEqual(files.sort(), [...Object.values(listed), 'files.json'].sort());
  assert.match(listed['voidfarer.wasm'], /^voidfarer\.[0-9a-f]{8}\.wasm$/);
  let weight = 0;
  for (const name of files) {
    const gzipped = readFileSync(join(site, `${name}.gz`));
    assert.deepEqual(gunzipSync(gzipped), readFileSync(join(site, name)), name);
    weight += gzipped.length;
  }
  assert.ok(weight <= SITE_LIMIT, `the site is ${weight} bytes gzipped`);
});
