// The camera's geometry: the drawing's box holds every node and tag, the
// view that follows the cursors keeps current in view at the scale asked,
// and a zoom keeps the point under the pointer where it is.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { NODE_H, TAG_H, drawingBounds, fitScale, followView, placeBox, tagOffsets, wholeView, zoomView }
  from '../../web/page/camera.js';
import { ROW, layOut } from '../../web/page/layout.js';
import { randomKeys, searchTree } from './fixture.mjs';

const NODE_W = 44;
const COLUMN = NODE_W + 12;

const EPSILON = 1e-6;
const inside = (inner, outer) => inner.left >= outer.left - EPSILON && inner.right <= outer.right + EPSILON &&
  inner.top >= outer.top - EPSILON && inner.bottom <= outer.bottom + EPSILON;
const viewBox = ([x, y, w, h]) => ({ left: x, top: y, right: x + w, bottom: y + h });

// The four cursors on nodes of `layout`, or above the root or on the empty
// link when `node` is null.
function places(layout, nodes) {
  const names = ['current', 'parent', 'grand', 'great'];
  return names.map((name, i) => {
    const node = nodes[i];
    if (node !== null) return { name, node, where: String(node), x: layout.x[node], y: layout.y[node] };
    return i === 0 ? { name, node, where: 'empty link', x: layout.x[nodes[1]] + COLUMN / 2, y: layout.y[nodes[1]] + ROW }
      : { name, node, where: 'above the root', x: layout.x[layout.shown[0]], y: 0 };
  });
}

test('tags on one node stack below it; those above the root stand in a row', () => {
  const offsets = tagOffsets([
    { name: 'current', node: 4, where: '4' },
    { name: 'parent', node: 4, where: '4' },
    { name: 'grand', node: null, where: 'above the root' },
    { name: 'great', node: null, where: 'above the root' },
  ]);
  assert.deepEqual(offsets.map((o) => [o.dy, o.order]), [[NODE_H / 2 + 3, 0], [NODE_H / 2 + 3 + TAG_H + 2, 1],
    [-TAG_H / 2, 0], [-TAG_H / 2, 0]]);
  assert.ok(offsets[3].dx - offsets[3].width / 2 > offsets[2].dx + offsets[2].width / 2, 'side by side');
});

test('the drawing holds every node and every tag, at both ends of the tree', () => {
  const keys = randomKeys(60, 1000, 3);
  const layout = layOut(searchTree(keys), COLUMN);
  const first = layout.shown[0];
  const last = layout.shown[layout.shown.length - 1];
  const cases = [
    ['the last column', [last, layout.parent[last], null, null]],
    ['the first column', [first, layout.parent[first], null, null]],
    ['an empty link below the last node', [null, last, layout.parent[last], null]],
    ['all on one node', [last, last, last, last]],
  ];
  for (const [name, nodes] of cases) {
    const at = places(layout, nodes);
    const offsets = tagOffsets(at);
    const boxes = at.map((place, i) => placeBox(place, offsets[i], NODE_W));
    const bounds = drawingBounds(layout, boxes, NODE_W, { x: layout.x[layout.shown[0]], y: 0 });
    for (const node of layout.shown) {
      const box = { left: layout.x[node] - NODE_W / 2, right: layout.x[node] + NODE_W / 2,
        top: layout.y[node] - NODE_H / 2, bottom: layout.y[node] + NODE_H / 2 };
      assert.ok(inside(box, bounds), `${name}: node ${node}`);
    }
    at.forEach((place, i) => assert.ok(inside(boxes[i], bounds), `${name}: ${place.name}`));
  }
});

test('following: the whole tree when it fits, else current in view at the scale asked', () => {
  for (const count of [5, 60, 1000]) {
    const layout = layOut(searchTree(randomKeys(count, 100000, count)), COLUMN);
    const deepest = layout.shown.reduce((a, b) => (layout.y[b] > layout.y[a] ? b : a));
    const at = places(layout, [deepest, layout.parent[deepest], null, null]);
    const offsets = tagOffsets(at);
    const boxes = at.map((place, i) => placeBox(place, offsets[i], NODE_W));
    const bounds = drawingBounds(layout, boxes, NODE_W, { x: layout.x[layout.shown[0]], y: 0 });
    for (const [width, height] of [[700, 540], [380, 380]]) {
      const view = followView(bounds, boxes, 0.85, width, height);
      const scale = width / view[2];
      assert.ok(Math.abs(scale - height / view[3]) < 1e-9, 'the viewport\'s shape');
      if (fitScale(bounds, width, height) >= 0.85) {
        assert.ok(inside(bounds, viewBox(view)), `${count} keys in ${width} px: the whole tree`);
      } else {
        assert.ok(Math.abs(scale - 0.85) < 1e-9, `${count} keys in ${width} px: scale ${scale}`);
        assert.ok(inside(boxes[0], viewBox(view)), `${count} keys in ${width} px: current in view`);
        assert.ok(inside(viewBox(view), bounds), `${count} keys in ${width} px: nothing but the drawing`);
      }
    }
  }
});

test('the whole view holds the drawing, no larger than asked', () => {
  const bounds = { left: -10, top: -40, right: 300, bottom: 200 };
  for (const [width, height, most] of [[700, 540, 1.25], [380, 380, 1.25], [100, 50, 1.25], [700, 540, 10]]) {
    const view = wholeView(bounds, width, height, most);
    assert.ok(inside(bounds, viewBox(view)), `${width}x${height}`);
    assert.ok(width / view[2] <= most + 1e-9);
    assert.ok(Math.abs(Math.min(width / view[2], most) - Math.min(fitScale(bounds, width, height), most)) < 1e-9);
  }
});

test('a zoom keeps the point it is about in place on the screen', () => {
  const view = [100, 50, 400, 300];
  for (const factor of [2, 0.5, 1.1]) {
    const zoomed = zoomView(view, factor, 200, 80);
    assert.equal(zoomed[2], 400 / factor);
    // The point's share of the view's width and height is the same before and after.
    assert.ok(Math.abs((200 - zoomed[0]) / zoomed[2] - (200 - 100) / 400) < 1e-12);
    assert.ok(Math.abs((80 - zoomed[1]) / zoomed[3] - (80 - 50) / 300) < 1e-12);
  }
});
