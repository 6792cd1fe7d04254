// The glide's starting places: a subtree that opens out of its fold grows
// from the triangle's place; other new nodes appear where they belong.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Motion, emerging } from '../../web/page/motion.js';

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

// One node gliding from (0, 0) to (100, 40), the view with it.
const START = { x: Float64Array.from([0]), y: Float64Array.from([0]), seen: Uint8Array.from([1]), view: [0, 0, 200, 100] };
const END = { x: Float64Array.from([100]), y: Float64Array.from([40]), view: [100, 0, 200, 100] };

// A glide's frames, with the browser's animation frames played by hand:
// each frame's time and what was painted then, by the Motion of `from` (or
// null) to END over 400 ms.
function glideFrames(from, times) {
  const pending = new Map();
  let next = 1;
  globalThis.requestAnimationFrame = (callback) => {
    pending.set(next, callback);
    return next++;
  };
  globalThis.cancelAnimationFrame = (id) => pending.delete(id);
  const painted = [];
  const motion = new Motion();
  motion.run(from, END, 400, [0], 1, (x, y, view, progress) => painted.push(['at once', x[0], y[0], view[0], progress]));
  for (const time of times) {
    const callbacks = [...pending.values()];
    pending.clear();
    for (const callback of callbacks) {
      const before = painted.length;
      callback(time);
      if (painted.length > before) painted[painted.length - 1][0] = time;
    }
  }
  return { painted, pending: pending.size };
}

test('a glide paints its start at once and runs its time from the frame that shows it', () => {
  const { painted, pending } = glideFrames(START, [1000, 1100, 1200, 1400, 1416]);
  assert.deepEqual(painted, [
    ['at once', 0, 0, 0, 0],         // the step's own paint: the start
    // 1000: the frame that shows it starts the clock and writes nothing
    [1100, 12.5, 5, 12.5, 0.25],     // a quarter of the time, an eighth of the way (eased)
    [1200, 50, 20, 50, 0.5],         // half the time, half the way
    [1400, 100, 40, 100, 1],         // the end, and no frame after it
  ]);
  assert.equal(pending, 0);
});

test('a move without a glide is painted at its end at once and asks for no frame', () => {
  const { painted, pending } = glideFrames(null, [1000]);
  assert.deepEqual(painted, [['at once', 100, 40, 100, 1]]);
  assert.equal(pending, 0);
});

test('a glide stopped before its first frame paints no more', () => {
  const pending = new Map();
  globalThis.requestAnimationFrame = (callback) => pending.set(pending.size + 1, callback).size;
  globalThis.cancelAnimationFrame = (id) => pending.delete(id);
  const motion = new Motion();
  motion.run(START, END, 400, [0], 1, () => {});
  motion.stop();
  assert.equal(pending.size, 0);
});
