// The terminal keeps its 80 columns at any width: on a narrow screen, a phone's, its font shrinks
// until the whole width fits; below the smallest font, the page scrolls sideways.
const LARGEST_FONT = 16;
const SMALLEST_FONT = 6;

export function fitTerminal(terminal, element) {
  const screen = element.querySelector('.xterm-screen');
  const fit = () => {
    const frame = element.parentElement;
    const style = getComputedStyle(frame);
    const available = frame.clientWidth - parseFloat(style.paddingLeft)
      - parseFloat(style.paddingRight);
    // The terminal takes its new width at once; its cells round up, so the width is checked.
    let size = LARGEST_FONT;
    terminal.options.fontSize = size;
    while (size > SMALLEST_FONT && screen.offsetWidth > available) {
      size -= 1;
      terminal.options.fontSize = size;
    }
  };
  fit();
  window.addEventListener('resize', fit);
}
