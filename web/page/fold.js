// The folded drawing of a large tree: the nodes a step works on, and the
// paths between them, drawn whole; every other subtree folded into a
// triangle that says how many keys it holds and its black height; the path
// from the root down to the top of that neighbourhood folded into a short
// line that the learner can open. Pure: from the tree at a step to places,
// in the drawing's units, laid out tidily (a subtree as narrow as its own
// levels allow, not a column per node), so that the neighbourhood fits a
// narrow screen at a readable size whatever the tree's size.
import { COLUMN_GAP, NODE_H, READABLE, drawingBounds, fitScale } from './camera.js';

export const FOLD_ROW = 56;       // height of a level of the folded drawing
export const FOLD_H = 34;         // height of a folded subtree's triangle
export const FOLD_LABEL = 13;     // its black height's baseline below it
const GAP = 30;                   // least room between two neighbours on one level, rings and all
const SIDE = 0.5;                 // a lone child stands this many of its own widths to its side

// Whether a tree laid out whole as `layout`, nodes `nodeWidth` wide, is
// too large to show whole in a view of `width` by `height` px with nodes
// at least 24 px high.
export function foldsAt(layout, nodeWidth, width, height) {
  if (layout.shown.length === 0) return false;
  const bounds = drawingBounds(layout, [], nodeWidth, { x: layout.extent.left, y: 0 });
  return fitScale(bounds, width, height) < READABLE;
}

// The whole tree at `step`, laid out as tidily as the folded drawing lays
// out its nodes (nothing folded), when it shows whole so in a view of
// `width` by `height` px with nodes at least 24 px high; else null, and
// the tree is to be folded. `layout` is the tree's full layout. Cheap for a
// large tree: its widest level alone, at least its nodes over its levels,
// is then too wide.
export function tidyWhole(replay, step, layout, nodeWidth, width, height) {
  const levels = layout.deepest + 1;
  if (levels <= 0 || (layout.shown.length / levels) * (nodeWidth + COLUMN_GAP) * READABLE > width) return null;
  // Neighbours as close as the full layout's columns: no fold's label
  // needs the folded drawing's room.
  const tidy = foldedLayout(replay, step, layout.parent, nodeWidth, true, layout.shown, COLUMN_GAP);
  const bounds = drawingBounds(tidy, [], nodeWidth, { x: tidy.extent.left, y: 0 });
  return fitScale(bounds, width, height) >= READABLE ? tidy : null;
}

// The nodes `step` works on, in the tree `replay` stands at: current, every
// ancestor cursor on a node and not stale, current's children and every
// node the step changed.
export function workingNodes(replay, step) {
  const nodes = new Set(step.changes.map((change) => change.node));
  const { current } = step.cursors;
  if (current !== null && current !== undefined) {
    nodes.add(current);
    for (const child of [replay.left[current], replay.right[current]]) if (child !== null) nodes.add(child);
  }
  for (const name of ['parent', 'grand', 'great']) {
    const node = step.cursors[name];
    if (node !== null && node !== undefined && !(step.stale || []).includes(name)) nodes.add(node);
  }
  return nodes;
}

// The keys a subtree holds and its black height (black nodes on its
// leftmost path; the same on every path of a subtree the step leaves
// alone).
export function subtreeSize(replay, node) {
  let keys = 0;
  const stack = [node];
  while (stack.length > 0) {
    const at = stack.pop();
    if (at === null) continue;
    ++keys;
    stack.push(replay.left[at], replay.right[at]);
  }
  let blackHeight = 0;
  for (let at = node; at !== null; at = replay.left[at]) if (replay.color[at] === 0) ++blackHeight;
  return { keys, blackHeight };
}

// subtreeSize(), counted once while the tree stays as it is when `replay`
// keeps what is worked out from its tree (Replay.ofTree): the same subtrees
// fold step after step, and counting them walks most of a large tree.
function keptSubtreeSize(replay, node) {
  if (!replay.ofTree) return subtreeSize(replay, node);
  const sizes = replay.ofTree('subtree sizes', () => new Map());
  if (!sizes.has(node)) sizes.set(node, subtreeSize(replay, node));
  return sizes.get(node);
}

// The nodes drawn whole: those of `working` in the tree (their `parent`s
// as the full layout gives them, -1 for the root), and every node on the
// paths between them; from the root when `open`. Gives them with the top
// of the neighbourhood and how many nodes stand above it.
export function unfolded(working, parent, root, open) {
  const inTree = [...working].filter((node) => node === root || parent[node] !== -1);
  const pathUp = (node) => {
    const path = [];
    for (let at = node; at !== -1; at = parent[at]) path.push(at);
    return path.reverse();
  };
  const paths = inTree.map(pathUp);
  if (paths.length === 0) return { nodes: new Set(root === null ? [] : [root]), top: root, above: 0 };
  // The top: the deepest node on every path from the root.
  let depth = 0;
  if (!open) {
    while (paths.every((path) => path.length > depth + 1 && path[depth + 1] === paths[0][depth + 1])) ++depth;
  }
  const nodes = new Set();
  for (const path of paths) for (const node of path.slice(depth)) nodes.add(node);
  return { nodes, top: paths[0][depth], above: depth };
}

