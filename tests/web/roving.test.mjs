// The keyboard in a drawn tree: where each arrow key moves the focus, and
// which node is the one tab stop.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arrowTarget, tabStop } from '../../web/page/roving.js';

// A drawing of      4
//                 2     6
//               1   3     7      (5, 6's left child, is not drawn)
const places = new Map([
  [4, { x: 40, y: 0, parent: -1, children: [2, 6] }],
  [2, { x: 20, y: 1, parent: 4, children: [1, 3] }],
  [6, { x: 60, y: 1, parent: 4, children: [5, 7] }],
  [1, { x: 10, y: 2, parent: 2, children: [null, null] }],
  [3, { x: 30, y: 2, parent: 2, children: [null, null] }],
  [7, { x: 70, y: 2, parent: 6, children: [null, null] }],
]);

test('the arrows move up to the parent, down to the first child drawn, across a level to the nearest', () => {
  const cases = [
    ['ArrowUp', 3, 2], ['ArrowUp', 4, null],
    ['ArrowDown', 4, 2], ['ArrowDown', 6, 7], ['ArrowDown', 1, null],
    ['ArrowRight', 3, 7], ['ArrowRight', 1, 3], ['ArrowRight', 7, null], ['ArrowRight', 4, null],
    ['ArrowLeft', 7, 3], ['ArrowLeft', 6, 2], ['ArrowLeft', 1, null],
    ['Enter', 4, null], ['ArrowUp', 5, null],
  ];
  for (const [key, from, to] of cases) assert.equal(arrowTarget(key, from, places), to, `${key} from ${from}`);
});

test('the tab stop: the first preferred node drawn, else the first drawn', () => {
  const drawn = new Set([4, 2, 6]);
  const cases = [
    [[6, 2], 6], [[9, 2], 2], [[null, undefined, 9], 4], [[], 4],
  ];
  for (const [preferred, stop] of cases) assert.equal(tabStop(drawn, preferred), stop, String(preferred));
  assert.equal(tabStop(new Set(), [1]), null);
});
