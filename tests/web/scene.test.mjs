// The scene of a step: where the cursors stand (on nodes, above the root,
// on the empty link below their parent on the key's side), the key being
// inserted beside current until it is linked, the path down, the node that
// breaks a rule, and tags pinned to the view's edge when out of view.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Replay } from '../../web/page/replay.js';
import { ROW, layOut } from '../../web/page/layout.js';
import { TAG_H } from '../../web/page/camera.js';
import { PINNED_TOP, nodeSizes, pinTag, sceneOf } from '../../web/page/scene.js';
import { recording22710 } from './fixture.mjs';

// The scene of step `index` of insertion `insertion` of 22 7 10 (nodes 0, 1, 2).
function sceneAt(insertion, index, found = null) {
  const replay = new Replay(recording22710);
  const target = replay.starts[insertion] + index;
  replay.goTo(target);
  const sizes = nodeSizes(replay.keys);
  const layout = layOut(replay, sizes.columnWidth);
  return { scene: sceneOf({ replay, entry: replay.steps[target], layout, sizes, found }), layout, sizes };
}

const EPSILON = 1e-6;
const inside = (inner, outer) => inner.left >= outer.left - EPSILON && inner.right <= outer.right + EPSILON &&
  inner.top >= outer.top - EPSILON && inner.bottom <= outer.bottom + EPSILON;
const at = (place) => [place.name, place.where, place.x, place.y];

test('a node is as wide as its longest key needs, with room for its letter', () => {
  // The longest key is the least or the greatest, whichever is written longer.
  const cases = [[[1], 40], [[7, 22, 10], 44], [[-2147483648, 5], 125], [[3, -7, 0], 44], [[-1, 100, 5], 53], [[], 40]];
  for (const [keys, width] of cases) {
    assert.deepEqual(nodeSizes(keys), { nodeWidth: width, columnWidth: width + 12 }, String(keys));
  }
});

test('on the way down, current stands on the empty link on the key\'s side of its parent, the key beside it', () => {
  // Inserting 10: the second pass steps right from 7 onto an empty link.
  const { scene, layout, sizes } = sceneAt(2, 3);
  const [current, parent, grand, great] = scene.places;
  const link = { x: layout.x[1] + sizes.columnWidth / 2, y: layout.y[1] + ROW };
  assert.deepEqual(at(current), ['current', 'empty link', link.x, link.y]);
  assert.equal(current.from, 1);
  assert.deepEqual(at(parent), ['parent', '7', layout.x[1], layout.y[1]]);
  assert.deepEqual(at(grand), ['grand', '22', layout.x[0], layout.y[0]]);
  assert.deepEqual(at(great), ['great', 'above the root', scene.aboveRoot.x, 0]);
  assert.deepEqual(scene.newKey, { key: 10, x: link.x - sizes.columnWidth, y: link.y });
  assert.ok(scene.boxes[0].left <= scene.newKey.x - sizes.nodeWidth / 2, 'the badge is in current\'s box');
  assert.deepEqual([...scene.path].sort(), [0, 1]);
  assert.equal(scene.broken, -1);
  for (const box of scene.boxes) assert.ok(inside(box, scene.bounds), JSON.stringify(box));
});

test('once linked, the new node is drawn as a node: no badge; the red under red is marked', () => {
  const { scene } = sceneAt(2, 6);  // handle basi at 10, red 10 under red 7
  assert.equal(scene.newKey, null);
  assert.equal(scene.places[0].where, '10');
  assert.equal(scene.broken, 1);
  assert.ok(scene.red(2) && scene.red(1) && !scene.red(0));
  assert.deepEqual([...scene.path].sort(), [0, 1, 2]);
});

test('a double rotation\'s step shows the tree it leaves, with the changed nodes and a query\'s answer', () => {
  const { scene, layout } = sceneAt(2, 8, { node: 0, label: 'Maximum()' });
  assert.equal(layout.shown[1], 2, '10 stands between 7 and 22');
  assert.deepEqual([...scene.changed].sort(), [0, 1, 2]);
  assert.deepEqual(scene.found, { node: 0, label: 'Maximum()', x: layout.x[0], y: layout.y[0], path: [] });
  // Two cursors on 10: one tag under the other.
  assert.deepEqual(scene.places.slice(0, 2).map((place) => place.tag.order), [0, 1]);
});

test('a search\'s answer and the nodes it examined are placed, and the camera keeps them first', () => {
  // Search(22) on 10B(7R, 22R): it examined 10, then 22.
  const { scene, layout } = sceneAt(2, 8, { node: 0, label: 'Search(22)', path: [2, 0] });
  assert.deepEqual(scene.found.path, [2, 0].map((node) => ({ node, x: layout.x[node], y: layout.y[node] })));
  const holds = (box, node, above = 0) => box.left < layout.x[node] && layout.x[node] < box.right &&
    box.top < layout.y[node] - above && layout.y[node] < box.bottom;
  assert.ok(holds(scene.boxes[0], 0, 30), 'first the answer, with its label above it');
  assert.ok(holds(scene.boxes[1], 2) && !holds(scene.boxes[1], 0), 'then the node examined before it');
  assert.ok(holds(scene.boxes[2], 2), 'then current\'s place, on 10');
  for (const box of scene.boxes) assert.ok(inside(box, scene.bounds), JSON.stringify(box));
});

test('a tag in view stays; one out of it is pinned to the nearest edge, its arrow towards its cursor', () => {
  const view = [0, 0, 400, 300];
  const width = 60;
  const cases = [
    ['in view', 200, 100, { x: 200, y: 100, pinned: false, arrow: '' }],
    ['to the right', 900, 100, { x: 400 - 4 - (width + 14) / 2, y: 100, pinned: true, arrow: ' \u2192' }],
    ['to the left', -500, 120, { x: 4 + (width + 14) / 2, y: 120, pinned: true, arrow: '\u2190 ' }],
    ['above, under the buttons', 200, -900, { x: 200, y: PINNED_TOP, pinned: true, arrow: '\u2191 ' }],
    ['below', 210, 5000, { x: 210, y: 300 - TAG_H - 4, pinned: true, arrow: ' \u2193' }],
  ];
  for (const [name, x, y, expected] of cases) {
    const got = pinTag(x, y, width, view, 1);
    assert.deepEqual({ x: got.x, y: got.y, pinned: got.pinned, arrow: got.arrow }, expected, name);
    assert.equal(got.width, got.pinned ? width + 14 : width, name);
  }
});
