// What the drawing occupies and which part of it the view shows. Pure
// geometry in the drawing's units (a node is NODE_H high): the boxes of
// nodes, tags and marks, the box of the whole drawing, and the view box of
// the camera, which either shows the whole tree or follows the cursors at a
// readable size.
import { ABOVE_ROOT, EMPTY_LINK } from './cursors.js';

export const NODE_H = 30;          // height of a node
export const COLUMN_GAP = 12;      // between the nodes of two columns
export const TAG_H = 17;           // height of a cursor's tag
export const READABLE = 24 / NODE_H;  // the least scale (px per unit) at which a node is 24 px high
export const FOLLOW_SCALE = 0.85;  // the scale the camera follows the cursors at, until zoomed
export const MOST_SCALE = 3;       // the largest zoom
const FIT_MOST = 1.25;             // a small whole tree is drawn no larger than this
const PAD = 8;                     // room around the drawing
const RING = 6;                    // how far a cursor's ring reaches past its node
const LABEL_CHAR = 6.5;            // width of a character of a 12 px label, a little generous
const LABEL_H = 14;
const TAG_CHAR = 7.5;              // width of a character of a tag's 12 px bold name
const TAG_PAD = 12;                // room on both sides of it
const TAG_GAP = 2;                 // between two tags stacked under a node
const TAG_DROP = 3;                // between a node and the first tag under it
const ABOVE_GAP = 6;               // between the place above the root and the tags beside it
const ABOVE_TAG_GAP = 4;           // between two tags beside it

export const tagWidth = (name) => name.length * TAG_CHAR + TAG_PAD;

// A box {left, top, right, bottom}, and boxes made larger.
const box = (x, y, halfWidth, halfHeight) =>
  ({ left: x - halfWidth, top: y - halfHeight, right: x + halfWidth, bottom: y + halfHeight });
export function joinBoxes(a, b) {
  return { left: Math.min(a.left, b.left), top: Math.min(a.top, b.top),
    right: Math.max(a.right, b.right), bottom: Math.max(a.bottom, b.bottom) };
}

// Where each cursor's tag goes, from its place: {dx, dy, width}, the middle
// of its top edge relative to the place. Tags on one node stack below it;
// those above the root stand in a row to the right of that position, clear
// of the root below.
export function tagOffsets(places) {
  const stacked = new Map();
  let aboveRow = 0;
  return places.map((place) => {
    const width = tagWidth(place.name);
    if (place.where === ABOVE_ROOT) {
      const dx = NODE_H / 2 + ABOVE_GAP + aboveRow + width / 2;
      aboveRow += width + ABOVE_TAG_GAP;
      return { dx, dy: -TAG_H / 2, width, order: 0 };
    }
    const at = place.node === null ? place.where : place.node;
    const order = stacked.get(at) || 0;
    stacked.set(at, order + 1);
    return { dx: 0, dy: NODE_H / 2 + TAG_DROP + order * (TAG_H + TAG_GAP), width, order };
  });
}

// The box of what a cursor's place shows: its node with the ring, the
// position above the root with its label, or the empty link with its
// label; and its tag.
export function placeBox(place, tag, nodeWidth) {
  let mark;
  if (place.node !== null) {
    mark = box(place.x, place.y, nodeWidth / 2 + RING, NODE_H / 2 + RING);
  } else if (place.where === EMPTY_LINK) {
    mark = joinBoxes(box(place.x, place.y, 7, 7), labelBox(place.x, place.y - 12, EMPTY_LINK));
  } else {
    mark = aboveBox(place.x, place.y);
  }
  const tagBox = { left: place.x + tag.dx - tag.width / 2, top: place.y + tag.dy,
    right: place.x + tag.dx + tag.width / 2, bottom: place.y + tag.dy + TAG_H };
  return joinBoxes(mark, tagBox);
}

