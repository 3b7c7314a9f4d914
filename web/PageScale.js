// The transcript's font: as large as lets the game's 80 columns fit the width, up to a large
// screen's comfort; on a narrow screen, a phone's, as large as lets the 56 columns of the maps
// and reports fit, the wider lines wrapping. The page's height follows the visual viewport, so
// that the prompt stays above a soft keyboard.
const WIDE_COLUMNS = 81;
const NARROW_COLUMNS = 56;
const LARGEST_FONT = 24;
const NARROW_LARGEST_FONT = 16;
const SMALLEST_WIDE_FONT = 13;

export function fitPage(frame, transcript, root = document.documentElement) {
  const probe = document.createElement('span');
  probe.className = 'cell-probe';
  probe.textContent = 'M'.repeat(100);
  const fit = () => {
    const viewport = window.visualViewport;
    const height = viewport ? viewport.height : window.innerHeight;
    root.style.setProperty('--viewport-height', `${height}px`);
    root.style.setProperty('--viewport-top', `${viewport ? viewport.offsetTop : 0}px`);
    probe.style.fontSize = '100px';
    document.body.append(probe);
    // A cell's width for each pixel of font size, as this browser's monospace font draws it.
    const cellPerPixel = probe.getBoundingClientRect().width / 10000;
    probe.remove();
    const style = getComputedStyle(frame);
    // The transcript's scroll bar, where it takes room, takes it from the columns.
    const scrollBar = transcript.offsetWidth - transcript.clientWidth;
    const available = frame.clientWidth - parseFloat(style.paddingLeft)
      - parseFloat(style.paddingRight) - scrollBar - 2;
    let size = Math.min(LARGEST_FONT, available / (cellPerPixel * WIDE_COLUMNS));
    if (size < SMALLEST_WIDE_FONT) {
      size = Math.min(NARROW_LARGEST_FONT, available / (cellPerPixel * NARROW_COLUMNS));
    }
    size = Math.floor(size * 10) / 10;
    root.style.setProperty('--font-size', `${size}px`);
    root.style.setProperty('--cell-width', `${size * cellPerPixel}px`);
  };
  fit();
  window.addEventListener('resize', fit);
  window.visualViewport?.addEventListener('resize', fit);
  window.visualViewport?.addEventListener('scroll', fit);
}
