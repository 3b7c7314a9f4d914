// Headless Chromium or Firefox and the site served as a player's static host serves it, for the
// page's tests and its benchmark. The browser is the system's: Chromium found on PATH, or named by
// the CHROMIUM setting; Firefox ESR, or the one named by FIREFOX.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before } from 'node:test';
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
// With gzip, it sends a file's gzipped copy to a browser that accepts one, as a static host does;
// and it tells each path it is asked for.
const SERVER = `import functools, http.server, os, sys, threading
class Site(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if sys.argv[2] == 'gzip' and 'gzip' in self.headers.get('Accept-Encoding', '') \\
                and os.path.isfile(path + '.gz') and not self.path.endswith('.gz'):
            file = open(path + '.gz', 'rb')
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Vary', 'Accept-Encoding')
            self.send_header('Content-Length', str(os.fstat(file.fileno()).st_size))
            self.send_header('Last-Modified', self.date_time_string(os.fstat(file.fileno()).st_mtime))
            self.end_headers()
            return file
        return super().send_head()
    def log_request(self, code='-', size='-'):
        with told:
            print('asked', self.path, flush=True)
told = threading.Lock()
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Site, directory=sys.argv[1]))
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()`;

// The server, its address, and the paths it has been asked for so far, in order; close()
// resolves once the server's process is gone, and its port with it.
export async function serveSite(folder, { gzip = false } = {}) {
  const server = spawn('python3', ['-c', SERVER, folder, gzip ? 'gzip' : 'plain'],
    { stdio: ['pipe', 'pipe', 'ignore'] });
  const exited = new Promise((resolve) => {
    server.once('exit', resolve);
  });
  const asked = [];
  const lines = createInterface({ input: server.stdout });
  const address = await new Promise((resolve, reject) => {
    lines.on('line', (line) => {
      if (/^[0-9]+$/.test(line)) {
        resolve(`http://127.0.0.1:${line}/`);
      } else if (line.startsWith('asked ')) {
        asked.push(line.slice('asked '.length));
      }
    });
    lines.on('close', () => reject(new Error(`Python's http.server could not serve ${folder}`)));
  });
  const close = () => {
    server.stdin.end();
    return exited;
  };
  return { server: { close }, address, asked };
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

export async function openBrowser(site, engine = 'chromium', { gzip = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), `voidfarer-${engine}-`));
  const { server, address, asked } = await serveSite(site, { gzip });
  const browser = await LAUNCH[engine](profile);
  return {
    browser,
    address,
    asked,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One browser for a test file's tests: opened before the first, closed after the last. Its
// fields (browser, address, close) are there once the tests run.
export function testBrowser(site) {
  const session = {};
  before(async () => Object.assign(session, await openBrowser(site)));
  after(async () => session.close?.());
  return session;
}

// A browser context whose pages may write the clipboard and read it back.
export async function clipboardContext(session) {
  const context = await session.browser.createBrowserContext();
  await context.overridePermissions(session.address, ['clipboard-read', 'clipboard-write',
    'clipboard-sanitized-write']);
  return context;
}

// A page that plays on the given clock, in seconds, with the given files in place of its own,
// in a browser context of its own (its own storage) unless it is given one, from the session's
// server or the address given.
export async function openGame(session, { clock, files = {}, query = '', context = null,
  viewport = null, address = session.address }) {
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
  await page.goto(address + query);
  return page;
}

// What a game's page finds before its own scripts run: its clock, in milliseconds, stopped, and
// the files that replace its own.
export function prepareGame(milliseconds, replaced) {
  Date.now = () => milliseconds;
  window.voidfarerFiles = replaced;
}
