// A red-black tree read as the 2-3-4 tree it draws with binary nodes, and
// the tree's figures. Pure: no DOM.
//
// The grouping: a black node heads a 2-3-4 node, and every red node belongs
// to the 2-3-4 node of its nearest black ancestor; a red root heads one of
// its own. `head` names one more red node that heads its 2-3-4 node: the
// grandparent of a double rotation's first half, which Insert colors red
// before it rotates. That 2-3-4 node is being redrawn, and its keys stay
// together; counted with its red color it would spill three keys into the
// node above.
//
// A tree is {root, left, right, color} as the replay keeps it: node numbers,
// null for no node, color 1 red and 0 black.
import { treeSize } from './describe.js';
import { say } from './words.js';

const RED_COLOR = 1;

// The 2-3-4 nodes of `tree`: `groups` in preorder (the top first), each
// {nodes (in key order), children (group indices, in key order), parent
// (-1 for the top), depth}; `groupOf` maps a node to its group's index
// (-1 for a node not in the tree).
export function group234(tree, head = null) {
  const n = tree.color.length;
  const groupOf = new Int32Array(n).fill(-1);
  const groups = [];
  const start = (node, parent) => {
    const above = parent === null ? null : groups[groupOf[parent]];
    if (above && tree.color[node] === RED_COLOR && node !== head) {
      groupOf[node] = groupOf[parent];
      return;
    }
    groupOf[node] = groups.length;
    groups.push({ nodes: [], children: [], parent: above ? groupOf[parent] : -1, depth: above ? above.depth + 1 : 0 });
    if (above) above.children.push(groupOf[node]);
  };
  // In order: a node is grouped when first reached, after its parent, and
  // joins its group's keys when visited, so each group's keys come in order.
  // Child groups are made in preorder, which for disjoint subtrees is key order.
  const stack = [];
  let node = tree.root;
  if (node !== null) start(node, null);
  while (node !== null || stack.length > 0) {
    while (node !== null) {
      stack.push(node);
      const left = tree.left[node];
      if (left !== null) start(left, node);
      node = left;
    }
    node = stack.pop();
    groups[groupOf[node]].nodes.push(node);
    const right = tree.right[node];
    if (right !== null) start(right, node);
    node = right;
  }
  return { groups, groupOf };
}

// The group that holds a red node under a red node (the shape that breaks
// the rules between a flip and its rotation), or -1.
export function misdrawn(tree, grouping) {
  for (let g = 0; g < grouping.groups.length; ++g) {
    for (const node of grouping.groups[g].nodes) {
      if (tree.color[node] !== RED_COLOR) continue;
      const left = tree.left[node];
      const right = tree.right[node];
      if ((left !== null && tree.color[left] === RED_COLOR) || (right !== null && tree.color[right] === RED_COLOR)) return g;
    }
  }
  return -1;
}

// The keys of every group's subtree, bottom up.
function subtreeKeys(groups) {
  const keys = groups.map((group) => group.nodes.length);
  for (let g = groups.length - 1; g > 0; --g) keys[groups[g].parent] += keys[g];
  return keys;
}

// What to draw: the tree's drawing's folding mapped onto the 2-3-4 nodes.
// A 2-3-4 node is drawn when the tree's drawing shows any of its nodes
// whole (`whole`, a Set of nodes, or null when it shows them all); under a
// drawn one, each run of neighbouring children not drawn folds into one
// count of their keys. The drawn 2-3-4 nodes hang together, since the
// tree's drawing shows whole the paths between the nodes it shows.
// Returns {top, above}: the top item (null for the empty tree) and how
// many 2-3-4 nodes stand above it, folded away. An item is {group,
// children, slot} or {fold: keys, slot}; its slot is its place among its
// parent's children (a run's middle one).
export function shownTree(grouping, whole) {
  const { groups, groupOf } = grouping;
  if (groups.length === 0) return { top: null, above: 0 };
  const drawn = new Uint8Array(groups.length).fill(whole === null ? 1 : 0);
  for (const node of whole || []) if (groupOf[node] >= 0) drawn[groupOf[node]] = 1;
  const keys = subtreeKeys(groups);
  const item = (g, slot) => {
    const children = [];
    let run = null;
    groups[g].children.forEach((child, i) => {
      if (!drawn[child]) {
        run = run ? { ...run, keys: run.keys + keys[child], last: i } : { keys: keys[child], first: i, last: i };
        return;
      }
      if (run) children.push({ fold: run.keys, slot: (run.first + run.last) / 2 });
      run = null;
      children.push(item(child, i));
    });
    if (run) children.push({ fold: run.keys, slot: (run.first + run.last) / 2 });
    return { group: g, children, slot };
  };
  // Groups come in preorder: the first drawn is the top of those drawn.
  const top = Math.max(0, drawn.indexOf(1));
  return { top: item(top, 0), above: groups[top].depth };
}

export const KEY_WIDTH = 44;   // the least width of a key's cell in a 2-3-4 node
const NAME_CHAR = 9;           // a character of a key's name, 14 px bold, a little generous
const NAME_PAD = 10;           // room beside the name in its cell
export const BOX_PAD = 4;          // inside a node's box, each side
export const FOLD_WIDTH = 48;  // a fold's triangle, at its base
export const BOX_GAP = 10;         // between neighbours
export const LEVEL_234 = 70;       // from one level to the next

// The width of a key's cell that holds the longest of `names`.
export function keyWidthFor(names) {
  const longest = names.reduce((most, name) => Math.max(most, name.length), 0);
  return Math.max(KEY_WIDTH, longest * NAME_CHAR + NAME_PAD);
}

