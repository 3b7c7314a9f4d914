// The transcript's font. What wins, in order:
//   1. the 56 columns of the maps and reports stay whole, at any width, as the browser draws them;
//   2. within that, the browser's zoom, its default font size and the player's text size win
//      over fitting the game's 80 columns, and wider lines wrap;
//   3. past what lets 56 columns fit, which only the player's text size can ask for, the maps
//      scroll sideways rather than the text shrink.
// The game pages its text for a terminal of 80 columns by 24 lines: where the window holds that
// at 16 px or more, the font is the largest that does, up to a large screen's comfort. A window
// too narrow for 80 columns at 16 px, as a phone's or a far zoomed page's, fits the maps' 56
// instead. One wide enough but too short for 24 lines, as a page zoomed to 150 %, lets the text
// grow towards the maps' width while a scan and its prompt, 12 lines, stay in view. Every size is
// for a browser font of 16 px and scales with the player's.
//
// The page's height follows the visual viewport, so that the prompt stays above a soft keyboard;
// when a keyboard leaves the page short, the page's own lines fold away and the font gives the
// game enough lines to play by.
const WIDE_COLUMNS = 81;
export const MAP_COLUMNS = 56;
const TERMINAL_LINES = 24;
const SCAN_LINES = 12;
const LARGEST_FONT = 24;
const SMALLEST_WIDE_FONT = 16;
const SHORT_HEIGHT = 300;
const SHORT_LINES = 8.3;
const SHORT_SMALLEST_FONT = 10;
const FOLDED_HEIGHT = 500;
const FOLDED_WIDTH = 600;
export const TEXT_SIZES = [0.8, 0.9, 1, 1.15, 1.3, 1.5, 1.75, 2, 2.5];

// Where the page's own controls would leave the game too little of the height, they fold behind
// its menu: a short window, or a narrow one no taller than a phone upright with its keyboard up.
// A phone on its side with its keyboard down keeps them.
export function folds({ width, height }) {
  return height < SHORT_HEIGHT || (height < FOLDED_HEIGHT && width < FOLDED_WIDTH);
}

const hundredths = (size) => Math.floor(size * 100) / 100;

// The largest size, at most `size`, at which `drawn(size, columns)`, the width the browser
// really draws for a line of `columns` letters, is within `available` px. Some engines draw each
// letter a whole number of pixels wide, up to one more than its share of the size, so widths do
// not follow the size: a size whose share leaves a pixel to spare is measured first, then a few
// halvings find the edge to a tenth of a pixel.
export function drawnFit({ size, columns, available, cellPerPixel, drawn }) {
  if (drawn(size, columns) <= available) {
    return size;
  }
  let fits = hundredths(Math.min(size, (available / columns - 1) / cellPerPixel));
  while (fits > 1 && drawn(fits, columns) > available) {
    fits = hundredths(fits - 1);
  }
  let wide = size;
  while (wide - fits > 0.1) {
    const middle = hundredths((fits + wide) / 2);
    if (drawn(middle, columns) <= available) {
      fits = middle;
    } else {
      wide = middle;
    }
  }
  return fits;
}

// The font in px for a transcript `available` px wide and `height` px high, a cell of
// `cellPerPixel` px and a line of `linePerPixel` px for each px of font, the browser's font
// size `base` and the player's text size `scale`. `drawn(size, columns)` measures a line as the
// browser draws it; without it, lines are as wide as the cell says.
export function fontSize({ available, height, cellPerPixel, linePerPixel = 1.2, base = 16,
  scale = 1, drawn = (size, columns) => size * cellPerPixel * columns }) {
  const unit = base / 16;
  const largest = LARGEST_FONT * unit;
  const fitting = (columns) => available / (cellPerPixel * columns);
  const showing = (lines) => height / (linePerPixel * lines);
  const wide = Math.min(largest, fitting(WIDE_COLUMNS));
  let size = Math.min(largest, fitting(MAP_COLUMNS));
  if (wide >= SMALLEST_WIDE_FONT * unit) {
    const terminal = Math.min(wide, showing(TERMINAL_LINES));
    size = terminal >= SMALLEST_WIDE_FONT * unit ? terminal
      : Math.max(wide, Math.min(size, showing(SCAN_LINES)));
  }
  const columns = size > wide ? MAP_COLUMNS : WIDE_COLUMNS;
  size = drawnFit({ size: hundredths(size), columns, available, cellPerPixel, drawn });
  return hundredths(size * scale);
}

