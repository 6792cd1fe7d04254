// The tree at a step in words, for those who cannot see the drawing: how
// many keys it holds, how many levels deep it is, and where each cursor
// stands. Pure: no DOM.
import { CURSORS, cursorAt } from './cursors.js';
import { counted, say } from './words.js';

// The number of nodes and of levels of `tree` ({root, left, right}; no node
// is null).
export function treeSize(tree) {
  let nodes = 0;
  let levels = 0;
  let level = tree.root === null ? [] : [tree.root];
  while (level.length > 0) {
    nodes += level.length;
    levels += 1;
    const below = [];
    for (const node of level) {
      if (tree.left[node] !== null) below.push(tree.left[node]);
      if (tree.right[node] !== null) below.push(tree.right[node]);
    }
    level = below;
  }
  return { nodes, levels };
}

// "7 keys, 3 levels. current on 25, parent on 30, grand on 20, great above
// the root." `nameOf` names a node as the step's words do; `size` is the
// tree's treeSize(), when it is known.
export function describeTree(tree, step, nameOf, size = treeSize(tree)) {
  const { nodes, levels } = size;
  const said = nodes === 0 ? say('tree.empty') : `${counted(nodes, 'count.key')}, ${counted(levels, 'count.level')}.`;
  const places = CURSORS.map((name) => {
    const place = cursorAt(step, name, []);
    const where = place.node !== null ? say('describe.on', { name, node: nameOf(place.node) })
      : say(name === 'current' ? 'describe.on-empty-link' : 'describe.above-root', { name });
    return place.stale ? say('describe.stale', { place: where }) : where;
  });
  return `${said} ${places.join(', ')}.`;
}

// Whether `node` lies in the subtree below `top` (not `top` itself).
function isBelow(tree, node, top) {
  const stack = [tree.left[top], tree.right[top]];
  while (stack.length > 0) {
    const at = stack.pop();
    if (at === null) continue;
    if (at === node) return true;
    stack.push(tree.left[at], tree.right[at]);
  }
  return false;
}

// One sentence on cursors that stand in a surprising order at `step` of
// `tree`, or '' when they stand in line: current and parent on one node
// after a rotation, a stale cursor on or below the cursor under it, or one
// left on a node by the last insertion while the cursor under it is still
// above the root. `nameOf` names a node as the step's words do.
export function cursorNote(tree, step, nameOf) {
  const at = (name) => {
    const node = step.cursors[name];
    return node === undefined ? null : node;
  };
  const current = at('current');
  if (current !== null && current === at('parent')) {
    return say(step.half ? 'note.lifted.half' : 'note.lifted', { node: nameOf(current) });
  }
  for (let i = 1; i < CURSORS.length; ++i) {
    const [lower, name] = [CURSORS[i - 1], CURSORS[i]];
    const [below, node] = [at(lower), at(name)];
    if (node === null) continue;
    if (below === null && lower !== 'current') {
      return say('note.left', { name, node: nameOf(node), lower });
    }
    if (below === null || !(step.stale || []).includes(name)) continue;
    const said = { name, lower, node: nameOf(node), lags: say('note.lags') };
    if (node === below) return say('note.same', said);
    if (isBelow(tree, node, below)) return say('note.below', said);
  }
  return '';
}

// A node's name for a screen reader that reaches it on the drawing: "25,
// red node; current, parent here", an equal key with its number among
// the equal keys (`ordinal`, 0 for a key not repeated).
export function nodeName(key, ordinal, red, cursors) {
  const name = ordinal ? say('node.equal', { key, ordinal }) : String(key);
  const said = say(red ? 'node.red' : 'node.black', { name });
  return cursors.length > 0 ? said + say('node.cursors', { cursors: cursors.join(', ') }) : said;
}

// A 2-3-4 node's name: "2-3-4 node of 2 keys: 20, 25; current here".
export function node234Name(names, cursors) {
  const said = say(names.length === 1 ? 'view234.node.one' : 'view234.node.many',
    { count: names.length, names: names.join(', ') });
  return cursors.length > 0 ? said + say('node.cursors', { cursors: cursors.join(', ') }) : said;
}

// The words of a fold of `keys` keys, and of `count` 2-3-4 nodes folded above.
export const foldedKeys = (keys) => say(keys === 1 ? 'view234.folded.one' : 'view234.folded.many', { count: numeral(keys) });
export const nodesAbove = (count) => say(count === 1 ? 'view234.above.one' : 'view234.above.many', { count: numeral(count) });
