// layOut: each node in the column of its in-order place and the row of its
// depth, with its parent, for trees of every shape and depth.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ROW, layOut } from '../../web/page/layout.js';
import { randomKeys, searchTree } from './fixture.mjs';

// What layOut must give, found recursively from the definition.
function expected(tree, columnWidth) {
  const places = [];
  const visit = (node, depth, parent) => {
    if (node === null) return;
    visit(tree.left[node], depth + 1, node);
    places.push({ node, x: (places.length + 0.5) * columnWidth, y: (depth + 1) * ROW, parent });
    visit(tree.right[node], depth + 1, node);
  };
  visit(tree.root, 0, -1);
  return places;
}

test('the empty tree shows nothing', () => {
  const layout = layOut(searchTree([]), 40);
  assert.deepEqual(layout.shown, []);
  assert.equal(layout.deepest, -1);
});

test('nodes stand in in-order columns and depth rows, under their parents', () => {
  const shapes = [
    ['one node', [5]],
    ['a left chain', [5, 4, 3, 2, 1]],
    ['a right chain', [1, 2, 3, 4, 5]],
    ['a zigzag', [10, 1, 9, 2, 8, 3]],
    ['equal keys', [4, 4, 4, 2, 6]],
    ['300 random keys', randomKeys(300, 1000)],
  ];
  for (const [name, keys] of shapes) {
    const tree = searchTree(keys);
    const layout = layOut(tree, 42);
    const places = expected(tree, 42);
    assert.deepEqual(layout.shown, places.map((p) => p.node), name);
    for (const { node, x, y, parent } of places) {
      assert.deepEqual([layout.x[node], layout.y[node], layout.parent[node]], [x, y, parent], `${name}: node ${node}`);
    }
    assert.equal(layout.deepest, Math.max(...places.map((p) => p.y)) / ROW - 1, name);
  }
});

test('a node off the tree is not shown', () => {
  const tree = searchTree([2, 1, 3]);
  tree.right[0] = null;  // 3 unlinked, as before its insertion
  assert.deepEqual(layOut(tree, 10).shown, [1, 0]);
});

test('a chain of 100,000 nodes is laid out without running out of stack', () => {
  const n = 100000;
  const chain = { keys: new Array(n).fill(0), root: 0, left: new Array(n).fill(null),
    right: Array.from({ length: n }, (_, i) => (i + 1 < n ? i + 1 : null)) };
  const layout = layOut(chain, 1);
  assert.equal(layout.shown.length, n);
  assert.equal(layout.deepest, n - 1);
  assert.equal(layout.x[n - 1], n - 0.5);
});
