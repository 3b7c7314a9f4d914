// What the page shows over the transcript, so that it moves nothing as it comes and goes: the
// button that brings back the latest line, over its lower corner while the player has scrolled
// back, and the word that the game does not have the keyboard, over its upper corner, where it
// covers neither the field, nor the touch keys, nor a panel's controls.

// Keeps the element over the transcript's upper or lower right corner whenever it is shown.
export function overTranscript(element, log, edge) {
  const place = () => {
    if (element.hidden) {
      return;
    }
    const top = edge === 'top' ? log.offsetTop + 8
      : log.offsetTop + log.offsetHeight - element.offsetHeight - 8;
    element.style.top = `${top}px`;
    element.style.left = `${log.offsetLeft + log.clientWidth - element.offsetWidth - 8}px`;
  };
  // Shown, the element takes its size, and is placed before it is drawn.
  const watch = new ResizeObserver(place);
  watch.observe(log);
  watch.observe(element);
  return place;
}

export function latestLineButton(button, transcript) {
  const place = overTranscript(button, transcript.log, 'bottom');
  transcript.onAtEnd = (atEnd) => {
    button.hidden = atEnd;
    place();
  };
  button.addEventListener('pointerdown', (event) => event.preventDefault());
  button.addEventListener('click', () => transcript.jumpToEnd());
}
