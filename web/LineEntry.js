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

const SLICE = 8192;

// Bytes as a string of byte values, a slice at a time: an engine takes only so many arguments in
// one call.
export function byteString(bytes) {
  const slices = [];
  for (let start = 0; start < bytes.length; start += SLICE) {
    slices.push(String.fromCharCode(...bytes.subarray(start, start + SLICE)));
  }
  return slices.join('');
}

// The bytes of a line as the game reads them, as a string of byte values.
export function lineBytes(text) {
  return byteString(encoder.encode(text));
}

// The echo of the bytes of a typed line, its line end kept as one.
export function echoOfBytes(bytes) {
  const text = decoder.decode(Uint8Array.from(bytes, (character) => character.charCodeAt(0)));
  return text.endsWith('\n') ? `${echoOf(text.slice(0, -1))}\n` : echoOf(text);
}
