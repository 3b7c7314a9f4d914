// A game typed key by key into the page's line, Backspace corrections included, beside the
// console game typed the same way in tmux at 80 by 24: the same standard output, and the
// transcript's last 24 lines the console's screen. Also the shared galaxy link, a paste and
// words past any buffer.
// Settings: VOIDFARER_SITE (the site folder), VOIDFARER_NATIVE_GAME (the console executable),
// VOIDFARER_SCREENSHOT (where the picture of a game in progress goes).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openGame, testBrowser } from './Browser.js';
import { CLOCK, frozenClock, nativeGame as findNativeGame, nativeOutput } from './NativeGame.js';
import { WAITING } from './PagePlay.js';

const site = process.env.VOIDFARER_SITE;
const nativeGame = findNativeGame();
const screenshot = process.env.VOIDFARER_SCREENSHOT;

const BACKSPACE = { key: 'Backspace' };
// The lines typed, key by key, up to a game in progress, each with the prompt it brings; then
// the lines that end the game.
const IN_PROGRESS = [
  { keys: ['n'], prompt: '====Press [Enter] to continue ====' },
  { keys: [], prompt: 'Command?' },
  { keys: ['s', 'h', 'x', BACKSPACE, 'e', ' ', '2', '0', '0', '0'], prompt: 'Command?' },
  { keys: ['n', 'a', 'v', ' ', '3', ' ', '0', '.', '1', '2', '6', BACKSPACE, '5'],
    prompt: 'Command?' },
  { keys: ['l', 'r', 'x', 'x', BACKSPACE, BACKSPACE, 's'], prompt: 'Command?' },
];
const ENDING = [
  { keys: ['x', 'x', 'x'], prompt: '====Press [Enter] to continue ====' },
  { keys: [], prompt: '' },
];
// How often a condition that only the console's side can tell is looked at again.
const POLL_MS = 20;

// The bytes the game reads from those keys, as the console's line editing gives them.
function typedBytes(lines) {
  return lines.map(({ keys }) => {
    const line = [];
    for (const key of keys) {
      if (key === BACKSPACE) {
        line.pop();
      } else {
        line.push(key);
      }
    }
    return `${line.join('')}\n`;
  }).join('');
}

const sleep = (ms) => new Promise((wake) => {
  setTimeout(wake, ms);
});

// Waits until the game waits for its next line, as told by waiting(), and what the probe reads
// has moved on from what it read before and ends with the prompt.
async function settle(probe, before, prompt, waiting) {
  for (;;) {
    if (await waiting()) {
      const now = await probe();
      if (now !== before && now.trimEnd().endsWith(prompt)) {
        return;
      }
    }
    await sleep(POLL_MS);
  }
}

const screenLines = (text) => text.split('\n').map((line) => line.trimEnd());

class PageGame {
  constructor(page) {
    this.page = page;
  }

  output() {
    return this.page.evaluate(() => window.voidfarer.output());
  }

  // The page's game ends its output with a prompt only when it waits for the player.
  waiting() {
    return this.page.evaluate((prompt) => window.voidfarer.ended()
      || new RegExp(prompt).test(window.voidfarer.output()), WAITING.source);
  }

  // The last 24 lines of the transcript, as a console of 24 rows shows them.
  async screen() {
    const lines = await this.page.evaluate(
      () => [...document.querySelectorAll('#transcript .line')].map((line) => line.textContent));
    return screenLines(lines.slice(-24).join('\n'));
  }

  async typeLines(lines) {
    for (const { keys, prompt } of lines) {
      for (const key of keys) {
        if (key === BACKSPACE) {
          await this.page.keyboard.press('Backspace');
        } else {
          await this.page.keyboard.type(key);
        }
      }
      const before = await this.output();
      await this.page.keyboard.press('Enter');
      await settle(() => this.output(), before, prompt, () => this.waiting());
    }
  }
}

class TmuxGame {
  constructor(command) {
    this.folder = mkdtempSync(join(tmpdir(), 'voidfarer-tmux-'));
    this.socket = join(this.folder, 'socket');
    const settings = join(this.folder, 'tmux.conf');
    writeFileSync(settings, 'set -g status off\nset -g remain-on-exit on\n');
    this.tmux('-f', settings, 'new-session', '-d', '-x', '80', '-y', '24', '-c', this.folder,
      command);
  }

  tmux(...words) {
    return execFileSync('tmux', ['-S', this.socket, ...words], { encoding: 'utf8' });
  }

  screen() {
    return screenLines(this.tmux('capture-pane', '-p').replace(/\n$/, ''));
  }

  // The console game waits for a line once it is blocked reading its standard input, or has
  // ended; tmux then shows all it wrote once the screen ends with the prompt.
  waiting() {
    const [pid, dead] = this.tmux('display', '-p', '#{pane_pid} #{pane_dead}').trim().split(' ');
    if (dead === '1') {
      return true;
    }
    try {
      return readFileSync(`/proc/${pid}/syscall`, 'utf8').startsWith('0 0x0 ');
    } catch {
      return false;
    }
  }

