// What the drawing shows at one step, and where, in the drawing's units:
// the cursors' places and tags, the marks off the tree, the path the
// insertion came down, the nodes changed and the one that breaks a rule,
// and the box of it all. Pure: from the tree, its layout and the step's
// cursors to positions; the painter turns them into elements.
import { ABOVE_ROOT, CURSORS, cursorAt } from './cursors.js';
import { COLUMN_GAP, NODE_H, TAG_H, drawingBounds, joinBoxes, markedNodeBox, placeBox, tagOffsets } from './camera.js';
import { FOLD_H, FOLD_LABEL } from './fold.js';

export const LETTER = 10;       // room in a node for its R or B
const DIGIT = 9;                // width of a character of a key
const KEY_PAD = 16;             // room on both sides of a key
export const NEW_KEY_CAPTION = 18;  // room above the inserted key's badge for its caption
export const PIN_MARGIN = 4;    // px between a pinned tag and the view's edge
export const PINNED_TOP = 40;   // px at the top of the view kept clear of pinned tags, for the buttons
export const ARROW_ROOM = 14;   // how much wider a pinned tag is, for its arrow
export const FOUND_RING = 7;    // between a node and the ring of a query's answer
export const FOUND_LABEL = 5;   // between that ring and the baseline of the query's name above it

// The nodes' width and the columns' for `keys`: room for the longest key.
// The longest key written is the least or the greatest (a number's digits
// grow with its distance from 0, and a minus sign comes with those below):
// only they are written out, not every key of a large page.
export function nodeSizes(keys) {
  let least = 0;
  let greatest = 0;
  for (const key of keys) {
    if (key < least) least = key;
    else if (key > greatest) greatest = key;
  }
  const longest = Math.max(String(least).length, String(greatest).length);
  const nodeWidth = Math.max(NODE_H, longest * DIGIT + KEY_PAD) + LETTER;
  return { nodeWidth, columnWidth: nodeWidth + COLUMN_GAP };
}

// Where each cursor stands at `entry`'s step: on its node, above the root,
// or on the empty link below its parent (`from`), on the side the key goes.
export function cursorPlaces(replay, entry, layout, columnWidth, aboveRoot) {
  const key = replay.insertions[entry.insertion].key;
  return CURSORS.map((name) => {
    const place = cursorAt(entry.step, name, replay.keys);
    if (place.node !== null) {
      return { ...place, x: layout.x[place.node], y: layout.y[place.node] };
    }
    if (place.where === ABOVE_ROOT) {
      return { ...place, x: aboveRoot.x, y: aboveRoot.y };
    }
    const parent = entry.step.cursors.parent;
    if (parent === null || parent === undefined) {
      return { ...place, x: aboveRoot.x, y: aboveRoot.y + layout.row };
    }
    const side = key < replay.keys[parent] ? -1 : 1;
    return { ...place, from: parent, x: layout.x[parent] + side * columnWidth / 2, y: layout.y[parent] + layout.row };
  });
}

// The nodes on the path the insertion came down: from the root to current
// (or to the node above the empty link current stepped onto).
function pathOf(step, layout) {
  const onPath = new Set();
  let walk = step.cursors.current;
  if (walk === null) walk = step.cursors.parent;
  while (walk !== null && walk !== undefined && walk !== -1 && !onPath.has(walk)) {
    onPath.add(walk);
    walk = layout.parent[walk];
  }
  return onPath;
}

// Where the badge of the key being inserted stands beside `current`'s place
// ({x, y}, with its box, caption and all): on current's row, a column to
// its left, else to its right, else further out, the first place where it
// covers no node, no folded subtree with its labels and none of the
// cursors' places and tags (`boxes`); a column to the left when none is
// free.
function badgePlace(layout, boxes, current, sizes) {
  const { nodeWidth, columnWidth } = sizes;
  const { y } = current;
  const boxAt = (x) => ({ left: x - nodeWidth / 2, top: y - NODE_H / 2 - NEW_KEY_CAPTION,
    right: x + nodeWidth / 2, bottom: y + NODE_H / 2 });
  const taken = [...boxes];
  const near = (top, bottom) => top < y + NODE_H && bottom > y - NODE_H - NEW_KEY_CAPTION;
  for (const node of layout.shown) {
    const [nx, ny] = [layout.x[node], layout.y[node]];
    if (near(ny - NODE_H / 2, ny + NODE_H / 2)) {
      taken.push({ left: nx - nodeWidth / 2, top: ny - NODE_H / 2, right: nx + nodeWidth / 2, bottom: ny + NODE_H / 2 });
    }
  }
  for (const fold of layout.folds || []) {
    if (near(fold.y, fold.y + FOLD_H + FOLD_LABEL)) {
      taken.push({ left: fold.x - nodeWidth / 2, top: fold.y, right: fold.x + nodeWidth / 2,
        bottom: fold.y + FOLD_H + FOLD_LABEL + 4 });
    }
  }
  const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  for (const columns of [-1, 1, -2, 2, -3, 3]) {
    const x = current.x + columns * columnWidth;
    const box = boxAt(x);
    if (!taken.some((other) => meets(box, other))) return { x, y, box };
  }
  const x = current.x - columnWidth;
  return { x, y, box: boxAt(x) };
}

