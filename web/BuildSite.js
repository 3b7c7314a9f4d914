// Builds the site folder from the page's sources and the game's built files. The page's modules
// become one script, minified; the files a build changes get names made from their contents, so
// that a name never holds two builds and a browser may keep each as long as it likes; the page,
// the service worker, the manifest and the instructions keep their names, for links and for the
// worker to fetch past the HTTP cache. The build is named after all of it, in the page and in the
// worker; files.json lists the site's files, under their sources' names; each file has a gzipped
// copy beside it for the static hosts that serve those; and nothing else is left in the folder.
//   node BuildSite.js SOURCES BUILT SITE
// SOURCES is web/; BUILT holds the game's voidfarer.js and voidfarer.wasm and the instructions'
// instructions.html and instructions.txt.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { rollup } from 'rollup';
import { minify } from 'terser';

const [sources, built, site] = process.argv.slice(2);
const MINIFIED = { module: true, compress: true, mangle: true };
// What the page's script calls its build until the build is named.
const UNNAMED = 'voidfarer-build-unnamed';

const digest = (bytes) => createHash('sha256').update(bytes).digest('hex');
// voidfarer.wasm, of those contents, as voidfarer.3f2a1c9d.wasm.
const contentName = (name, bytes) => name.replace(/(\.[a-z]+)$/, `.${digest(bytes).slice(0, 8)}$1`);
const minified = async (code) => (await minify(code, MINIFIED)).code;

const named = {};
const files = new Map();
const add = (name, bytes) => {
  const served = contentName(name, bytes);
  named[name] = served;
  files.set(served, bytes);
};
for (const name of ['voidfarer.wasm', 'voidfarer.js']) {
  add(name, readFileSync(join(built, name)));
}
for (const name of ['style.css', 'icon.svg', 'icon-maskable.svg']) {
  add(name, readFileSync(join(sources, name)));
}
// Loaded on its own, before the page's script, so that it can tell when that cannot be
// downloaded; the page's script shares it.
add('StartFailure.js', Buffer.from(await minified(readFileSync(join(sources, 'StartFailure.js'),
  'utf8'))));

// The game's script and the start's failures are files of their own, by their new names; the
// build's names are the page's version.js.
const ALONE = ['./voidfarer.js', './StartFailure.js'];
const bundle = await rollup({
  input: join(sources, 'page.js'),
  plugins: [{
    name: 'site',
    resolveId: (id) => {
      if (ALONE.includes(id)) {
        return { id: `./${named[id.slice(2)]}`, external: true };
      }
      return id === './version.js' ? id : null;
    },
    load: (id) => (id === './version.js' ? `export const BUILD = '${UNNAMED}';\n`
      + `export const WASM = '${named['voidfarer.wasm']}';\n` : null),
  }],
});
const { output: [{ code }] } = await bundle.generate({ format: 'es' });
await bundle.close();
const page = await minified(code);

// The files that keep their names, with the others' names in them.
const renamed = (text) => Object.entries(named)
  .reduce((whole, [name, served]) => whole.replaceAll(`"${name}"`, `"${served}"`), text);
const kept = {
  'index.html': renamed(readFileSync(join(sources, 'index.html'), 'utf8')),
  'manifest.json': renamed(readFileSync(join(sources, 'manifest.json'), 'utf8')),
  'instructions.html': renamed(readFileSync(join(built, 'instructions.html'), 'utf8')),
  'instructions.txt': readFileSync(join(built, 'instructions.txt')),
};

// The build's name, after every file's contents but its own.
const whole = [...files.entries(), ['page.js', page], ...Object.entries(kept)]
  .map(([name, bytes]) => `${name} ${digest(bytes)}\n`).sort().join('');
const BUILD = digest(whole).slice(0, 16);
if (!page.includes(UNNAMED)) {
  throw new Error("The page's script no longer holds its build's name");
}
add('page.js', Buffer.from(page.replaceAll(UNNAMED, BUILD)));
kept['index.html'] = kept['index.html'].replace('"page.js"', `"${named['page.js']}"`);

const fill = (template, values) => template.replace(/@([A-Z_]+)@/g, (_, key) => values[key]);
const listed = (names) => names.map((name) => `'${name}'`).join(', ');
const worker = fill(readFileSync(join(sources, 'sw.js.in'), 'utf8'), {
  SITE_VERSION: BUILD,
  SITE_FILES: listed([...files.keys()]),
  SITE_PAGES: listed(['./', ...Object.keys(kept).filter((name) => name !== 'index.html')]),
});
for (const [name, text] of Object.entries({ ...kept, 'sw.js': worker })) {
  named[name] = name;
  files.set(name, Buffer.from(text));
}
files.set('files.json', Buffer.from(`${JSON.stringify(named, null, 1)}\n`));

mkdirSync(site, { recursive: true });
for (const [name, bytes] of files) {
  writeFileSync(join(site, name), bytes);
  writeFileSync(join(site, `${name}.gz`), gzipSync(bytes, { level: 9 }));
}
// A file an earlier build left, one the page no longer has, must not be served or shipped.
for (const name of readdirSync(site)) {
  if (!files.has(name.replace(/\.gz$/, ''))) {
    rmSync(join(site, name), { recursive: true, force: true });
  }
}
