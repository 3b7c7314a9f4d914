// Headless Chromium serving the site, for the page's tests and its benchmark. The browser is the
// system's: found on PATH, or named by the CHROMIUM setting.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveSite } from '../StaticServer.js';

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

// The browser quiet on a closed network, in a fresh profile.
export async function openBrowser(site) {
  const profile = mkdtempSync(join(tmpdir(), 'voidfarer-chromium-'));
  const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) {
    flags.push('--no-sandbox');
  }
  const { server, address } = await serveSite(site);
  const browser = await puppeteer.launch({ executablePath: findChromium(), args: flags,
    headless: true, defaultViewport: null });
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

// A page that plays on the given clock, in seconds, with the given files in place of its own.
export async function openGame(session, { clock, files = {}, query = '' }) {
  const page = await session.browser.newPage();
  await page.evaluateOnNewDocument((milliseconds, replaced) => {
    Date.now = () => milliseconds;
    window.voidfarerFiles = replaced;
  }, clock * 1000, files);
  await page.goto(session.address + query);
  return page;
}