// The scene of `entry`'s step of `replay` (which stands at that step), laid
// out as `layout` with nodes of `sizes`; `found` ({node, label}, or null)
// is a node a query returned. Gives the marks, the places with their tag
// offsets, the boxes the camera follows (current's first), the drawing's
// bounds, and what each node and link is drawn as.
export function sceneOf({ replay, entry, layout, sizes, found }) {
  const { step } = entry;
  // Above the root, or, in a folded drawing, where the folded path above its top ends.
  const rootX = layout.above ? layout.above.x : replay.root === null ? sizes.columnWidth / 2 : layout.x[replay.root];
  const aboveRoot = { x: rootX, y: 0 };
  const places = cursorPlaces(replay, entry, layout, sizes.columnWidth, aboveRoot);
  const offsets = tagOffsets(places);
  const boxes = places.map((place, i) => placeBox(place, offsets[i], sizes.nodeWidth));
  const insertion = replay.insertions[entry.insertion];
  const linked = insertion.node === replay.root || layout.parent[insertion.node] !== -1;
  // The key being inserted, beside current on the way down, until the new
  // node is linked.
  let newKey = null;
  if (!linked) {
    const badge = badgePlace(layout, boxes, places[0], sizes);
    newKey = { key: insertion.key, x: badge.x, y: badge.y };
    boxes[0] = joinBoxes(boxes[0], badge.box);
  }
  // A query's answer first, then the nodes it examined from the answer up,
  // for the camera to keep in view before the cursors.
  if (found) {
    const at = (node) => [layout.x[node], layout.y[node], sizes.nodeWidth, FOUND_RING];
    const examined = (found.path || []).slice(0, -1).reverse().map((node) => markedNodeBox(...at(node)));
    boxes.unshift(markedNodeBox(...at(found.node), found.label, FOUND_LABEL), ...examined);
  }
  const color = new Int8Array(replay.keys.length);
  for (const node of layout.shown) color[node] = replay.color[node];
  return {
    layout, aboveRoot, boxes,
    places: places.map((place, i) => ({ ...place, tag: offsets[i] })),
    bounds: drawingBounds(layout, boxes, sizes.nodeWidth, aboveRoot),
    newKey,
    found: found ? {
      ...found, x: layout.x[found.node], y: layout.y[found.node],
      path: (found.path || []).map((node) => ({ node, x: layout.x[node], y: layout.y[node] })),
    } : null,
    path: pathOf(step, layout),
    changed: new Set(step.changes.map((change) => change.node)),
    broken: step.broken && step.broken.node !== null ? step.broken.node : -1,
    red: (node) => color[node] === 1,
  };
}

// Where a tag whose top edge has its middle at (x, y), `width` wide, stands
// in `view` at `scale` px per unit: there, or, when that is out of view,
// pinned to the view's edge ({pinned, arrow} saying which way its cursor
// lies, and `width` with room for the arrow).
export function pinTag(x, y, width, view, scale) {
  const [left, top, w, h] = view;
  const pinned = x - width / 2 < left || x + width / 2 > left + w || y < top || y + TAG_H > top + h;
  if (!pinned) return { x, y, width, pinned, arrow: '' };
  const margin = PIN_MARGIN / scale;
  const wide = width + ARROW_ROOM;
  const px = Math.max(left + margin + wide / 2, Math.min(left + w - margin - wide / 2, x));
  const py = Math.max(top + PINNED_TOP / scale, Math.min(top + h - TAG_H - margin, y));
  const across = Math.abs(x - px) * h > Math.abs(y - py) * w;
  const arrow = across ? (x < px ? '\u2190 ' : ' \u2192') : (y < py ? '\u2191 ' : ' \u2193');
  return { x: px, y: py, width: wide, pinned, arrow };
}
