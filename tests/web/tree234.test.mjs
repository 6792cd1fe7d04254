// The 2-3-4 reading of a red-black tree: black nodes head 2-3-4 nodes and
// red ones join their nearest black ancestor's, keys in order; a rotation
// keeps every 2-3-4 node's keys, in both halves of a double rotation;
// folding a large tree keeps the way to the cursors and counts every key
// once; the layout never overlaps; the figures and the words of a step.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { group234, layOut234, misdrawn, shownTree, stepIn234, treeFigures } from '../../web/page/tree234.js';
import { Replay } from '../../web/page/replay.js';
import { unfolded } from '../../web/page/fold.js';
import { randomKeys, recording22710, recording321, searchTree } from './fixture.mjs';

const R = 1;
const B = 0;

// A tree from [node, color, left, right] rows; the first row is the root.
function treeOf(rows) {
  const n = Math.max(...rows.map(([node]) => node)) + 1;
  const tree = { root: rows[0][0], color: new Int8Array(n), left: new Array(n).fill(null), right: new Array(n).fill(null) };
  for (const [node, color, left, right] of rows) {
    tree.color[node] = color;
    tree.left[node] = left;
    tree.right[node] = right;
  }
  return tree;
}

const groupsOf = (tree, head) => group234(tree, head).groups.map((group) => group.nodes);

test('black nodes head 2-3-4 nodes; red ones join the nearest black ancestor\u2019s, in key order', () => {
  // Node numbers follow key order in these trees, so key order is number order.
  const cases = [
    ['empty', { root: null, color: new Int8Array(0), left: [], right: [] }, null, []],
    ['a black root alone', treeOf([[0, B, null, null]]), null, [[0]]],
    ['a red root is a 2-3-4 node of its own', treeOf([[1, R, 0, 2], [0, B, null, null], [2, B, null, null]]), null,
      [[1], [0], [2]]],
    ['a 4-node: black with two red children', treeOf([[1, B, 0, 2], [0, R, null, null], [2, R, null, null]]), null,
      [[0, 1, 2]]],
    ['a red under a red joins the black above both (after a flip)',
      treeOf([[3, B, 1, 4], [1, R, 0, 2], [0, B, null, null], [2, R, null, null], [4, B, null, null]]), null,
      [[1, 2, 3], [0], [4]]],
    ['children in key order below a 3-node',
      treeOf([[3, B, 1, 5], [1, R, 0, 2], [0, B, null, null], [2, B, null, null], [5, B, 4, 6],
        [4, R, null, null], [6, B, null, null]]), null,
      [[1, 3], [0], [2], [4, 5], [6]]],
  ];
  for (const [name, tree, head, groups] of cases) {
    assert.deepEqual(groupsOf(tree, head), groups, name);
  }
  const tree = treeOf([[3, B, 1, 5], [1, R, 0, 2], [0, B, null, null], [2, B, null, null], [5, B, 4, 6],
    [4, R, null, null], [6, B, null, null]]);
  const { groups, groupOf } = group234(tree);
  assert.deepEqual(groups.map((group) => [group.parent, group.depth, group.children]),
    [[-1, 0, [1, 2, 3]], [0, 1, []], [0, 1, []], [0, 1, [4]], [3, 2, []]]);
  assert.deepEqual(Array.from(groupOf), [1, 0, 2, 0, 3, 3, 4]);
});

test('a double rotation\u2019s first half: the grandparent, colored red for it, still heads its 2-3-4 node', () => {
  // Great 9 (black) over G 6, colored red, with X 5 lifted over P 4, both red.
  const half = treeOf([[9, B, 6, 10], [6, R, 5, 7], [5, R, 4, null], [4, R, null, null], [7, B, null, null],
    [10, B, null, null]]);
  assert.deepEqual(groupsOf(half, 6), [[9], [4, 5, 6], [7], [10]]);
  assert.deepEqual(groupsOf(half, null)[0], [4, 5, 6, 9], 'without the head, three keys spill into great\u2019s node');
  assert.equal(misdrawn(half, group234(half, 6)), 1);
});

// Every step of a recording: the tree at it, the first half of a double
// rotation before its step, and the grandparent that heads in that half.
function* everyStep(recording) {
  const replay = new Replay(recording);
  for (let at = 0; at < replay.steps.length; ++at) {
    const { step } = replay.steps[at];
    if (step.event?.kind === 'double') {
      replay.goToFirstHalf(at);
      yield { replay, at, step, half: true, head: step.event.node };
    }
    replay.goTo(at);
    yield { replay, at, step, half: false, head: null };
  }
}

