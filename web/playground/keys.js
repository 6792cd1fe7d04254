// The keys a learner types into the playground: whole numbers that fit the
// library's int, separated by spaces or commas.
import { quoted } from '../page/address.js';

export const INT_MIN = -2147483648;
export const INT_MAX = 2147483647;

// {keys} for the keys in `text`, in order, or {error} saying why not.
export function parseKeys(text) {
  const keys = [];
  for (const token of text.split(/[\s,]+/).filter((t) => t !== '')) {
    if (!/^[+-]?\d+$/.test(token)) {
      return { error: `${quoted(token)} is not a whole number: keys are integers such as 27 or -3.` };
    }
    const key = Number(token);
    if (key < INT_MIN || key > INT_MAX) {
      return { error: `${quoted(token)} is out of range: keys are 32-bit integers, ${INT_MIN} to ${INT_MAX}.` };
    }
    keys.push(key);
  }
  return { keys };
}
