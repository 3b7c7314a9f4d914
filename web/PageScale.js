// The terminal keeps its 80 columns at any width: on a narrow screen, a phone's, its font shrinks
// until the whole width fits; below the smallest font, the page scrolls sideways.
const LARGEST_FONT = 16;
const SMALLEST_FONT = 6;

export function fitTerminal(terminal, element) {
  const fullWidth = element.querySelector('.xterm-screen').offsetWidth;
  const fit = () => {
    const available = element.parentElement.clientWidth;
    const size = Math.floor((LARGEST_FONT * available) / fullWidth);
    terminal.options.fontSize = Math.max(SMALLEST_FONT, Math.min(LARGEST_FONT, size));
  };
  fit();
  window.addEventListener('resize', fit);
}
