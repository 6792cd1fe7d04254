// The folded drawing of a large tree: which nodes a step works on, which
// are drawn whole, what each fold says, and a layout in which every
// subtree keeps its side, nothing overlaps, and the neighbourhood of the
// cursors stays narrow enough for a 400 px screen whatever the tree's size.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { layOut } from '../../web/page/layout.js';
import { COLUMN_GAP, READABLE, drawingBounds, fitScale } from '../../web/page/camera.js';
import { nodeSizes } from '../../web/page/scene.js';
import { FOLD_ROW, foldedLayout, foldsAt, subtreeSize, tidyWhole, unfolded, workingNodes } from '../../web/page/fold.js';
import { randomKeys, searchTree } from './fixture.mjs';

// A search tree of `keys` as a replay holds it, every node black but those in `red`.
function treeOf(keys, red = []) {
  const tree = searchTree(keys);
  tree.color = new Int8Array(keys.length);
  for (const node of red) tree.color[node] = 1;
  return tree;
}

// The nodes from the root down to the node holding `key`.
function pathTo(tree, key) {
  const path = [];
  for (let at = tree.root; at !== null; at = key < tree.keys[at] ? tree.left[at] : tree.right[at]) {
    path.push(at);
    if (tree.keys[at] === key) break;
  }
  return path;
}

const stepAt = (cursors, more = {}) => ({ cursors: { current: null, parent: null, grand: null, great: null, ...cursors },
  changes: [], ...more });

test('the working nodes: current and its children, the ancestors not stale, the nodes changed', () => {
  //        50
  //    30      70
  //  20  40  60  80
  const tree = treeOf([50, 30, 70, 20, 40, 60, 80]);
  const cases = [
    ['on the way down', stepAt({ current: 1, parent: 0 }), [0, 1, 3, 4]],
    ['on an empty link', stepAt({ current: null, parent: 3, grand: 1, great: 0 }), [0, 1, 3]],
    ['a stale ancestor is left out', stepAt({ current: 2, parent: 0, grand: 1 }, { stale: ['grand'] }), [0, 2, 5, 6]],
    ['a changed node counts', stepAt({ current: 6, parent: 2 }, { changes: [{ node: 5 }] }), [2, 5, 6]],
  ];
  for (const [name, step, expected] of cases) {
    assert.deepEqual([...workingNodes(tree, step)].sort((a, b) => a - b), expected, name);
  }
});

test('a fold counts its keys and the black nodes down its leftmost path', () => {
  const tree = treeOf([50, 30, 70, 20, 40, 10], [1, 5]);  // 30 and 10 red
  assert.deepEqual(subtreeSize(tree, 0), { keys: 6, blackHeight: 2 });
  assert.deepEqual(subtreeSize(tree, 1), { keys: 4, blackHeight: 1 });
  assert.deepEqual(subtreeSize(tree, 5), { keys: 1, blackHeight: 0 });
});

test('drawn whole: the paths between the working nodes, from their lowest common ancestor, or from the root when open', () => {
  const tree = treeOf([50, 30, 70, 20, 40, 60, 80, 10, 25]);
  const { parent } = layOut(tree, 40);
  const cases = [
    ['under one node', [3, 7, 8], false, { nodes: [3, 7, 8], top: 3, above: 2 }],
    ['across the root', [7, 6], false, { nodes: [0, 1, 2, 3, 6, 7], top: 0, above: 0 }],
    ['opened', [3, 7], true, { nodes: [0, 1, 3, 7], top: 0, above: 0 }],
  ];
  // 25 unlinked, as a new node is before its link.
  const unlinked = treeOf([50, 30, 70, 20, 40, 60, 80, 10, 25]);
  unlinked.right[3] = null;
  cases.push(['a node off the tree is left out', [3, 7, 8], false, { nodes: [3, 7], top: 3, above: 2 }]);
  for (const [name, working, open, expected] of cases) {
    const parents = name.includes('off the tree') ? layOut(unlinked, 40).parent : parent;
    const got = unfolded(new Set(working), parents, tree.root, open);
    assert.deepEqual({ ...got, nodes: [...got.nodes].sort((a, b) => a - b) }, expected, name);
  }
});

