// The button that brings back the latest line, shown over the transcript's lower corner while
// the player has scrolled back, so that it moves nothing as it comes and goes.
export function latestLineButton(button, transcript) {
  const { log } = transcript;
  const place = () => {
    button.style.top = `${log.offsetTop + log.offsetHeight - button.offsetHeight - 8}px`;
    button.style.left = `${log.offsetLeft + log.clientWidth - button.offsetWidth - 8}px`;
  };
  transcript.onAtEnd = (atEnd) => {
    button.hidden = atEnd;
    if (!atEnd) {
      place();
    }
  };
  new ResizeObserver(() => {
    if (!button.hidden) {
      place();
    }
  }).observe(log);
  button.addEventListener('pointerdown', (event) => event.preventDefault());
  button.addEventListener('click', () => transcript.jumpToEnd());
}