  async typeLines(lines) {
    for (const { keys, prompt } of lines) {
      for (const key of keys) {
        this.tmux('send-keys', ...(key === BACKSPACE ? ['BSpace'] : ['-l', key]));
      }
      const before = this.screen().join('\n');
      this.tmux('send-keys', 'Enter');
      await settle(() => this.screen().join('\n'), before, prompt, () => this.waiting());
    }
  }

  close() {
    spawnSync('tmux', ['-S', this.socket, 'kill-server']);
    rmSync(this.folder, { recursive: true, force: true });
  }
}

const session = testBrowser(site);

test('a game typed key by key plays as on the console, on the screen and in its output', {
  timeout: 120000,
}, async () => {
  const frozen = `env ${Object.entries(frozenClock()).map(([name, value]) => `${name}='${value}'`)
    .join(' ')} '${nativeGame}'`;
  const consoleGame = new TmuxGame(frozen);
  try {
    const page = await openGame(session, { clock: CLOCK });
    await page.setViewport({ width: 900, height: 640 });
    const game = new PageGame(page);
    await settle(() => game.output(), '', '(y/n):', () => game.waiting());
    await settle(() => consoleGame.screen().join('\n'), '', '(y/n):', () => consoleGame.waiting());
    await game.typeLines(IN_PROGRESS);
    await consoleGame.typeLines(IN_PROGRESS);
    assert.deepEqual(await game.screen(), consoleGame.screen());
    if (screenshot) {
      await page.screenshot({ path: screenshot });
    }

    await game.typeLines(ENDING);
    assert.equal(await page.evaluate(() => window.voidfarer.ended()), true);
    const native = nativeOutput(typedBytes([...IN_PROGRESS, ...ENDING]));
    assert.equal(await game.output(), native);
    assert.match(native, /Condition           DOCKED/);
    assert.equal(await page.$eval('#game-over', (element) => element.hidden), false);
  } finally {
    consoleGame.close();
  }
});

test('a galaxy named in the link is the one played, whatever the clock', async () => {
  const named = await openGame(session, { clock: 1700000000, query: `?galaxy=${CLOCK}` });
  const own = await openGame(session, { clock: CLOCK });
  for (const page of [named, own]) {
    await page.waitForFunction(() => window.voidfarer.output().endsWith('(y/n): '));
    await page.evaluate(() => window.voidfarer.send('n\n\n'));
    await page.waitForFunction(() => window.voidfarer.output().endsWith('Command? '));
  }
  assert.equal(await named.evaluate(() => window.voidfarer.output()),
    await own.evaluate(() => window.voidfarer.output()));
  for (const page of [named, own]) {
    assert.equal(await page.$eval('#galaxy-clock', (element) => element.textContent), `${CLOCK}`);
    assert.equal(await page.$eval('#galaxy-link', (element) => element.href),
      `${session.address}?galaxy=${CLOCK}`);
  }
});

test('a pasted megabyte line, NUL and high bytes, and Ctrl-D give what they give the console game',
  async () => {
    const pasted = `${'v'.repeat(1 << 20)}\n\x00\xff\xe9 nav\n`;
    const page = await openGame(session, { clock: CLOCK });
    await page.waitForFunction(() => window.voidfarer.output().endsWith('(y/n): '));
    await page.keyboard.type('n\n\n');
    await page.waitForFunction(() => window.voidfarer.output().endsWith('Command? '));
    await page.evaluate((text) => {
      const clipboard = new DataTransfer();
      clipboard.setData('text/plain', text);
      document.getElementById('command').dispatchEvent(
        new ClipboardEvent('paste', { clipboardData: clipboard, bubbles: true, cancelable: true }));
    }, pasted);
    await page.waitForFunction(() => window.voidfarer.output().endsWith('Course (1-9): '));
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyD');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => window.voidfarer.ended());

    const native = nativeOutput(Buffer.concat([Buffer.from('n\n\n'), Buffer.from(pasted, 'utf8')]));
    assert.equal(await page.evaluate(() => window.voidfarer.output()), native);
  });

test('a word of more megabytes than the page\'s fixed memory plays as on the console', async () => {
  const typed = `n\n\n${'v'.repeat(24 << 20)}\nxxx\n\n`;
  const page = await openGame(session, { clock: CLOCK });
  await page.evaluate((bytes) => {
    window.voidfarer.send(bytes);
    window.voidfarer.close();
  }, typed);
  await page.waitForFunction(() => window.voidfarer.ended(), { timeout: 60000 });
  assert.equal(await page.evaluate(() => window.voidfarer.output()), nativeOutput(typed));
  // More than the browser's storage holds: the player is told that a reload would lose it.
  assert.match(await page.$eval('#notices', (notices) => notices.textContent), /keeps no more/);
});
