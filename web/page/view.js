// The drawing of the tree in the page's SVG, seen through a camera that
// follows the cursors at a readable size or shows the whole tree, and that
// the learner can zoom and pan. The scene of a step (scene.js) says what is
// drawn where; the painter makes the elements, the motion glides the nodes
// and the camera from one step to the next, the input reports the
// learner's hands and the overview shows the whole of a large tree.
import { update } from './dom.js';
import { FOLLOW_SCALE, MOST_SCALE, READABLE, drawingBounds, fitScale, followView, joinBoxes, wholeView,
  zoomView } from './camera.js';
import { PINNED_TOP, sceneOf } from './scene.js';
import { foldedLayout, foldsAt, tidyWhole, unfolded, workingNodes } from './fold.js';
import { Painter } from './painter.js';
import { Motion, emerging, glides } from './motion.js';
import { bindInput } from './input.js';
import { Overview } from './overview.js';

// The least scale of a folded drawing: a hair over the readable one, so
// that rounding never draws a node under 24 px.
const FOLDED_SCALE = READABLE * 1.01;
const WHOLE_MS = 300;                       // the glide into and out of the whole tree
const EMPTY_VIEW = [0, 0, 400, 120];        // the view of the empty tree's note
const FALLBACK_SIZE = { width: 800, height: 500 };  // px, while the drawing has no size

export class TreeView {
  // `layers`: the SVG groups drawn in this order: edges, marks, nodes, tags.
  // `controls`: the zoom buttons, the whole-tree toggle, the button that
  // opens the folded path above the cursors, and the overview.
  // A node the learner clicks is reported to `onPickNode`.
  constructor(svg, layers, controls, onPickNode) {
    this.svg = svg;
    this.whole = controls.whole;
    this.openPath = controls.openPath;
    this.buttons = controls.zoomIn.parentElement;
    this.painter = new Painter(layers);
    this.motion = new Motion();
    this.overview = new Overview(controls.overview, (x, y) => this.lookWhole(x, y));
    this.mode = 'follow';      // or 'whole'
    this.pathOpen = false;     // whether the path above the folded neighbourhood is drawn whole
    this.scale = FOLLOW_SCALE; // px per unit while following
    this.view = null;          // the view box painted last
    this.size = null;          // the drawing's size in px, once measured
    this.reset();
    bindInput(svg, controls, {
      zoom: (factor, px, py) => this.zoom(factor, px, py),
      pan: (dx, dy) => this.pan(dx, dy),
      toggleWhole: () => this.toggleWhole(),
      togglePath: () => this.togglePath(),
      pickNode: onPickNode,
    });
    if (typeof ResizeObserver === 'function') {
      new ResizeObserver(() => {
        this.size = null;
        this.overview.resized();
        if (this.step && this.drawn) this.draw(this.step, 0);
      }).observe(svg);
    }
  }

  // Forgets every element; the next draw makes them for nodes of `sizes`
  // (of the same sizes as before when none are given).
  reset(sizes) {
    this.motion.stop();
    this.painter.clear(sizes);
    if (sizes) this.sizes = sizes;
    this.drawn = null;    // where the nodes were drawn last: {x, y, seen}
    this.scene = null;
    this.overview.hide();
  }

  showNothing() {
    this.reset();
    this.view = EMPTY_VIEW.slice();
    update(this.svg, 'viewBox', this.view.join(' '));
    this.painter.showNothing(EMPTY_VIEW[2]);
  }

  // The size of the drawing on screen, in px, and whether the buttons lie
  // over it: measured once, and again after a resize, since a measure
  // after writing to the page makes the browser lay it out at once.
  viewport() {
    if (!this.size) {
      this.size = { width: this.svg.clientWidth || FALLBACK_SIZE.width, height: this.svg.clientHeight || FALLBACK_SIZE.height,
        buttonsOver: getComputedStyle(this.buttons).position === 'absolute' };
    }
    return this.size;
  }

  // Draws the scene of `step` ({replay, entry, layout, sizes, found}, as
  // sceneOf takes it), gliding from what was drawn before over `duration`
  // ms (at once when 0).
  draw(step, duration) {
    this.step = step;
    if (this.mode === 'whole') {
      this.folded = false;
      this.scene = sceneOf(step);
    } else {
      this.scene = this.followedScene(step);
    }
    const { layout } = this.scene;
    this.openPath.hidden = !this.folded;
    this.keys = step.replay.keys;
    this.painter.countEqualKeys(this.keys, step.layout.shown.length);
    this.painter.drawMarks(this.scene);
    this.showOverview();
    const to = { x: layout.x, y: layout.y, view: this.targetView() };
    const glide = duration > 0 && glides(layout.shown.length);
    const from = this.drawn && this.view && glide ? { ...this.drawn, view: this.view } : null;
    this.glide(from, to, duration);
  }