// The folded layout of `replay`'s tree at `step`: like layOut's ({x, y,
// parent, shown, deepest, row, extent}) for the nodes drawn whole, with
// `folds` (each folded subtree: {node, under, keys, blackHeight, x, y},
// y at its apex, as wide as a node; `x` and `y` of its root give that
// place a node's half height lower, for the glide) and `above` (the folded path over the top:
// {count, x, y}, or null when the top is the root). `parent` is the full
// layout's, `open` whether the learner opened the path above the top,
// `also` more nodes to draw whole (a query's path), `gap` the least room
// between two neighbours on a level.
export function foldedLayout(replay, step, parent, nodeWidth, open, also = [], gap = GAP) {
  const n = replay.keys.length;
  const shown = unfolded(new Set([...workingNodes(replay, step), ...also]), parent, replay.root, open);
  const layout = { x: new Float64Array(n), y: new Float64Array(n), parent: new Int32Array(n).fill(-1),
    shown: [], deepest: -1, row: FOLD_ROW, folds: [], above: null,
    extent: { left: 0, top: 0, right: 0, bottom: 0 } };
  if (shown.top === null) return layout;
  const tree = shape(replay, shown.nodes, shown.top, nodeWidth, gap);
  place(tree, 0, 0, layout);
  const xs = [];
  for (const node of layout.shown) xs.push(layout.x[node]);
  for (const fold of layout.folds) xs.push(fold.x);
  const leftmost = Math.min(...xs);
  // From x = 0 at the left edge of the leftmost thing drawn, as layOut's columns.
  const shift = nodeWidth / 2 - leftmost + gap / 2;
  for (const node of layout.shown) {
    layout.x[node] += shift;
    if (node !== shown.top) layout.parent[node] = parent[node];
  }
  for (const fold of layout.folds) {
    fold.x += shift;
    // Its root's place, where the triangle glides from and to.
    layout.x[fold.node] = fold.x;
    layout.y[fold.node] = fold.y + NODE_H / 2;
  }
  // The extent of the middles, as layOut's: a triangle and its label reach
  // below its apex as far as a node's middle reaches below its top, and
  // FOLD_H + FOLD_LABEL more.
  let bottom = 0;
  for (const node of layout.shown) bottom = Math.max(bottom, layout.y[node]);
  for (const fold of layout.folds) bottom = Math.max(bottom, fold.y + FOLD_H + FOLD_LABEL - NODE_H / 2);
  layout.deepest = Math.round(Math.max(...layout.shown.map((node) => layout.y[node])) / FOLD_ROW) - 1;
  layout.extent = { left: shift + leftmost, top: FOLD_ROW, right: shift + Math.max(...xs), bottom };
  if (shown.above > 0) layout.above = { count: shown.above, x: layout.x[shown.top], y: 0 };
  return layout;
}

// The tree of what is drawn under `node`: each item {node, width, kids,
// contour}, a folded subtree as a leaf, an empty link as nothing; kids
// placed at offsets from their parent such that no two overlap on a level
// (the contour: [left, right] of each level, relative to the item).
function shape(replay, whole, node, nodeWidth, gap) {
  if (!whole.has(node)) {
    return { fold: node, ...keptSubtreeSize(replay, node), contour: [[-nodeWidth / 2, nodeWidth / 2]], kids: [] };
  }
  const kids = [];
  const [left, right] = [replay.left[node], replay.right[node]];
  const leftItem = left === null ? null : shape(replay, whole, left, nodeWidth, gap);
  const rightItem = right === null ? null : shape(replay, whole, right, nodeWidth, gap);
  if (leftItem && rightItem) {
    const half = separation(leftItem.contour, rightItem.contour, gap) / 2;
    kids.push({ item: leftItem, dx: -half }, { item: rightItem, dx: half });
  } else if (leftItem || rightItem) {
    // A lone child still leans to its side, so the order of keys shows.
    const lone = leftItem || rightItem;
    const dx = (leftItem ? -1 : 1) * Math.max(SIDE * nodeWidth, leftItem ? lone.contour[0][1] + gap / 2
      : -lone.contour[0][0] + gap / 2);
    kids.push({ item: lone, dx });
  }
  const contour = [[-nodeWidth / 2, nodeWidth / 2]];
  for (const { item, dx } of kids) {
    item.contour.forEach(([l, r], level) => {
      const at = contour[level + 1];
      contour[level + 1] = at ? [Math.min(at[0], l + dx), Math.max(at[1], r + dx)] : [l + dx, r + dx];
    });
  }
  return { node, kids, contour };
}

// How far apart two neighbouring subtrees' middles must stand, `gap` apart.
function separation(leftContour, rightContour, gap) {
  let most = 0;
  for (let level = 0; level < Math.min(leftContour.length, rightContour.length); ++level) {
    most = Math.max(most, leftContour[level][1] - rightContour[level][0] + gap);
  }
  return most;
}

// Writes the places of `item` at (x, its level) and of what hangs under it.
function place(item, x, level, layout) {
  const y = (level + 1) * FOLD_ROW;
  if (item.fold !== undefined) {
    layout.folds.push({ node: item.fold, keys: item.keys, blackHeight: item.blackHeight,
      x, y: y - NODE_H / 2 });
    return;
  }
  const [first, second] = item.kids;
  const inOrder = first && first.dx < 0 ? [first, null, second] : [null, first, second];
  for (const kid of inOrder) {
    if (kid === null) {
      layout.x[item.node] = x;
      layout.y[item.node] = y;
      layout.shown.push(item.node);
    } else if (kid) {
      place(kid.item, x + kid.dx, level + 1, layout);
      if (kid.item.fold !== undefined) layout.folds[layout.folds.length - 1].under = item.node;
    }
  }
}
