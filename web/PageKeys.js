// The keyboard belongs to the game: a click that is not a selection, a link or a control gives
// it back, a key typed anywhere on the page but in a control goes to it, and the page says when
// the game does not have it, over the page rather than in its flow, so that nothing moves under
// a drag that selects. A selection is copied by Ctrl-C or Ctrl-Shift-C, never typed. The touch
// keys and the send button leave the keyboard where it was, so that a phone's stays up.
const CONTROLS = 'a, button, input, textarea, select, summary, label, details[open] > *';
// Where a key types, it stays; where a space presses a control, so does the space.
const TYPED_INTO = 'textarea, select, [contenteditable], input:not([type="checkbox"])';
const PRESSED = 'a, button, input, summary, label';

const selection = () => String(window.getSelection() ?? '');

// End of input ends the game for good, and its touch key sits beside Clear: on an empty line it
// asks first, with Cancel at hand for Enter and Escape, so that a stray tap loses nothing.
// Ctrl-D, typed on purpose as at a console, never asks.
function askToEnd(end, after) {
  const question = document.createElement('dialog');
  question.id = 'end-question';
  const text = document.createElement('p');
  text.textContent = 'End the game? Your game ends here, as end of input ends it at a console.';
  const answers = document.createElement('form');
  answers.method = 'dialog';
  const choice = (label, value) => {
    const button = document.createElement('button');
    button.textContent = label;
    button.value = value;
    return button;
  };
  const cancel = choice('Cancel', 'cancel');
  const confirm = choice('End the game', 'end');
  cancel.autofocus = true;
  answers.append(cancel, ' ', confirm);
  question.append(text, answers);
  question.addEventListener('close', () => {
    question.remove();
    if (question.returnValue === 'end') {
      end();
    }
    after();
  });
  document.body.append(question);
  // Given back the focus by the dialog itself, the field would take no typing in Chromium; it is
  // given back by the page instead.
  document.activeElement?.blur();
  question.showModal();
  cancel.focus();
}

export function keepKeyboard(line, { away, touchKeys, send, ended, newGame }) {
  const { field } = line;
  const giveBack = () => field.focus({ preventScroll: true });
  field.addEventListener('focus', () => {
    away.hidden = true;
  });
  // Once the game is over, played in another tab, or gone with the game that could not start,
  // the keyboard has nothing to go back to.
  field.addEventListener('blur', () => {
    away.hidden = ended() || field.disabled || field.offsetParent === null;
  });
  document.addEventListener('click', (event) => {
    if (selection() === '' && !event.target.closest(CONTROLS)) {
      giveBack();
    }
  });
  document.addEventListener('keydown', (event) => {
    if (event.defaultPrevented) {
      return;
    }
    const copy = (event.ctrlKey || event.metaKey) && !event.altKey && event.code === 'KeyC';
    if (copy && selection() !== '' && document.activeElement !== field) {
      event.preventDefault();
      document.execCommand('copy');
    } else if (event.key === 'Enter' && ended() && !event.target.closest('a, button, summary')) {
      event.preventDefault();
      newGame();
    } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey
      && !event.target.closest(TYPED_INTO)
      && !(event.key === ' ' && event.target.closest(PRESSED))) {
      giveBack();
    }
  });
  // action() returns false when it has put the keyboard elsewhere itself.
  const press = (button, action) => {
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      if (action() !== false) {
        giveBack();
      }
    });
  };
  for (const key of touchKeys.querySelectorAll('button')) {
    press(key, () => {
      if (key.dataset.word) {
        line.putWord(key.dataset.word);
      } else if (key.dataset.key === 'clear') {
        line.clear();
      } else if (field.value !== '') {
        line.endOfInput();
      } else {
        askToEnd(() => line.endOfInput(), giveBack);
        return false;
      }
      return true;
    });
  }
  press(send, () => line.sendLine());
  // A phone gives the field its keyboard only at a tap.
  away.hidden = document.activeElement === field;
}
