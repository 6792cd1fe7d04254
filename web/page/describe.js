// The tree at a step in words, for those who cannot see the drawing: how
// many keys it holds, how many levels deep it is, and where each cursor
// stands. Pure: no DOM.
import { CURSORS, cursorAt } from './cursors.js';
import { numeral, say } from './words.js';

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
// the root." `nameOf` names a node as the step's words do; `counted` is
// the tree's treeSize(), when it is known.
export function describeTree(tree, step, nameOf, counted = treeSize(tree)) {
  const { nodes, levels } = counted;
  const size = nodes === 0 ? 'The tree is empty.'
    : `${nodes} ${nodes === 1 ? 'key' : 'keys'}, ${levels} ${levels === 1 ? 'level' : 'levels'}.`;
  const places = CURSORS.map((name) => {
    const place = cursorAt(step, name, []);
    const where = place.node !== null ? 'on ' + nameOf(place.node) : name === 'current' ? 'on the empty link' : place.where;
    return `${name} ${where}${place.stale ? ' (stale)' : ''}`;
  });
  return `${size} ${places.join(', ')}.`;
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

const LAGS = 'it lags behind (stale), which is harmless: nothing reads it before it is back in line.';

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
    return step.half
      ? `current and parent both stand on ${nameOf(current)}: the first rotation lifted it over its old parent, ` +
        'and the rotation at grand comes next.'
      : `current and parent both stand on ${nameOf(current)}: the rotation lifted it to the top of the part it turned.`;
  }
  for (let i = 1; i < CURSORS.length; ++i) {
    const [lower, name] = [CURSORS[i - 1], CURSORS[i]];
    const [below, node] = [at(lower), at(name)];
    if (node === null) continue;
    if (below === null && lower !== 'current') {
      return `${name} still stands on ${nameOf(node)}, where the last insertion left it, ` +
        `while ${lower} is above the root: the first passes down set it.`;
    }
    if (below === null || !(step.stale || []).includes(name)) continue;
    if (node === below) return `${name} stands on ${lower}'s node, ${nameOf(node)}: ${LAGS}`;
    if (isBelow(tree, node, below)) {
      return `${name} stands below ${lower}, as the rotation moved ${nameOf(node)} down: ${LAGS}`;
    }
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