// An item's box width, each key's cell `keyWidth` wide.
export function itemWidth(grouping, item, keyWidth) {
  return item.fold !== undefined ? FOLD_WIDTH : grouping.groups[item.group].nodes.length * keyWidth + 2 * BOX_PAD;
}

// The nodes of the 2-3-4 nodes drawn under `top`.
export function nodesShown(grouping, top) {
  if (!top || top.fold !== undefined) return [];
  return grouping.groups[top.group].nodes.concat(...top.children.map((child) => nodesShown(grouping, child)));
}

// Places the items under `top`, key cells `keyWidth` wide: each parent
// over the middle of its children, neighbours as close as their boxes on every level allow, so
// that a subtree is as narrow as its widest level. Returns the items in
// preorder, each with x (its middle), y (its top), width, depth, parent
// (the parent item or null) and children (placed), and the drawing's width
// and height.
export function layOut234(grouping, top, keyWidth = KEY_WIDTH) {
  if (!top) return { items: [], width: 0, height: 0 };
  const shape = (item) => {
    const width = itemWidth(grouping, item, keyWidth);
    const kids = (item.children || []).map(shape);
    // Each kid's middle from the first's, and the contour of those placed.
    const offsets = [];
    let placed = [];
    for (const kid of kids) {
      const dx = offsets.length === 0 ? 0 : apart(placed, kid.contour);
      offsets.push(dx);
      placed = joinContours(placed, kid.contour, dx);
    }
    const middle = kids.length === 0 ? 0 : (offsets[0] + offsets[offsets.length - 1]) / 2;
    const shifted = offsets.map((dx) => dx - middle);
    return { item, width, kids, shifted, contour: [[-width / 2, width / 2], ...joinContours([], placed, -middle)] };
  };
  const items = [];
  let deepest = 0;
  const place = (at, x, depth, parent) => {
    const placed = { ...at.item, x, y: depth * LEVEL_234, width: at.width, depth, parent };
    items.push(placed);
    deepest = Math.max(deepest, depth);
    placed.children = at.kids.map((kid, i) => place(kid, x + at.shifted[i], depth + 1, placed));
    return placed;
  };
  const whole = shape(top);
  const left = Math.min(...whole.contour.map(([l]) => l));
  const right = Math.max(...whole.contour.map(([, r]) => r));
  place(whole, -left, 0, null);
  return { items, width: right - left, height: deepest * LEVEL_234 + LEVEL_234 };
}

// How far right of the contour `placed` (each level's [left, right]) a
// subtree of contour `next` must stand to keep BOX_GAP on every level.
function apart(placed, next) {
  let most = 0;
  for (let level = 0; level < Math.min(placed.length, next.length); ++level) {
    most = Math.max(most, placed[level][1] - next[level][0] + BOX_GAP);
  }
  return most;
}

// The contour of `a` and `b` moved right by dx, level by level.
function joinContours(a, b, dx) {
  const joined = a.map(([l, r]) => [l, r]);
  b.forEach(([l, r], level) => {
    const at = joined[level];
    joined[level] = at ? [Math.min(at[0], l + dx), Math.max(at[1], r + dx)] : [l + dx, r + dx];
  });
  return joined;
}

// n, the height (nodes on the longest way down from the root), the black
// height (black nodes on the way down the left side; the same on every way
// while the black rule holds) and the bound on the height, 2 log2(n + 1).
// `size` is the tree's treeSize(), when it is known.
export function treeFigures(tree, size = treeSize(tree)) {
  const { nodes: n, levels: height } = size;
  let blackHeight = 0;
  for (let node = tree.root; node !== null; node = tree.left[node]) {
    if (tree.color[node] !== RED_COLOR) blackHeight += 1;
  }
  return { n, height, blackHeight, bound: 2 * Math.log2(n + 1) };
}

// What a step did to the 2-3-4 tree, for a learner: {said, marked (a group
// index or -1), misdrawn (a group index or -1)}. `step` is the step shown
// (a first half when `half`), `tree` and `grouping` the tree at it,
// `linked` the new node when this step links it (else null), `name` names
// a node.
export function stepIn234(step, tree, grouping, linked, name, half) {
  const wrong = misdrawn(tree, grouping);
  const groupAt = (node) => grouping.groupOf[node];
  const keysOf = (g) => grouping.groups[g].nodes.map(name).join(' ');
  const broken = wrong === -1 ? '' : say('view234.misdrawn', { keys: keysOf(wrong) });
  const kind = step.event?.kind;
  if (kind === 'flip') {
    const node = step.event.node;
    const said = tree.root === node ? say('view234.root-split') : say('view234.split', { node: name(node) });
    return { said: said + broken, marked: groupAt(node), misdrawn: wrong };
  }
  if (kind === 'single' || kind === 'double') {
    const g = groupAt(step.event.node);
    return { said: say(half ? 'view234.same-half' : 'view234.same', { keys: keysOf(g) }) + broken, marked: g, misdrawn: wrong };
  }
  if (linked !== null) {
    const g = groupAt(linked);
    const count = grouping.groups[g].nodes.length;
    const said = count === 1 ? say('view234.alone', { node: name(linked) })
      : say('view234.joins', { node: name(linked), before: count - 1, after: count });
    return { said: said + broken, marked: g, misdrawn: wrong };
  }
  return { said: broken.trim(), marked: -1, misdrawn: wrong };
}