// The dashed position above the root, at (x, y), with its label.
function aboveBox(x, y) {
  return joinBoxes(box(x, y, NODE_H / 2, NODE_H / 2), labelBox(x, y - NODE_H / 2 - 6, ABOVE_ROOT));
}

// The box of a node at (x, y) with a ring `ring` past it and, when given,
// a `label` whose baseline is `raised` above the ring: a query's answer, or
// a node it examined.
export function markedNodeBox(x, y, nodeWidth, ring, label = '', raised = 0) {
  const node = box(x, y, nodeWidth / 2 + ring, NODE_H / 2 + ring);
  return label ? joinBoxes(node, labelBox(x, node.top - raised, label)) : node;
}

// A centered label whose baseline is at y.
function labelBox(x, y, text) {
  const half = text.length * LABEL_CHAR / 2;
  return { left: x - half, top: y - LABEL_H + 2, right: x + half, bottom: y + 4 };
}

// The box of the whole drawing: every shown node (with room for a ring),
// the position above the root, and `boxes` (those of the cursors' places
// and tags, and of any other mark), with a margin.
export function drawingBounds(layout, boxes, nodeWidth, aboveRoot) {
  let all = aboveBox(aboveRoot.x, aboveRoot.y);
  if (layout.shown.length > 0) {
    const { left, top, right, bottom } = layout.extent;
    all = joinBoxes(all, { left: left - nodeWidth / 2 - RING, top: top - NODE_H / 2 - RING,
      right: right + nodeWidth / 2 + RING, bottom: bottom + NODE_H / 2 + RING });
  }
  for (const other of boxes) all = joinBoxes(all, other);
  return { left: all.left - PAD, top: all.top - PAD, right: all.right + PAD, bottom: all.bottom + PAD };
}

// A view box [x, y, width, height] of the viewport's shape (`width` by
// `height` px) around `bounds` at `scale` px per unit, centered on
// (cx, cy) but kept inside the bounds where they are larger than the view.
function viewAt(bounds, cx, cy, scale, width, height) {
  const w = width / scale;
  const h = height / scale;
  const inside = (center, low, high, size) =>
    (high - low <= size ? (low + high) / 2 : Math.max(low + size / 2, Math.min(high - size / 2, center)));
  const x = inside(cx, bounds.left, bounds.right, w);
  const y = inside(cy, bounds.top, bounds.bottom, h);
  return [x - w / 2, y - h / 2, w, h];
}

// The scale at which `bounds` fits a viewport of `width` by `height` px.
export function fitScale(bounds, width, height) {
  return Math.min(width / (bounds.right - bounds.left), height / (bounds.bottom - bounds.top));
}

// The view of the whole drawing, no larger than `most` px per unit.
export function wholeView(bounds, width, height, most = FIT_MOST) {
  const scale = Math.min(most, fitScale(bounds, width, height));
  return viewAt(bounds, (bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2, scale, width, height);
}

// The view that follows the cursors at `scale`: the whole drawing when it
// fits at that scale, else the boxes of as many of the cursors' places, in
// order of `boxes` (current first), as fit, centered.
export function followView(bounds, boxes, scale, width, height) {
  if (fitScale(bounds, width, height) >= scale) {
    return wholeView(bounds, width, height, Math.max(scale, FIT_MOST));
  }
  const w = width / scale;
  const h = height / scale;
  let region = boxes[0];
  for (const next of boxes.slice(1)) {
    const wider = joinBoxes(region, next);
    if (wider.right - wider.left > w || wider.bottom - wider.top > h) break;
    region = wider;
  }
  return viewAt(bounds, (region.left + region.right) / 2, (region.top + region.bottom) / 2, scale, width, height);
}

// `view` zoomed by `factor` about the point (x, y) of the drawing, which
// stays where it is on the screen.
export function zoomView(view, factor, x, y) {
  const [vx, vy, w, h] = view;
  return [x - (x - vx) / factor, y - (y - vy) / factor, w / factor, h / factor];
}
