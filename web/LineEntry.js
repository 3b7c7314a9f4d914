// What the player's text field gives the game: its text cut into lines as a console sends them,
// in UTF-8, and each line's echo as a console shows it.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The complete lines in a text, whatever its line ends, and the unfinished rest.
export function splitLines(text) {
  const lines = text.replace(/\r\n?/g, '\n').split('\n');
  const rest = lines.pop();
  return { lines, rest };
}

// A control character echoes as a caret and a letter, as a console shows it.
export function echoOf(text) {
  return text.replace(/[\x00-\x1f\x7f]/g,
    (character) => `^${String.fromCharCode((character.charCodeAt(0) + 0x40) & 0x7f)}`);
}

// Bytes widened to 16 bits read as UTF-16 are the string of those byte values, each a character
// below 256, in one native call, however many there are.
const BYTE_VALUES = new TextDecoder('utf-16le');

// Bytes as a string of byte values.
export function byteString(bytes) {
  const wide = new Uint16Array(bytes.length);
  wide.set(bytes);
  return BYTE_VALUES.decode(wide);
}

// The bytes that a string of byte values holds.
export function bytesOf(text) {
  return Uint8Array.from(text, (character) => character.charCodeAt(0) & 0xff);
}

// The bytes of a line as the game reads them, as a string of byte values.
export function lineBytes(text) {
  return byteString(encoder.encode(text));
}

// The echo of the bytes of a typed line, its line end kept as one.
export function echoOfBytes(bytes) {
  const text = decoder.decode(bytesOf(bytes));
  return text.endsWith('\n') ? `${echoOf(text.slice(0, -1))}\n` : echoOf(text);
}
