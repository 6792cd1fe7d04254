// The playground's key box: whole numbers in the library's int range,
// separated by spaces or commas; anything else is refused with the token
// quoted.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parseKeys } from '../../web/playground/keys.js';

test('keys are read in order', () => {
  const cases = [
    ['27', [27]],
    ['5, 3, 8', [5, 3, 8]],
    ['  +6,7\n-3\t,,0  ', [6, 7, -3, 0]],
    ['007', [7]],
    ['-2147483648 2147483647', [-2147483648, 2147483647]],
    ['', []],
    [' , ', []],
  ];
  for (const [text, keys] of cases) {
    assert.deepEqual(parseKeys(text), { keys }, JSON.stringify(text));
  }
});

test('what is not a key is refused, quoting the first such token', () => {
  const notWhole = (token) => `\u201c${token}\u201d is not a whole number: keys are integers such as 27 or -3.`;
  const outOfRange = (token) => `\u201c${token}\u201d is out of range: keys are 32-bit integers, -2147483648 to 2147483647.`;
  const cases = [
    ['1.5', notWhole('1.5')],
    ['3 x 4', notWhole('x')],
    ['1e3', notWhole('1e3')],
    ['0x10', notWhole('0x10')],
    ['--1', notWhole('--1')],
    ['+', notWhole('+')],
    ['\u0661\u0662', notWhole('\u0661\u0662')],
    ['1;2', notWhole('1;2')],
    ['2147483648', outOfRange('2147483648')],
    ['-2147483649', outOfRange('-2147483649')],
    ['5 99999999999999999999', outOfRange('99999999999999999999')],
    ['a'.repeat(41), `\u201c${'a'.repeat(40)}\u2026\u201d is not a whole number: keys are integers such as 27 or -3.`],
  ];
  for (const [text, error] of cases) {
    assert.deepEqual(parseKeys(text), { error }, text);
  }
});
