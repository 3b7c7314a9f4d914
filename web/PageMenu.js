// Where the page is too short for its own controls beside the game (see folds in PageScale.js),
// they wait behind one button. Opened, the menu holds them over the transcript, down to its last
// line, so that the prompt and the field stay in view; closed, by the button, by Escape or by a
// click elsewhere, it puts them back in their places and gives the keyboard to the game.
export function pageMenu(button, menu, { parts, log, field }) {
  const places = parts.map((part) => [part, part.parentNode, part.nextSibling]);
  const open = () => menu.matches(':popover-open');
  const place = () => {
    const box = log.getBoundingClientRect();
    const line = parseFloat(getComputedStyle(log).lineHeight);
    menu.style.top = `${box.top}px`;
    menu.style.left = `${box.left}px`;
    menu.style.width = `${box.width}px`;
    // A transcript too short to spare more than its last line still leaves the menu two.
    menu.style.maxHeight = `${Math.max(box.height - line - 4, 2 * line)}px`;
  };
  // A press leaves the keyboard where it was: a phone's stays up, and the page does not change
  // its layout under the pointer.
  button.addEventListener('pointerdown', (event) => event.preventDefault());
  new ResizeObserver(() => {
    if (open()) {
      place();
    }
  }).observe(log);
  menu.addEventListener('beforetoggle', (event) => {
    const opening = event.newState === 'open';
    button.setAttribute('aria-expanded', String(opening));
    if (opening) {
      menu.append(...parts);
      place();
    } else {
      for (const [part, parent, next] of places) {
        parent.insertBefore(part, next);
      }
    }
  });
  menu.addEventListener('toggle', (event) => {
    if (event.newState === 'closed') {
      field.focus({ preventScroll: true });
    }
  });
}
