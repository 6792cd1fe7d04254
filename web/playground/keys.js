// The keys a learner types into the playground: whole numbers that fit the
// library's int, separated by spaces or commas.
import { quoted } from '../page/address.js';
import { say } from '../page/words.js';

export const INT_MIN = -2147483648;
export const INT_MAX = 2147483647;

// {keys} for the keys in `text`, in order, or {error} saying why not.
export function parseKeys(text) {
  const keys = [];
  for (const token of text.split(/[\s,]+/).filter((t) => t !== '')) {
    if (!/^[+-]?\d+$/.test(token)) {
      return { error: say('keys.not-number', { token: quoted(token) }) };
    }
    const key = Number(token);
    if (key < INT_MIN || key > INT_MAX) {
      return { error: say('keys.range', { token: quoted(token), min: INT_MIN, max: INT_MAX }) };
    }
    keys.push(key);
  }
  return { keys };
}
