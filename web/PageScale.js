// The transcript's font. What wins, in order:
//   1. the 56 columns of the maps and reports stay whole, at any width;
//   2. within that, the browser's zoom, its default font size and the player's text size win
//      over fitting the game's 80 columns, and wider lines wrap;
//   3. past what lets 56 columns fit, which only the player's text size can ask for, the maps
//      scroll sideways rather than the text shrink.
// A window wide enough gives all 80 columns, as large as fits, up to a large screen's comfort.
// Where that would make the text small, as a zoomed page's narrow width in CSS pixels does, the
// font grows to fit the maps' 56 columns instead. Every size is for a browser font of 16 px and
// scales with the player's.
//
// The page's height follows the visual viewport, so that the prompt stays above a soft keyboard;
// when a keyboard leaves the page short, the page's own lines fold away and the font gives the
// game enough lines to play by.
const WIDE_COLUMNS = 81;
export const MAP_COLUMNS = 56;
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

// The font in px for a width of `available` px, a cell of `cellPerPixel` px for each px of font,
// the browser's font size `base` and the player's text size `scale`.
export function fontSize({ available, cellPerPixel, base = 16, scale = 1 }) {
  const unit = base / 16;
  const fitting = (columns) => available / (cellPerPixel * columns);
  let size = Math.min(LARGEST_FONT * unit, fitting(WIDE_COLUMNS));
  if (size < SMALLEST_WIDE_FONT * unit) {
    size = Math.min(LARGEST_FONT * unit, fitting(MAP_COLUMNS));
  }
  return Math.floor(size * scale * 100) / 100;
}

// Fits the font now and whenever the viewport changes, for the player's text size `scale`;
// returns the fitting, whose scale may change, to fit again.
export function fitPage(frame, transcript, field, scale = 1, root = document.documentElement) {
  const probe = document.createElement('span');
  probe.className = 'cell-probe';
  probe.textContent = 'M'.repeat(100);
  const fitting = { scale, fit: () => {} };
  const setFont = (size, cellPerPixel) => {
    root.style.setProperty('--font-size', `${size}px`);
    root.style.setProperty('--cell-width', `${size * cellPerPixel}px`);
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
    probe.style.fontSize = '100px';
    document.body.append(probe);
    // A cell's width for each pixel of font size, as this browser's monospace font draws it.
    const cellPerPixel = probe.getBoundingClientRect().width / 10000;
    probe.remove();
    const style = getComputedStyle(frame);
    // The transcript's scroll bar, where it takes room, takes it from the columns, and its
    // lines keep a pixel to spare, so that the maps never scroll by one.
    const scrollBar = transcript.offsetWidth - transcript.clientWidth;
    const available = frame.clientWidth - parseFloat(style.paddingLeft)
      - parseFloat(style.paddingRight) - scrollBar - 3;
    const base = parseFloat(getComputedStyle(root).fontSize) || 16;
    let size = fontSize({ available, cellPerPixel, base, scale: fitting.scale });
    setFont(size, cellPerPixel);
    // The game's lines in the height left, measured, the field's own size following the font.
    for (let round = 0; short && round < 3; round += 1) {
      const lineHeight = parseFloat(getComputedStyle(transcript).lineHeight);
      const lines = transcript.clientHeight / lineHeight;
      if (lines >= SHORT_LINES || size <= SHORT_SMALLEST_FONT) {
        break;
      }
      size = Math.max(SHORT_SMALLEST_FONT, Math.floor(size * (lines / SHORT_LINES) * 10) / 10);
      setFont(size, cellPerPixel);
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
