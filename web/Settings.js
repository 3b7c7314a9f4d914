// The player's settings: light or dark, plain text, and the text size, each kept in the
// browser's storage under a key of its own. A value kept is believed only if it is one the
// setting can take; anything else reads as the setting's default. A choice made holds for the
// visit even where the storage keeps nothing.
//
// index.html reads the theme on its own before the first paint, since this module loads later:
// it accepts what THEMES names, under THEME_KEY (a test holds the two readers together).
import { TEXT_SIZES } from './PageScale.js';

export const THEME_KEY = 'voidfarer.theme';
// The themes the player may choose, and the colour of the browser's own bars in each.
export const THEMES = { dark: '#101418', light: '#fbfbf8' };

// A reader of the texts that name values: { text: value }, its own names only.
const named = (values) => (text) => (Object.hasOwn(values, text) ? values[text] : undefined);
const step = (text) => (/^[0-9]{1,2}$/.test(text) && Number(text) < TEXT_SIZES.length
  ? Number(text) : undefined);

// Each setting: its key, the value a stored text gives (undefined when it gives none), the
// text a value is kept as, and the value when none is kept.
const SETTINGS = {
  theme: { key: THEME_KEY, read: named({ dark: 'dark', light: 'light' }),
    write: (theme) => theme, otherwise: null },
  plain: { key: 'voidfarer.plain', read: named({ 1: true, 0: false }),
    write: (plain) => (plain ? '1' : '0'), otherwise: false },
  textSize: { key: 'voidfarer.text-size', read: step, write: String,
    otherwise: TEXT_SIZES.indexOf(1) },
};

export class Settings {
  #storage;
  // The choices made this visit, which hold whatever the storage keeps.
  #chosen = new Map();

  // storage: the browser's, or null where there is none.
  constructor(storage) {
    this.#storage = storage;
  }

  // theme: 'dark', 'light', or null for the system's; plain: a boolean; textSize: a step of
  // TEXT_SIZES.
  get(name) {
    if (this.#chosen.has(name)) {
      return this.#chosen.get(name);
    }
    const { key, read, otherwise } = SETTINGS[name];
    let text = null;
    try {
      text = this.#storage?.getItem(key) ?? null;
    } catch {
      // Not kept: the default.
    }
    return (typeof text === 'string' ? read(text) : undefined) ?? otherwise;
  }

  set(name, value) {
    const { key, write } = SETTINGS[name];
    this.#chosen.set(name, value);
    try {
      this.#storage?.setItem(key, write(value));
    } catch {
      // Not kept: the choice holds for this visit.
    }
  }
}