test('at every step of the recordings each key is in one 2-3-4 node of one to three keys, in order', () => {
  for (const recording of [recording321, recording22710]) {
    for (const { replay, at, head } of everyStep(recording)) {
      const { groups } = group234(replay, head);
      const nodes = groups.flatMap((group) => group.nodes);
      assert.equal(new Set(nodes).size, nodes.length, `step ${at}: a node in two groups`);
      assert.equal(nodes.length, treeFigures(replay).n, `step ${at}: every node grouped`);
      for (const group of groups) {
        assert.ok(group.nodes.length >= 1 && group.nodes.length <= 3, `step ${at}: ${group.nodes}`);
        const keys = group.nodes.map((node) => replay.keys[node]);
        assert.deepEqual(keys, [...keys].sort((a, b) => a - b), `step ${at}: keys in order`);
      }
    }
  }
});

test('a rotation keeps every 2-3-4 node\u2019s keys, before, between and after its halves', () => {
  const sets = (replay, head) => group234(replay, head).groups.map((group) => group.nodes.join(' ')).sort();
  const replay = new Replay(recording22710);
  const at = replay.steps.findIndex((entry) => entry.step.event?.kind === 'double');
  replay.goTo(at - 1);
  const before = sets(replay, null);
  replay.goToFirstHalf(at);
  const between = sets(replay, replay.steps[at].step.event.node);
  replay.goTo(at);
  assert.deepEqual(between, before);
  assert.deepEqual(sets(replay, null), before);
  assert.deepEqual(before, ['1 2 0'], '7 10 22: one 2-3-4 node');
});

test('the words of a step: split, root split, redraw, link, the shape that breaks the rules', () => {
  const name = (node) => `k${node}`;
  const fourNodeSplit = treeOf([[1, R, 0, 2], [0, B, null, null], [2, B, null, null]]);
  const rootSplit = stepIn234({ event: { kind: 'flip', node: 1 } }, fourNodeSplit, group234(fourNodeSplit), null, name, false);
  assert.deepEqual(rootSplit, { said: 'The root splits: the tree grows one level.', marked: 0, misdrawn: -1 });

  const afterFlip = treeOf([[3, B, 1, 4], [1, R, 0, 2], [0, B, null, null], [2, R, null, null], [4, B, null, null]]);
  const split = stepIn234({ event: { kind: 'flip', node: 2 } }, afterFlip, group234(afterFlip), null, name, false);
  assert.equal(split.said, 'Split: the middle key k2 moves up into its parent node. ' +
    'The 2-3-4 node (k1 k2 k3) is drawn in a shape that breaks the rules, same keys.');
  assert.deepEqual([split.marked, split.misdrawn], [0, 0]);

  const redrawn = treeOf([[2, B, 1, 3], [1, R, 0, null], [0, B, null, null], [3, R, null, 4], [4, B, null, null]]);
  const rotation = stepIn234({ event: { kind: 'single', node: 3 } }, redrawn, group234(redrawn), null, name, false);
  assert.deepEqual(rotation, { said: 'Same keys (k1 k2 k3), redrawn.', marked: 0, misdrawn: -1 });

  const linkedIn = treeOf([[1, B, 0, 2], [0, R, null, null], [2, R, null, null]]);
  const link = stepIn234({}, linkedIn, group234(linkedIn), 2, name, false);
  assert.equal(link.said, 'The new key k2 joins the bottom node: 2 \u2192 3 keys.');
  const first = treeOf([[0, B, null, null]]);
  assert.equal(stepIn234({}, first, group234(first), 0, name, false).said, 'The new key k0 is the tree\u2019s one 2-3-4 node.');
  assert.deepEqual(stepIn234({}, linkedIn, group234(linkedIn), null, name, false), { said: '', marked: -1, misdrawn: -1 });
});

// A plain search tree colored black throughout: one 2-3-4 node per key.
function blackTree(keys) {
  const tree = searchTree(keys);
  return { ...tree, color: new Int8Array(keys.length) };
}

// A plain search tree with the nodes of odd depth red: 2-3-4 nodes of one
// to three keys, of any shape. `parent` maps each node to its parent (-1
// for the root), as the tree's layout gives it.
function stripedTree(keys) {
  const tree = searchTree(keys);
  const color = new Int8Array(keys.length);
  const parent = new Int32Array(keys.length).fill(-1);
  const visit = (node, depth) => {
    color[node] = depth % 2;
    for (const child of [tree.left[node], tree.right[node]]) {
      if (child === null) continue;
      parent[child] = node;
      visit(child, depth + 1);
    }
  };
  visit(tree.root, 0);
  return { tree: { ...tree, color }, parent };
}

// The items under `item` as [drawn groups, folded keys, folds beside folds].
function walkShown(item) {
  if (item.fold !== undefined) return [[], item.fold, 0];
  const seen = [[item.group], 0, 0];
  item.children.forEach((child, i) => {
    const [groups, keys, neighbours] = walkShown(child);
    seen[0].push(...groups);
    seen[1] += keys;
    seen[2] += neighbours + (child.fold !== undefined && item.children[i + 1]?.fold !== undefined ? 1 : 0);
  });
  return seen;
}

