// The player's own choices of how the page looks, kept as Settings: the text size, and light or
// dark (the system's choice until the player makes one).
import { TEXT_SIZES } from './PageScale.js';
import { THEMES } from './Settings.js';

// The smaller and larger buttons step through the text sizes; each end disables its button.
// fit(scale) fits the page to the kept size at first, and returns the fitting.
export function textSizeControl({ smaller, larger }, settings, fit) {
  let step = settings.get('textSize');
  const fitting = fit(TEXT_SIZES[step]);
  const show = () => {
    fitting.scale = TEXT_SIZES[step];
    fitting.fit();
    smaller.disabled = step === 0;
    larger.disabled = step === TEXT_SIZES.length - 1;
  };
  const change = (by) => {
    step = Math.min(Math.max(step + by, 0), TEXT_SIZES.length - 1);
    settings.set('textSize', step);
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

// The dark box is ticked for the dark theme; untouched, it follows the system's scheme.
export function themeSwitch(box, settings, root = document.documentElement) {
  const system = window.matchMedia('(prefers-color-scheme: dark)');
  const show = () => {
    const theme = settings.get('theme') ?? (system.matches ? 'dark' : 'light');
    box.checked = theme === 'dark';
    root.dataset.theme = theme;
    document.querySelector('meta[name="theme-color"]')?.setAttribute('content',
      THEMES[theme]);
  };
  system.addEventListener('change', show);
  box.addEventListener('change', () => {
    settings.set('theme', box.checked ? 'dark' : 'light');
    show();
  });
  show();
}