  // The nodes drawn whole when the drawing folds about the cursors at the
  // step drawn last ({nodes, top, above}, as unfolded() gives them), or
  // null when the tree is small enough to be drawn whole: the one folding
  // decision, which the 2-3-4 view follows too. It holds while the learner
  // looks at the whole tree, so that a large tree's 2-3-4 view stays folded.
  workingPart() {
    const { replay, entry, layout } = this.step;
    if (this.wholeScene(this.step)) return null;
    return unfolded(workingNodes(replay, entry.step), layout.parent, replay.root, this.pathOpen);
  }

  // The scene of the tree whole while following the cursors, laid out in
  // columns while it shows so with nodes at least 24 px high, else laid out
  // tidily while that does; null when neither does and the tree folds.
  wholeScene(step) {
    const { width, height } = this.viewport();
    // Whole, the drawing has the height the buttons over it leave.
    const clear = height - (this.viewport().buttonsOver ? PINNED_TOP : 0);
    const { replay, entry, sizes } = step;
    const readable = (layout) => {
      if (!layout) return null;
      const scene = sceneOf({ ...step, layout });
      return fitScale(scene.bounds, width, clear) >= READABLE ? scene : null;
    };
    return (foldsAt(step.layout, sizes.nodeWidth, width, clear) ? null : readable(step.layout))
      || readable(tidyWhole(replay, entry.step, step.layout, sizes.nodeWidth, width, clear));
  }

  // The scene while following the cursors: the tree whole where it shows
  // so at a readable size, else folded about the cursors.
  followedScene(step) {
    const whole = this.wholeScene(step);
    this.folded = !whole;
    if (whole) return whole;
    const { replay, entry, sizes } = step;
    return sceneOf({ ...step, layout: foldedLayout(replay, entry.step, step.layout.parent, sizes.nodeWidth,
      this.pathOpen, step.found?.path) });
  }

  // Moves the nodes and the camera from `from` (or at once when null) to `to`.
  glide(from, to, duration) {
    const { layout } = this.scene;
    // A folded subtree glides at its root's place: from where its root was
    // drawn, or to where it is drawn when it opens.
    const folds = (layout.folds || []).map((fold) => fold.node);
    const moving = layout.shown.concat(folds);
    const start = from && emerging(from, moving, this.step.layout.parent);
    this.motion.run(start, to, duration, moving, this.keys.length, (x, y, view, progress) => {
      this.paint(x, y, view, progress);
      // Busy while gliding, so that a reader (or a test) can wait for the end.
      update(this.svg, 'aria-busy', String(progress < 1));
    });
    const seen = new Uint8Array(this.keys.length);
    for (const node of moving) seen[node] = 1;
    this.drawn = { x: to.x, y: to.y, seen, folds: new Set(folds) };
  }

  // Paints the scene with the nodes at (x, y) through `view`, `progress`
  // (0 to 1) into the glide to it.
  paint(x, y, view, progress = 1) {
    this.view = view.slice();
    update(this.svg, 'viewBox', view.join(' '));
    this.painter.paint(this.scene, this.keys, x, y, view, this.viewport().width / view[2], progress);
    if (this.folded) this.overview.mark(this.neighbourhood, this.cursorMarks);
  }

  // The view the camera takes for the scene: the whole drawing, or the
  // cursors followed at the camera's scale; a tree not folded whole, a
  // folded drawing whole at a readable size or more, until the learner
  // zooms in. What it aims at
  // stays clear of the buttons above it and of the overview where that
  // lies over the drawing.
  targetView() {
    const { width, height } = this.viewport();
    const { bounds, boxes } = this.scene;
    const above = this.viewport().buttonsOver ? PINNED_TOP : 0;
    const below = this.overview.covers();
    const clear = height - above - below;
    const zoomed = this.scale > FOLLOW_SCALE;
    const scale = this.folded && !zoomed ? FOLDED_SCALE : this.scale;
    const whole = this.mode === 'whole' || (!this.folded && !zoomed);
    const view = whole ? wholeView(bounds, width, clear) : followView(bounds, boxes, scale, width, clear);
    const unit = view[2] / width;
    return [view[0], view[1] - above * unit, view[2], view[3] + (above + below) * unit];
  }