test('the 2-3-4 view folds as the tree\u2019s drawing: a 2-3-4 node is drawn when one of its nodes is', () => {
  const keys = randomKeys(300, 100000, 7);
  const { tree, parent } = stripedTree(keys);
  const grouping = group234(tree);
  const deep = keys.indexOf(Math.max(...keys));
  const cases = [
    ['around a deep node', [deep, parent[deep], tree.left[deep], tree.right[deep]].filter((node) => node !== null && node !== -1), false],
    ['two far apart, so the way between them is drawn', [deep, 123], false],
    ['the path from the root opened', [deep], true],
  ];
  for (const [name, working, open] of cases) {
    const part = unfolded(new Set(working), parent, tree.root, open);
    const whole = part.nodes;
    const { top, above } = shownTree(grouping, whole);
    const [drawn, folded, neighbours] = walkShown(top);
    const expected = new Set([...whole].map((node) => grouping.groupOf[node]));
    assert.deepEqual(new Set(drawn), expected, `${name}: the 2-3-4 nodes of the nodes drawn whole`);
    assert.equal(drawn.length, expected.size, `${name}: each once`);
    assert.equal(top.group, grouping.groupOf[part.top], `${name}: the top holds the drawing's top`);
    assert.equal(above, grouping.groups[top.group].depth, `${name}: the 2-3-4 nodes above the top counted`);
    if (open) assert.equal(above, 0, `${name}: from the root`);
    const keysUnder = (g) => grouping.groups[g].nodes.length + grouping.groups[g].children.reduce((sum, c) => sum + keysUnder(c), 0);
    const drawnKeys = drawn.reduce((sum, g) => sum + grouping.groups[g].nodes.length, 0);
    assert.equal(drawnKeys + folded, keysUnder(top.group), `${name}: every key under the top counted once`);
    assert.equal(neighbours, 0, `${name}: neighbouring folds are one`);
  }
  const all = shownTree(grouping, null);
  assert.equal(walkShown(all.top)[0].length, grouping.groups.length, 'a tree drawn whole is drawn whole here too');
  assert.equal(all.above, 0);
  assert.deepEqual(shownTree(group234(blackTree([])), null), { top: null, above: 0 });
});

test('the layout puts parents over their children and no two boxes of a level overlap', () => {
  for (const seed of [1, 2, 3]) {
    const { tree, parent } = stripedTree(randomKeys(60 * seed, 1000, seed));
    const grouping = group234(tree);
    // Whole, and folded about a node.
    for (const whole of [null, unfolded(new Set([seed * 7]), parent, tree.root, false).nodes]) {
      const top = shownTree(grouping, whole).top;
      const { items, width } = layOut234(grouping, top);
      assert.equal(items.filter((item) => item.fold === undefined).length, walkShown(top)[0].length);
      checkLayout(items, width);
    }
  }
  assert.deepEqual(layOut234(group234(blackTree([])), null), { items: [], width: 0, height: 0 });
});

// Every box inside the drawing's width, each parent over its children, no
// two boxes of a level overlapping.
function checkLayout(items, width) {
  const levels = new Map();
  for (const item of items) {
    if (!levels.has(item.y)) levels.set(item.y, []);
    levels.get(item.y).push(item);
    assert.ok(item.x - item.width / 2 >= 0 && item.x + item.width / 2 <= width + 1e-9);
    if (item.children.length > 0) {
      const middle = (item.children[0].x + item.children[item.children.length - 1].x) / 2;
      assert.ok(Math.abs(item.x - middle) < 1e-9, 'over the middle of its children');
    }
  }
  for (const level of levels.values()) {
    level.sort((a, b) => a.x - b.x);
    for (let i = 1; i < level.length; ++i) {
      assert.ok(level[i - 1].x + level[i - 1].width / 2 < level[i].x - level[i].width / 2, 'overlap');
    }
  }
}

test('the figures: n, height, black height and the bound', () => {
  const cases = [
    ['empty', { root: null, color: new Int8Array(0), left: [], right: [] }, [0, 0, 0, 0]],
    ['one', treeOf([[0, B, null, null]]), [1, 1, 1, 2]],
    ['a 4-node', treeOf([[1, B, 0, 2], [0, R, null, null], [2, R, null, null]]), [3, 2, 1, 4]],
    ['red and black levels', treeOf([[3, B, 1, 5], [1, R, 0, 2], [0, B, null, null], [2, B, null, null],
      [5, B, 4, null], [4, R, null, null]]), [6, 3, 2, 2 * Math.log2(7)]],
  ];
  for (const [name, tree, [n, height, blackHeight, bound]] of cases) {
    assert.deepEqual(treeFigures(tree), { n, height, blackHeight, bound }, name);
  }
});
