// The glide's starting places: a subtree that opens out of its fold grows
// from the triangle's place; other new nodes appear where they belong.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { emerging } from '../../web/page/motion.js';

test('nodes opening out of a fold start at its place, other new nodes in their own', () => {
  // 0 at the root; 1 and 2 its children; 3 and 4 under 1; 5 under 3; 6 under 2.
  const parent = [-1, 0, 0, 1, 1, 3, 2];
  // Drawn before: 0, 2, and the fold of 1's subtree at (10, 20); 6 not drawn.
  const from = {
    x: Float64Array.from([50, 10, 90, 0, 0, 0, 0]),
    y: Float64Array.from([0, 20, 20, 0, 0, 0, 0]),
    seen: Uint8Array.from([1, 1, 1, 0, 0, 0, 0]),
    folds: new Set([1]),
  };
  const start = emerging(from, [0, 1, 2, 3, 4, 5, 6], parent);
  // [node, x, y, seen]
  const cases = [
    [0, 50, 0, 1], [1, 10, 20, 1], [2, 90, 20, 1],
    [3, 10, 20, 1], [4, 10, 20, 1], [5, 10, 20, 1],  // out of the fold at 1
    [6, 0, 0, 0],                                     // under 2, drawn whole before: in place
  ];
  for (const [node, x, y, seen] of cases) {
    assert.deepEqual([start.x[node], start.y[node], start.seen[node]], [x, y, seen], `node ${node}`);
  }
  assert.deepEqual([...from.seen], [1, 1, 1, 0, 0, 0, 0], 'the drawing before is left as it was');
});
