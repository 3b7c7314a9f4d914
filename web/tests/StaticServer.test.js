import { test } from 'node:test';
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { mkdtempSync, mkdirSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveSite } from '../StaticServer.js';

// The raw path, sent as it stands: no client tidies it first.
function get(address, path) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(address);
    request({ hostname, port, path }, (response) => {
      response.resume();
      response.on('end', () => resolve([response.statusCode, response.headers['content-type']]));
    }).on('error', reject).end();
  });
}

test('the folder is served with its types, and nothing outside it', async () => {
  const root = mkdtempSync(join(tmpdir(), 'voidfarer-site-'));
  const site = join(root, 'site');
  mkdirSync(site);
  writeFileSync(join(site, 'index.html'), '<p>page</p>');
  writeFileSync(join(site, 'voidfarer.wasm'), '\0asm');
  writeFileSync(join(root, 'secret.txt'), 'outside');
  const { server, address } = await serveSite(site);
  assert.match(address, /^http:\/\/127\.0\.0\.1:[0-9]+\/$/);
  try {
    const cases = [
      ['/', 200, 'text/html; charset=utf-8'],
      ['/?galaxy=1767225629', 200, 'text/html; charset=utf-8'],
      ['/voidfarer.wasm', 200, 'application/wasm'],
      ['/missing.js', 404, 'text/plain'],
      ['/../secret.txt', 404, 'text/plain'],
      ['/%2e%2e/secret.txt', 404, 'text/plain'],
      ['/%zz', 404, 'text/plain'],
    ];
    for (const [path, status, type] of cases) {
      assert.deepEqual(await get(address, path), [status, type], path);
    }
  } finally {
    server.close();
    rmSync(root, { recursive: true, force: true });
  }
});
