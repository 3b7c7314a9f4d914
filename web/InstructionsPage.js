// The instructions as a web page, made from the text file the game pages: its prose reflows
// to any width, its lists and tables of options become lists, and its maps, diagrams and
// samples of the game's screen stay in monospace, line for line. The text file's layout is
// read by its shapes:
//   a heading        a line of capitals at the left margin ("NAV - WARP ENGINES")
//   prose            lines at the left margin, in paragraphs
//   a list           items that begin "- ", indented or not, their lines following indented
//   options          indented "TERM  text" lines, their text's lines following at its column
//   the rest         indented lines, and those without a small letter: the game's own screen
// A heading that only says a section goes on over a page is dropped, the section joined.
const HEADING = /^[A-Z][A-Z0-9 ,()'/-]*[A-Z)]$/;
const CONTINUED = /\(CONTINUED\)$/;
const LIST_ITEM = /^( *)- (.*)$/;
const OPTION = /^( +)(\S+) {2,}(\S.*)$/;

const escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;')
  .replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const slug = (text) => text.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-|-$/g, '');
const isProse = (line) => /^\S/.test(line) && /[a-z]/.test(line);
const indentOf = (line) => line.length - line.trimStart().length;

// An option's text: small letters, and no columns of its own inside.
function optionAt(line) {
  const found = OPTION.exec(line);
  if (!found || !/[a-z]/.test(found[3]) || / {3}/.test(found[3])) {
    return null;
  }
  return { term: found[2], text: found[3], column: line.length - found[3].length };
}

// The blocks of the text, in order: { kind, ... }.
function blocks(lines) {
  const found = [];
  let index = 0;
  const next = () => lines[index];
  while (index < lines.length) {
    const line = next();
    if (line.trim() === '') {
      index += 1;
    } else if (HEADING.test(line)) {
      if (!CONTINUED.test(line)) {
        found.push({ kind: 'heading', text: line });
      }
      index += 1;
    } else if (LIST_ITEM.test(line)) {
      const items = [];
      while (index < lines.length && LIST_ITEM.test(next())) {
        const [, indent, text] = LIST_ITEM.exec(next());
        const words = [text];
        index += 1;
        while (index < lines.length && next().trim() !== '' && indentOf(next()) > indent.length
          && !LIST_ITEM.test(next())) {
          words.push(next().trim());
          index += 1;
        }
        items.push(words.join(' '));
      }
      found.push({ kind: 'list', items });
    } else if (optionAt(line)) {
      const options = [];
      while (index < lines.length && optionAt(next())) {
        const { term, text, column } = optionAt(next());
        const words = [text];
        index += 1;
        while (index < lines.length && next().trim() !== '' && indentOf(next()) === column) {
          words.push(next().trim());
          index += 1;
        }
        options.push({ term, text: words.join(' ') });
      }
      found.push({ kind: 'options', options });
    } else if (isProse(line)) {
      const words = [];
      while (index < lines.length && isProse(next()) && !HEADING.test(next())) {
        words.push(next().trim());
        index += 1;
      }
      found.push({ kind: 'prose', text: words.join(' ') });
    } else {
      const shown = [];
      // A screen's lines go on to its end, whatever their shapes: a map's key among them.
      while (index < lines.length && next().trim() !== '' && !HEADING.test(next())
        && !isProse(next()) && !LIST_ITEM.test(next())) {
        shown.push(next());
        index += 1;
      }
      const common = Math.min(...shown.map(indentOf));
      found.push({ kind: 'screen', lines: shown.map((text) => text.slice(common)) });
    }
  }
  return found;
}

const STYLE = `
:root{--background:#101418;--text:#d8dde3;--link:#8cc4ff;--rule:#3a4450;color-scheme:dark}
@media (prefers-color-scheme:light){:root:not([data-theme="dark"]){--background:#fbfbf8;
--text:#1b1f24;--link:#0a58b0;--rule:#c8ccd0;color-scheme:light}}
:root[data-theme="light"]{--background:#fbfbf8;--text:#1b1f24;--link:#0a58b0;--rule:#c8ccd0;
color-scheme:light}
body{margin:0;background:var(--background);color:var(--text);
font:1rem/1.5 system-ui,sans-serif}
main{max-width:42rem;margin:0 auto;padding:0.5rem 1rem 2rem}
a{color:var(--link)}
h1{font-size:1.4rem;line-height:1.25}
h2{font-size:1.15rem;margin:1.6rem 0 0.4rem;padding-top:0.6rem;border-top:1px solid var(--rule)}
pre,dt,code{font-family:ui-monospace,"DejaVu Sans Mono","Liberation Mono",Menlo,Consolas,monospace}
pre{font-size:min(0.95rem,calc((100vw - 2.2rem) / 34));line-height:1.25;overflow-x:auto;
margin:0.6rem 0}
dl{display:grid;grid-template-columns:auto 1fr;gap:0.2rem 1rem}
dd{margin:0}
nav ul{columns:14rem;padding-left:1.2rem}
`;

// The player's light or dark, kept by the game's page, before the first paint.
const THEME = 'try{const t=localStorage.getItem(\'voidfarer.theme\');'
  + 'if(t)document.documentElement.dataset.theme=t}catch{}';

// The page for the text of the instructions file.
export function instructionsPage(text) {
  const lines = text.replace(/\r\n?/g, '\n').split('\n').map((line) => line.trimEnd());
  const start = lines.findIndex((line) => line !== '');
  const title = lines[start].trim();
  // The lines under the title, before the first heading, are a note on the whole.
  const first = lines.findIndex((line, index) => index > start && HEADING.test(line));
  const notes = lines.slice(start + 1, first).filter((line) => line !== '')
    .map((line) => `<p>${escaped(line.trim())}</p>`);
  const found = blocks(lines.slice(first));
  const headings = found.filter(({ kind }) => kind === 'heading');
  const body = found.map((block) => {
    switch (block.kind) {
      case 'heading':
        return `<h2 id="${slug(block.text)}">${escaped(block.text)}</h2>`;
      case 'prose':
        return `<p>${escaped(block.text)}</p>`;
      case 'list':
        return `<ul>${block.items.map((item) => `<li>${escaped(item)}</li>`).join('')}</ul>`;
      case 'options':
        return `<dl>${block.options.map(({ term, text: said }) => `<dt>${escaped(term)}</dt>`
          + `<dd>${escaped(said)}</dd>`).join('')}</dl>`;
      default:
        return `<pre>${escaped(block.lines.join('\n'))}</pre>`;
    }
  });
  const shownTitle = escaped(title.replace(/\s+/g, ' '));
  return `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${shownTitle}</title>
<link rel="icon" href="icon.svg" type="image/svg+xml">
<style>${STYLE}</style>
<script>${THEME}</script>
</head>
<body>
<main>
<h1>${shownTitle}</h1>
${notes.join('\n')}
<p><a href="./">Play the game</a> &middot;
<a href="instructions.txt" download="voidfarer.txt">These instructions as plain text</a></p>
<nav aria-label="Contents"><ul>${headings.map((heading) => `<li><a href="#${slug(heading.text)}">`
  + `${escaped(heading.text)}</a></li>`).join('')}</ul></nav>
${body.join('\n')}
</main>
</body>
</html>
`;
}
