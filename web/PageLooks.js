// The player's own choices of how the page looks, each kept in the browser's storage: the text
// size, and light or dark (the system's choice until the player makes one).
import { TEXT_SIZES } from './PageScale.js';

const SIZE_KEY = 'voidfarer.text-size';
const THEME_KEY = 'voidfarer.theme';
const DEFAULT_SIZE = TEXT_SIZES.indexOf(1);

const keep = (storage, key, value) => {
  try {
    storage.setItem(key, value);
  } catch {
    // Not kept: the choice holds for this visit.
  }
};

// The smaller and larger buttons step through the text sizes; each end disables its button.
// fit(scale) fits the page to the kept size at first, and returns the fitting.
export function textSizeControl({ smaller, larger }, storage, fit) {
  const kept = Number(storage.getItem(SIZE_KEY) ?? NaN);
  let step = Number.isInteger(kept) && TEXT_SIZES[kept] !== undefined ? kept : DEFAULT_SIZE;
  const fitting = fit(TEXT_SIZES[step]);
  const show = () => {
    fitting.scale = TEXT_SIZES[step];
    fitting.fit();
    smaller.disabled = step === 0;
    larger.disabled = step === TEXT_SIZES.length - 1;
  };
  const change = (by) => {
    step = Math.min(Math.max(step + by, 0), TEXT_SIZES.length - 1);
    keep(storage, SIZE_KEY, String(step));
    show();
  };
  for (const [button, by] of [[smaller, -1], [larger, 1]]) {
    // A press leaves the keyboard with the game, so that a phone's stays up.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => change(by));
  }
  smaller.disabled = step === 0;
  larger.disabled = step === TEXT_SIZES.length - 1;
}

// The browser's own bars, in each theme's background.
const THEME_COLOURS = { dark: '#101418', light: '#fbfbf8' };

// The dark box is ticked for the dark theme; untouched, it follows the system's scheme.
// The choice holds for the visit even where storage keeps nothing.
export function themeSwitch(box, storage, root = document.documentElement) {
  const system = window.matchMedia('(prefers-color-scheme: dark)');
  let kept = null;
  try {
    kept = storage.getItem(THEME_KEY);
  } catch {
    // Not kept: the system's scheme until the player chooses.
  }
  let chosen = Object.hasOwn(THEME_COLOURS, kept) ? kept : null;
  const show = () => {
    const theme = chosen ?? (system.matches ? 'dark' : 'light');
    box.checked = theme === 'dark';
    root.dataset.theme = theme;
    document.querySelector('meta[name="theme-color"]')?.setAttribute('content',
      THEME_COLOURS[theme]);
  };
  system.addEventListener('change', show);
  box.addEventListener('change', () => {
    chosen = box.checked ? 'dark' : 'light';
    keep(storage, THEME_KEY, chosen);
    show();
  });
  show();
}