// Fits the font now and whenever the viewport changes, for the player's text size `scale`;
// returns the fitting, whose scale may change, to fit again.
export function fitPage(frame, transcript, field, scale = 1, root = document.documentElement) {
  const probe = document.createElement('span');
  probe.className = 'cell-probe';
  const fitting = { scale, fit: () => {} };
  // The width this browser draws for a line of `columns` letters of its monospace font. The
  // probe goes at once, so that a phone never widens its page to hold it.
  const drawn = (size, columns) => {
    probe.style.fontSize = `${size}px`;
    probe.textContent = 'M'.repeat(columns);
    document.body.append(probe);
    const { width } = probe.getBoundingClientRect();
    probe.remove();
    return width;
  };
  const setFont = (size) => {
    root.style.setProperty('--font-size', `${size}px`);
    root.style.setProperty('--cell-width', `${drawn(size, 100) / 100}px`);
  };
  fitting.fit = () => {
    const viewport = window.visualViewport;
    const height = viewport ? viewport.height : window.innerHeight;
    root.style.setProperty('--viewport-height', `${height}px`);
    root.style.setProperty('--viewport-top', `${viewport ? viewport.offsetTop : 0}px`);
    // Short, with the player typing: a soft keyboard is up.
    const short = height < SHORT_HEIGHT && document.activeElement === field;
    root.classList.toggle('short', short);
    root.classList.toggle('folded', folds({ width: viewport ? viewport.width : window.innerWidth,
      height }));
    const cellPerPixel = drawn(100, 100) / 10000;
    const style = getComputedStyle(frame);
    // The transcript's scroll bar, where it takes room, takes it from the columns, and its
    // lines keep a pixel to spare, so that the maps never scroll by one.
    const scrollBar = transcript.offsetWidth - transcript.clientWidth;
    const available = frame.clientWidth - parseFloat(style.paddingLeft)
      - parseFloat(style.paddingRight) - scrollBar - 3;
    const base = parseFloat(getComputedStyle(root).fontSize) || 16;
    const lines = () => {
      const { lineHeight, fontSize: font } = getComputedStyle(transcript);
      return { linePerPixel: parseFloat(lineHeight) / parseFloat(font),
        shown: transcript.clientHeight / parseFloat(lineHeight) };
    };
    // The transcript's height is what the rest of the page leaves, measured, and the font
    // changes it: the field follows the font, and the page's own lines wrap to its width. The
    // height is measured whole pixels, so a few rounds settle on a size that fits what it makes.
    let size = null;
    for (let round = 0; round < 4; round += 1) {
      const next = fontSize({ available, height: transcript.clientHeight, cellPerPixel,
        linePerPixel: lines().linePerPixel, base, scale: fitting.scale, drawn });
      if (next === size) {
        break;
      }
      size = next;
      setFont(size);
    }
    // The game's lines in the height left, measured, the field's own size following the font.
    for (let round = 0; short && round < 3; round += 1) {
      const { shown } = lines();
      if (shown >= SHORT_LINES || size <= SHORT_SMALLEST_FONT) {
        break;
      }
      size = Math.max(SHORT_SMALLEST_FONT, Math.floor(size * (shown / SHORT_LINES) * 10) / 10);
      setFont(size);
    }
  };
  fitting.fit();
  window.addEventListener('resize', fitting.fit);
  window.visualViewport?.addEventListener('resize', fitting.fit);
  window.visualViewport?.addEventListener('scroll', fitting.fit);
  field.addEventListener('focus', fitting.fit);
  field.addEventListener('blur', fitting.fit);
  return fitting;
}
