// The site served with a script of the test's own that the page runs before its own, for a
// browser whose driver cannot run one before a page loads (WebKit's): the page's index.html comes
// with that script first in its head; every other file as it is.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { once } from 'node:events';

const PREPARE = 'voidfarer-test-prepare.js';
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
  '.gz': 'application/gzip',
};

// script is the text run first, set before each page is opened.
export async function servePreparedSite(folder) {
  const site = { script: '', address: null, close: null };
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://host').pathname));
    const name = path === '/' ? 'index.html' : path.slice(1);
    if (name === PREPARE) {
      response.writeHead(200, { 'content-type': TYPES['.js'], 'cache-control': 'no-store' });
      response.end(site.script);
      return;
    }
    try {
      let body = await readFile(join(folder, name));
      if (name === 'index.html') {
        body = body.toString('utf8').replace('<head>', `<head><script src="${PREPARE}"></script>`);
      }
      response.writeHead(200, { 'content-type': TYPES[extname(name)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  site.address = `http://127.0.0.1:${server.address().port}/`;
  site.close = () => {
    server.closeAllConnections();
    server.close();
  };
  return site;
}
