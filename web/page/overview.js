// The overview: the whole tree small, for a tree the camera draws folded
// about the cursors, with the part drawn whole and the cursors marked. Its
// dots are drawn again only when the tree's shape or colors change; their
// colors are the page's own (--red and --black of the style sheet).
import { setShown, update } from './dom.js';
import { CURSORS } from './cursors.js';

const FALLBACK_WIDTH = 160;  // px, while the box has no width (hidden)
const HEIGHT_SHARE = 0.35;   // the box's height, of its width, within these (px):
const LEAST_HEIGHT = 48;
const MOST_HEIGHT = 80;
const LEAST_DOT = 1.5;       // px: a node's dot, its width at the overview's scale within these
const MOST_DOT = 4;
const LEAST_REGION = 4;      // px: the marked region is drawn at least this large
const REGION_MARGIN = 3;     // px: around the part drawn whole
const CURSOR_DOT = 7;        // px: a cursor's dot
const COVER_MARGIN = 8;      // px kept clear above the box where it lies over the drawing
const MOST_STRETCH = 40;     // the most the levels are drawn further apart than the columns

export class Overview {
  // `box` holds the canvas, then the region's element; a press on it is
  // reported to onLook(x, y) with the point of the drawing pressed.
  constructor(box, onLook) {
    this.box = box;
    this.canvas = box.firstElementChild;
    this.region = box.lastElementChild;
    // How the drawing maps onto the box while shown: {left, top, sx, sy,
    // width, height}; across and down at scales of their own, so that a
    // wide tree's levels stay apart.
    this.map = null;
    this.width = null;   // the box's width in px, once measured
    this.over = null;    // whether it lies over the drawing, once measured
    this.dots = null;
    this.layout = null;  // the layout whose dots were drawn last
    this.cursorDots = {};
    box.addEventListener('pointerdown', (event) => {
      if (!this.map) return;
      const rect = box.getBoundingClientRect();
      const { left, top, sx, sy } = this.map;
      onLook(left + (event.clientX - rect.left) / sx, top + (event.clientY - rect.top) / sy);
    });
  }

  hide() {
    this.box.hidden = true;
    this.map = null;
  }

  // How many px of the drawing's bottom the box covers: none where it
  // stands under the drawing, as on a narrow screen.
  covers() {
    if (!this.map) return 0;
    if (this.over === null) this.over = getComputedStyle(this.box).position === 'absolute';
    return this.over ? this.map.height + COVER_MARGIN : 0;
  }

  // Measures the box again at the next draw.
  resized() {
    this.width = null;
    this.over = null;
  }

  // Shows `scene`'s tree, its nodes `nodeWidth` wide.
  draw(scene, nodeWidth) {
    const { layout, bounds, red } = scene;
    this.box.hidden = false;
    if (!this.width) this.width = this.box.clientWidth || FALLBACK_WIDTH;
    const width = this.width;
    const wide = bounds.right - bounds.left;
    const high = bounds.bottom - bounds.top;
    const height = Math.round(Math.max(LEAST_HEIGHT, Math.min(MOST_HEIGHT, width * HEIGHT_SHARE)));
    const sx = width / wide;
    const sy = Math.min(sx * MOST_STRETCH, height / high);
    const left = bounds.left;
    const top = bounds.top - (height / sy - high) / 2;
    this.map = { left, top, sx, sy, width, height };
    // The page lays out a tree again only when it changes, colors included
    // (Replay.ofTree): the same layout is the same tree.
    if (layout === this.layout && sx === this.dotsScale) return;
    this.layout = layout;
    const dots = new Float64Array(layout.shown.length * 3);
    layout.shown.forEach((node, i) => {
      dots[3 * i] = layout.x[node];
      dots[3 * i + 1] = layout.y[node];
      dots[3 * i + 2] = red(node) ? 1 : 0;
    });
    const same = this.dots && this.dots.length === dots.length &&
      this.dots.every((value, i) => value === dots[i]) && this.dotsScale === sx;
    if (same) return;
    this.dots = dots;
    this.dotsScale = sx;
    const ratio = window.devicePixelRatio || 1;
    update(this.canvas, 'style', `height: ${height}px`);
    this.canvas.width = Math.round(width * ratio);
    this.canvas.height = Math.round(height * ratio);
    const context = this.canvas.getContext('2d');
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    const dot = Math.max(LEAST_DOT, Math.min(MOST_DOT, nodeWidth * sx));
    const style = getComputedStyle(this.box);
    for (const [color, isRed] of [['--black', 0], ['--red', 1]]) {
      context.fillStyle = style.getPropertyValue(color).trim();
      context.beginPath();
      for (let i = 0; i < dots.length; i += 3) {
        if (dots[i + 2] === isRed) {
          context.rect((dots[i] - left) * sx - dot / 2, (dots[i + 1] - top) * sy - dot / 2, dot, dot);
        }
      }
      context.fill();
    }
  }

  // Marks `part` ([x, y, width, height] of the drawing, or null), the part
  // of the tree the view draws whole, and `cursors` ([{name, x, y}]), each
  // a dot of its color.
  mark(part, cursors) {
    if (!this.map) return;
    const { left, top, sx, sy, width, height } = this.map;
    setShown(this.region, part !== null);
    if (part) {
      const x = Math.max(0, (part[0] - left) * sx - REGION_MARGIN);
      const y = Math.max(0, (part[1] - top) * sy - REGION_MARGIN);
      const right = Math.min(width, (part[0] + part[2] - left) * sx + REGION_MARGIN);
      const bottom = Math.min(height, (part[1] + part[3] - top) * sy + REGION_MARGIN);
      update(this.region, 'style', `left: ${x.toFixed(1)}px; top: ${y.toFixed(1)}px; ` +
        `width: ${Math.max(LEAST_REGION, right - x).toFixed(1)}px; height: ${Math.max(LEAST_REGION, bottom - y).toFixed(1)}px`);
    }
    CURSORS.forEach((name) => {
      const dot = this.cursorDot(name);
      const at = cursors.find((cursor) => cursor.name === name);
      setShown(dot, at !== undefined);
      if (at) {
        update(dot, 'style', `left: ${((at.x - left) * sx - CURSOR_DOT / 2).toFixed(1)}px; ` +
          `top: ${((at.y - top) * sy - CURSOR_DOT / 2).toFixed(1)}px; background: var(--${name})`);
      }
    });
  }

  // A cursor's dot, made once.
  cursorDot(name) {
    if (!this.cursorDots[name]) {
      const dot = document.createElement('div');
      dot.className = 'cursor-dot';
      dot.dataset.cursor = name;
      this.cursorDots[name] = this.box.appendChild(dot);
    }
    return this.cursorDots[name];
  }
}
