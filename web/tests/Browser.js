// Headless Chromium or Firefox and the site served as a player's static host serves it, for the
// page's tests and its benchmark. The browser is the system's: Chromium found on PATH, or named by
// the CHROMIUM setting; Firefox ESR, or the one named by FIREFOX.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

const CANDIDATES = ['chromium', 'chromium-browser', 'google-chrome'];

function findChromium() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const name of CANDIDATES) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // Not this one.
    }
  }
  throw new Error('No Chromium found: install it, or name it with CHROMIUM=/path/to/chromium');
}

// Python's own static server, the one tools/web.sh serves with, on a free port of 127.0.0.1. It
// stops when its standard input closes, so that it never outlives these tests, however they end.
const SERVER = `import functools, http.server, sys, threading
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0),
    functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1]))
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()`;

export async function serveSite(folder) {
  const server = spawn('python3', ['-c', SERVER, folder], { stdio: ['pipe', 'pipe', 'ignore'] });
  for await (const line of createInterface({ input: server.stdout })) {
    if (/^[0-9]+$/.test(line)) {
      return { server: { close: () => server.stdin.end() }, address: `http://127.0.0.1:${line}/` };
    }
  }
  throw new Error(`Python's http.server could not serve ${folder}`);
}

// Firefox is driven over WebDriver BiDi, which has no CDP: what only CDP can do stays Chromium's.
// Either browser is quiet on a closed network, in a fresh profile.
const LAUNCH = {
  chromium(profile) {
    const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`];
    // Chromium refuses to start as root with its sandbox on.
    if (process.getuid?.() === 0) {
      flags.push('--no-sandbox');
    }
    return puppeteer.launch({ executablePath: findChromium(), args: flags, headless: true,
      defaultViewport: null });
  },
  // Puppeteer writes the preferences that keep Firefox quiet into its profile.
  firefox: (profile) => puppeteer.launch({ browser: 'firefox', headless: true,
    defaultViewport: null, userDataDir: profile,
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr' }),
};

export async function openBrowser(site, engine = 'chromium') {
  const profile = mkdtempSync(join(tmpdir(), `voidfarer-${engine}-`));
  const { server, address } = await serveSite(site);
  const browser = await LAUNCH[engine](profile);
  return {
    browser,
    address,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page that plays on the given clock, in seconds, with the given files in place of its own,
// in a browser context of its own (its own storage) unless it is given one.
export async function openGame(session, { clock, files = {}, query = '', context = null,
  viewport = null }) {
  const page = await (context ?? await session.browser.createBrowserContext()).newPage();
  if (viewport) {
    await page.setViewport(viewport);
  }
  // Leaving a game in progress asks first; the tests always leave, and note that they were asked.
  page.dialogs = [];
  page.on('dialog', (dialog) => {
    page.dialogs.push(dialog.type());
    dialog.accept();
  });
  await page.evaluateOnNewDocument(prepareGame, clock * 1000, files);
  await page.goto(session.address + query);
  return page;
}

// What a game's page finds before its own scripts run: its clock, in milliseconds, stopped, and
// the files that replace its own.
export function prepareGame(milliseconds, replaced) {
  Date.now = () => milliseconds;
  window.voidfarerFiles = replaced;
}
