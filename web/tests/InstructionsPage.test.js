import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { instructionsPage } from '../InstructionsPage.js';

const DOC = `      GAME  --  NOTES
  (a note under the title)

THE MAP

A first paragraph
over two lines.

 .  * <V>     Stardate            3200
------
   <V>  the ship       >B<  a base
    .   empty space
You lose when:
  - one thing, told
    over two lines;
  - another.
PAGED ON

  GREEN    all is well.
  *RED*    enemies are here (this
           overrides GREEN).




PAGED ON (CONTINUED)

More prose & "quotes".
`;

const main = (page) => page.slice(page.indexOf('<h1>'), page.indexOf('</main>'));

test('each shape of the text becomes its part of the page', () => {
  assert.equal(main(instructionsPage(DOC)), `<h1>GAME -- NOTES</h1>
<p>(a note under the title)</p>
<p><a href="./">Play the game</a> &middot;
<a href="instructions.txt" download="voidfarer.txt">These instructions as plain text</a></p>
<nav aria-label="Contents"><ul><li><a href="#the-map">THE MAP</a></li>\
<li><a href="#paged-on">PAGED ON</a></li></ul></nav>
<h2 id="the-map">THE MAP</h2>
<p>A first paragraph over two lines.</p>
<pre> .  * &lt;V&gt;     Stardate            3200
------
   &lt;V&gt;  the ship       &gt;B&lt;  a base
    .   empty space</pre>
<p>You lose when:</p>
<ul><li>one thing, told over two lines;</li><li>another.</li></ul>
<h2 id="paged-on">PAGED ON</h2>
<dl><dt>GREEN</dt><dd>all is well.</dd>\
<dt>*RED*</dt><dd>enemies are here (this overrides GREEN).</dd></dl>
<p>More prose &amp; &quot;quotes&quot;.</p>
`);
});

test('the game\'s own instructions lose no word, and no screen is wider than the maps', () => {
  const text = readFileSync(new URL('../../voidfarer.doc', import.meta.url), 'latin1');
  const page = instructionsPage(text);
  const words = (shown) => shown.split(/\s+/).filter((word) => word !== '');
  const shown = main(page).replace(/<nav[^]*?<\/nav>/, '')
    .replace(/<p><a href="\.\/">[^]*?<\/p>/, '')
    .replace(/<[^>]+>/g, ' ').replace(/&lt;/g, '<').replace(/&gt;/g, '>')
    .replace(/&quot;/g, '"').replace(/&amp;/g, '&');
  // A list's dashes are the page's bullets.
  assert.deepEqual(words(shown), words(text.replace(/^.*\(CONTINUED\)$/gm, '')
    .replace(/^( *)- /gm, '$1')));
  for (const screen of page.matchAll(/<pre>([^]*?)<\/pre>/g)) {
    for (const line of screen[1].replace(/&[a-z]+;/g, '_').split('\n')) {
      assert.ok(line.length <= 56, line);
    }
  }
});