// Checks a folded layout of `tree` at `step`: the working nodes drawn,
// every child of a node drawn either drawn or folded (all keys under the
// top accounted for), each child on its own side of its parent, a row
// below it, and no two things on a level closer than their widths.
function checkFolded(tree, step, nodeWidth, open = false, also = [], gap = undefined) {
  const full = layOut(tree, nodeWidth + 12);
  const layout = foldedLayout(tree, step, full.parent, nodeWidth, open, also, gap);
  const shown = new Set(layout.shown);
  for (const node of workingNodes(tree, step)) assert.ok(shown.has(node), `working node ${node} drawn`);
  for (const node of also) assert.ok(shown.has(node), `node ${node} asked for drawn`);
  const folds = new Map(layout.folds.map((fold) => [fold.node, fold]));
  const top = layout.shown.find((node) => !shown.has(layout.parent[node]) || layout.parent[node] === -1);
  let keys = 0;
  const levels = new Map();
  const at = (level, x, what) => {
    if (!levels.has(level)) levels.set(level, []);
    levels.get(level).push({ x, what });
  };
  for (const node of layout.shown) {
    ++keys;
    at(layout.y[node], layout.x[node], `node ${node}`);
    for (const [child, side] of [[tree.left[node], -1], [tree.right[node], 1]]) {
      if (child === null) continue;
      const place = shown.has(child) ? { x: layout.x[child], y: layout.y[child] }
        : { x: folds.get(child).x, y: folds.get(child).y + 15 };
      assert.ok(shown.has(child) || folds.get(child).under === node, `child ${child} of ${node} drawn or folded`);
      assert.ok(Math.sign(place.x - layout.x[node]) === side, `child ${child} on its side of ${node}`);
      assert.equal(place.y, layout.y[node] + FOLD_ROW, `child ${child} a row below ${node}`);
    }
  }
  for (const fold of layout.folds) {
    assert.deepEqual({ keys: fold.keys, blackHeight: fold.blackHeight },
      subtreeSize(tree, fold.node), `fold of ${fold.node}`);
    keys += fold.keys;
    assert.deepEqual([layout.x[fold.node], layout.y[fold.node]], [fold.x, fold.y + 15], `fold ${fold.node} glides at its root`);
    at(fold.y + 15, fold.x, `fold ${fold.node}`);
  }
  assert.equal(keys, subtreeSize(tree, top).keys, 'every key under the top drawn or folded');
  for (const [y, items] of levels) {
    items.sort((a, b) => a.x - b.x);
    for (let i = 1; i < items.length; ++i) {
      assert.ok(items[i].x - items[i - 1].x >= nodeWidth, `${items[i - 1].what} and ${items[i].what} overlap at ${y}`);
    }
  }
  return layout;
}

test('every window of four cursors down a deep path of 10,000 random keys folds to a drawing a 400 px screen shows readable', () => {
  const keys = randomKeys(10000, 1000000, 3);
  const tree = treeOf(keys);
  const { nodeWidth } = nodeSizes(keys);
  const path = pathTo(tree, keys[9999]);
  assert.ok(path.length > 15, `a path of ${path.length} nodes`);
  for (let i = 0; i + 3 < path.length; ++i) {
    const [great, grand, parent, current] = path.slice(i, i + 4);
    const layout = checkFolded(tree, stepAt({ current, parent, grand, great }), nodeWidth);
    const wide = layout.extent.right - layout.extent.left + nodeWidth;
    assert.ok(wide * READABLE <= 380, `cursors from depth ${i}: ${wide} units wide`);
    assert.deepEqual(layout.above, i === 0 ? null : { count: i, x: layout.x[great], y: 0 });
  }
  // Opened, the path from the root is drawn whole too.
  const deep = path.slice(-4);
  const open = checkFolded(tree, stepAt({ current: deep[3], parent: deep[2], grand: deep[1], great: deep[0] }), nodeWidth, true);
  assert.equal(open.above, null);
  for (const node of path) assert.ok(open.shown.includes(node));
  // A query's path elsewhere in the tree is drawn whole beside the cursors.
  const other = pathTo(tree, keys[5000]);
  const both = checkFolded(tree, stepAt({ current: deep[3], parent: deep[2], grand: deep[1], great: deep[0] }),
    nodeWidth, false, other);
  assert.ok(both.shown.length < 200, `${both.shown.length} nodes drawn whole`);
});

test('a small tree is drawn whole, tidily where its columns are too wide; a large one folds, sooner on a small screen', () => {
  // Balanced as a red-black tree is: the keys inserted middle first.
  const middleFirst = (sorted) => (sorted.length === 0 ? []
    : [sorted[sorted.length >> 1], ...middleFirst(sorted.slice(0, sorted.length >> 1)),
      ...middleFirst(sorted.slice((sorted.length >> 1) + 1))]);
  const treeAndLayout = (count) => {
    const keys = middleFirst(randomKeys(count, 100, 2).sort((a, b) => a - b));
    const tree = treeOf(keys);
    const { columnWidth, nodeWidth } = nodeSizes(keys);
    return { tree, layout: layOut(tree, columnWidth), nodeWidth };
  };
  const middle = (tree) => stepAt({ current: tree.root });
  // [keys, width, height, whole in columns, whole tidily]
  const cases = [
    [0, 380, 384, true, null],
    [7, 724, 544, true, null],
    [13, 380, 384, false, true],
    [31, 380, 384, false, false],
    [31, 724, 544, false, true],
    [200, 724, 544, false, false],
  ];
  for (const [count, width, height, columns, tidily] of cases) {
    const { tree, layout, nodeWidth } = treeAndLayout(count);
    const where = `${count} keys in ${width} px`;
    assert.equal(!foldsAt(layout, nodeWidth, width, height), columns, where);
    if (tidily === null) continue;
    const tidy = tidyWhole(tree, middle(tree), layout, nodeWidth, width, height);
    assert.equal(tidy !== null, tidily, where);
    if (!tidy) continue;
    assert.equal(tidy.shown.length, count, `${where}: every node drawn`);
    assert.deepEqual([tidy.folds, tidy.above], [[], null], `${where}: nothing folded`);
    assert.deepEqual(checkFolded(tree, middle(tree), nodeWidth, true, layout.shown, COLUMN_GAP).x, tidy.x, where);
    const bounds = drawingBounds(tidy, [], nodeWidth, { x: tidy.extent.left, y: 0 });
    assert.ok(fitScale(bounds, width, height) >= READABLE, `${where}: nodes at least 24 px high`);
  }
});
