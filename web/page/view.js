// The drawing of the tree in the page's SVG, seen through a camera that
// follows the cursors at a readable size or shows the whole tree, and that
// the learner can zoom and pan. The scene of a step (scene.js) says what is
// drawn where; the painter makes the elements, the motion glides the nodes
// and the camera from one step to the next, the input reports the
// learner's hands and the overview shows the whole of a large tree.
import { update } from './dom.js';
import { FOLLOW_SCALE, MOST_SCALE, READABLE, fitScale, followView, wholeView, zoomView } from './camera.js';
import { sceneOf } from './scene.js';
import { Painter } from './painter.js';
import { Motion, glides } from './motion.js';
import { bindInput } from './input.js';
import { Overview } from './overview.js';

const WHOLE_MS = 300;                       // the glide into and out of the whole tree
const EMPTY_VIEW = [0, 0, 400, 120];        // the view of the empty tree's note
const FALLBACK_SIZE = { width: 800, height: 500 };  // px, while the drawing has no size

export class TreeView {
  // `layers`: the SVG groups drawn in this order: edges, marks, nodes, tags.
  // `controls`: the zoom buttons, the whole-tree toggle and the overview.
  // A node the learner clicks is reported to `onPickNode`.
  constructor(svg, layers, controls, onPickNode) {
    this.svg = svg;
    this.whole = controls.whole;
    this.painter = new Painter(layers);
    this.motion = new Motion();
    this.overview = new Overview(controls.overview, (x, y) => {
      if (this.view) this.look([x - this.view[2] / 2, y - this.view[3] / 2, this.view[2], this.view[3]]);
    });
    this.mode = 'follow';      // or 'whole'
    this.scale = FOLLOW_SCALE; // px per unit while following
    this.view = null;          // the view box painted last
    this.size = null;          // the drawing's size in px, once measured
    this.reset();
    bindInput(svg, controls, {
      zoom: (factor, px, py) => this.zoom(factor, px, py),
      pan: (dx, dy) => this.pan(dx, dy),
      toggleWhole: () => this.toggleWhole(),
      pickNode: onPickNode,
    });
    if (typeof ResizeObserver === 'function') {
      new ResizeObserver(() => {
        this.size = null;
        this.overview.resized();
        if (this.scene && this.drawn) {
          this.showOverview();
          this.look(this.targetView());
        }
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

  // The size of the drawing on screen, in px: measured once, and again
  // after a resize, since a measure after writing to the page makes the
  // browser lay it out at once.
  viewport() {
    if (!this.size) this.size = { width: this.svg.clientWidth || FALLBACK_SIZE.width, height: this.svg.clientHeight || FALLBACK_SIZE.height };
    return this.size;
  }

  // Draws the scene of `step` ({replay, entry, layout, sizes, found}, as
  // sceneOf takes it), gliding from what was drawn before over `duration`
  // ms (at once when 0).
  draw(step, duration) {
    this.scene = sceneOf(step);
    this.keys = step.replay.keys;
    this.painter.drawMarks(this.scene);
    const { layout } = this.scene;
    const to = { x: layout.x, y: layout.y, view: this.targetView() };
    const glide = duration > 0 && glides(layout.shown.length);
    const from = this.drawn && this.view && glide ? { ...this.drawn, view: this.view } : null;
    this.showOverview();
    this.glide(from, to, duration);
  }

  // Moves the nodes and the camera from `from` (or at once when null) to `to`.
  glide(from, to, duration) {
    const { layout } = this.scene;
    this.motion.run(from, to, duration, layout.shown, this.keys.length, (x, y, view, moving) => {
      this.paint(x, y, view);
      // Busy while gliding, so that a reader (or a test) can wait for the end.
      update(this.svg, 'aria-busy', String(moving));
    });
    const seen = new Uint8Array(this.keys.length);
    for (const node of layout.shown) seen[node] = 1;
    this.drawn = { x: to.x, y: to.y, seen };
  }

  paint(x, y, view) {
    this.view = view.slice();
    update(this.svg, 'viewBox', view.join(' '));
    this.painter.paint(this.scene, this.keys, x, y, view, this.viewport().width / view[2]);
    this.overview.mark(view);
  }

  // The view the camera takes for the scene: the whole drawing, or the
  // cursors followed at the camera's scale.
  targetView() {
    const { width, height } = this.viewport();
    const { bounds, boxes } = this.scene;
    return this.mode === 'whole' ? wholeView(bounds, width, height) : followView(bounds, boxes, this.scale, width, height);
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

  // The learner's zoom by `factor` about the point (px, py) of the screen:
  // the camera goes on following at the new scale.
  zoom(factor, px, py) {
    if (!this.scene || !this.view) return;
    const { width, height } = this.viewport();
    const now = width / this.view[2];
    const least = Math.min(READABLE, fitScale(this.scene.bounds, width, height));
    const scale = Math.max(least, Math.min(MOST_SCALE, now * factor));
    const ux = this.view[0] + (px === undefined ? this.view[2] / 2 : px / now);
    const uy = this.view[1] + (py === undefined ? this.view[3] / 2 : py / now);
    this.scale = scale;
    this.setMode('follow');
    this.look(zoomView(this.view, scale / now, ux, uy));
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
    if (!this.scene) return;
    const { layout } = this.scene;
    const from = glides(layout.shown.length) ? { ...this.drawn, view: this.view } : null;
    this.glide(from, { x: layout.x, y: layout.y, view: this.targetView() }, WHOLE_MS);
  }

  setMode(mode) {
    this.mode = mode;
    this.whole.setAttribute('aria-pressed', String(mode === 'whole'));
    if (this.scene) this.showOverview();
  }

  // The overview, for a tree the camera follows and cannot show whole at a
  // readable size.
  showOverview() {
    const { width, height } = this.viewport();
    const whole = this.mode === 'whole' || fitScale(this.scene.bounds, width, height) >= READABLE;
    if (whole) this.overview.hide();
    else this.overview.draw(this.scene, this.sizes.nodeWidth);
  }
}