  // Paints the scene again through `view`, the nodes where they belong.
  look(view) {
    if (!this.scene) return;
    this.motion.stop();
    const { layout, bounds } = this.scene;
    // Keep some of the drawing in view: its middle may not leave the drawing.
    const cx = Math.max(bounds.left, Math.min(bounds.right, view[0] + view[2] / 2));
    const cy = Math.max(bounds.top, Math.min(bounds.bottom, view[1] + view[3] / 2));
    this.paint(layout.x, layout.y, [cx - view[2] / 2, cy - view[3] / 2, view[2], view[3]]);
  }

  // The learner's zoom by `factor` about the point (px, py) of the screen,
  // or about the cursors when none is given: the camera goes on following
  // at the new scale.
  zoom(factor, px, py) {
    if (!this.scene || !this.view) return;
    const { width, height } = this.viewport();
    const now = width / this.view[2];
    const least = Math.min(READABLE, fitScale(this.scene.bounds, width, height));
    const scale = Math.max(least, Math.min(MOST_SCALE, now * factor));
    const [ux, uy] = px === undefined ? this.cursorsMiddle() : [this.view[0] + px / now, this.view[1] + py / now];
    this.scale = scale;
    this.setMode('follow');
    this.look(zoomView(this.view, scale / now, ux, uy));
  }

  // The point the zoom buttons zoom about: the middle of current's place,
  // where it is in view, else the middle of the view.
  cursorsMiddle() {
    const [left, top, w, h] = this.view;
    const { boxes } = this.scene;
    const x = (boxes[0].left + boxes[0].right) / 2;
    const y = (boxes[0].top + boxes[0].bottom) / 2;
    const inView = x >= left && x <= left + w && y >= top && y <= top + h;
    return inView ? [x, y] : [left + w / 2, top + h / 2];
  }

  // The whole tree, seen at a readable size about the point (x, y) of it:
  // where a press on the overview goes.
  lookWhole(x, y) {
    if (!this.step) return;
    this.setMode('whole');
    this.draw(this.step, 0);
    const { width, height } = this.viewport();
    const w = width / READABLE;
    const h = height / READABLE;
    this.look([x - w / 2, y - h / 2, w, h]);
  }

  // The learner's pan by (dx, dy) px.
  pan(dx, dy) {
    if (!this.scene || !this.view) return;
    const scale = this.viewport().width / this.view[2];
    this.look([this.view[0] - dx / scale, this.view[1] - dy / scale, this.view[2], this.view[3]]);
  }

  toggleWhole() {
    this.setMode(this.mode === 'whole' ? 'follow' : 'whole');
    if (this.mode === 'follow') this.scale = Math.max(this.scale, READABLE);
    if (this.step) this.draw(this.step, WHOLE_MS);
  }

  // Opens or folds again the path from the root down to the cursors'
  // neighbourhood.
  togglePath() {
    this.pathOpen = !this.pathOpen;
    this.openPath.setAttribute('aria-pressed', String(this.pathOpen));
    if (this.step) this.draw(this.step, WHOLE_MS);
  }

  setMode(mode) {
    this.mode = mode;
    this.whole.setAttribute('aria-pressed', String(mode === 'whole'));
    if (this.scene) this.showOverview();
  }

  // The overview, for a tree the camera follows and cannot show whole at a
  // readable size: the whole tree, with the folded drawing's part of it
  // and the cursors marked.
  showOverview() {
    if (!this.folded) {
      this.overview.hide();
      return;
    }
    const { layout, replay } = this.step;
    const { nodeWidth } = this.sizes;
    const bounds = drawingBounds(layout, [], nodeWidth, { x: layout.extent.left, y: 0 });
    const color = replay.color;
    this.overview.draw({ layout, bounds, red: (node) => color[node] === 1 }, nodeWidth);
    // The part of the tree drawn whole, where the whole tree has it.
    let part = null;
    for (const node of this.scene.layout.shown) {
      const box = { left: layout.x[node], top: layout.y[node], right: layout.x[node], bottom: layout.y[node] };
      part = part ? joinBoxes(part, box) : box;
    }
    this.neighbourhood = part ? [part.left, part.top, part.right - part.left, part.bottom - part.top] : null;
    this.cursorMarks = this.scene.places.filter((place) => place.node !== null)
      .map((place) => ({ name: place.name, x: layout.x[place.node], y: layout.y[place.node] }));
  }
}
