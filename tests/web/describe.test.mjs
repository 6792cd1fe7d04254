// The tree and its cursors in words, for the drawing's description.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cursorNote, describeTree, treeSize } from '../../web/page/describe.js';
import { searchTree } from './fixture.mjs';

test('a tree is counted by nodes and levels', () => {
  const cases = [
    [[], { nodes: 0, levels: 0 }],
    [[5], { nodes: 1, levels: 1 }],
    [[2, 1, 3], { nodes: 3, levels: 2 }],
    [[1, 2, 3, 4], { nodes: 4, levels: 4 }],          // a path
    [[4, 2, 6, 1, 3, 5, 7, 8], { nodes: 8, levels: 4 }],
  ];
  for (const [keys, size] of cases) assert.deepEqual(treeSize(searchTree(keys)), size, keys.join(' '));
});

test('the description gives the size and where each cursor stands', () => {
  const tree = searchTree([20, 10, 30, 25]);
  const name = (node) => `${tree.keys[node]}`;
  const step = { cursors: { current: 3, parent: 2, grand: 0, great: null }, stale: [] };
  assert.equal(describeTree(tree, step, name),
    '4 keys, 3 levels. current on 25, parent on 30, grand on 20, great above the root.');
  const stale = { cursors: { current: null, parent: 3, grand: 2, great: 2 }, stale: ['great'] };
  assert.equal(describeTree(tree, stale, name),
    '4 keys, 3 levels. current on the empty link, parent on 25, grand on 30, great on 30 (stale).');
  assert.equal(describeTree(searchTree([]), { cursors: {} }, name),
    'The tree is empty. current on the empty link, parent above the root, grand above the root, great above the root.');
});

// 20 at the root, 10 and 30 under it, 25 under 30.
test('a note says why cursors stand out of line, and nothing when they stand in line', () => {
  const tree = searchTree([20, 10, 30, 25]);
  const name = (node) => `${tree.keys[node]}`;
  const step = (current, parent, grand, great, stale = [], half = undefined) =>
    ({ cursors: { current, parent, grand, great }, stale, half });
  const cases = [
    ['in line', step(3, 2, 0, null), ''],
    ['in line, current on an empty link', step(null, 3, 2, 0), ''],
    ['current and parent on one node', step(2, 2, 0, null, ['parent', 'grand']),
      'current and parent both stand on 30: the rotation lifted it to the top of the part it turned.'],
    ['the same in a first half', step(2, 2, 0, null, ['parent'], true),
      'current and parent both stand on 30: the first rotation lifted it over its old parent, and the rotation at grand comes next.'],
    ['grand on parent\'s node', step(3, 2, 2, 0, ['grand']),
      'grand stands on parent\'s node, 30: it lags behind (stale), which is harmless: nothing reads it before it is back in line.'],
    ['great below parent', step(null, 2, 0, 3, ['great']),
      'great stands below grand, as the rotation moved 25 down: it lags behind (stale), which is harmless: nothing reads it before it is back in line.'],
    ['great left by the last insertion', step(0, null, null, 3, ['great']),
      'great still stands on 25, where the last insertion left it, while grand is above the root: the first passes down set it.'],
    ['a stale cursor above the one below it is not surprising', step(3, 2, 0, null, ['grand']), ''],
  ];
  for (const [what, s, note] of cases) assert.equal(cursorNote(tree, s, name), note, what);
});
