// The drawing of the tree in the page's SVG: nodes, links, the cursors'
// tags and the marks off the tree (the place above the root, the empty
// link current stands on), seen through a camera that follows the cursors
// at a readable size or shows the whole tree, and that the learner can zoom
// and pan. Only what is in view has elements on screen; they are made once
// per node and written only where they change. Moving from one step to the
// next glides the nodes and the camera to their new places.
import { make, setShown, update } from './dom.js';
import { ROW } from './layout.js';
import { ABOVE_ROOT, CURSORS, EMPTY_LINK, cursorAt } from './cursors.js';
import { FOLLOW_SCALE, MOST_SCALE, NODE_H, READABLE, TAG_H, drawingBounds, fitScale, followView, joinBoxes, placeBox, tagOffsets, wholeView, zoomView } from './camera.js';

const ANIMATED_NODES = 1500;   // larger trees jump from step to step
const LETTER = 10;             // room in a node for its R or B
const PINNED_TOP = 40;         // px at the top of the view kept clear of pinned tags, for the buttons
// Whether a tree of `count` nodes moves smoothly: not when the learner asks
// for reduced motion, nor when it is too large to animate.
const glides = (count) => count <= ANIMATED_NODES && !matchMedia('(prefers-reduced-motion: reduce)').matches;

export class TreeView {
  // `layers`: the SVG groups drawn in this order: edges, marks, nodes, tags.
  // `controls`: the zoom buttons, the whole-tree toggle and the overview canvas.
  constructor(svg, layers, controls) {
    this.svg = svg;
    this.layers = layers;
    this.controls = controls;
    this.frame = null;
    this.mode = 'follow';      // or 'whole'
    this.scale = FOLLOW_SCALE; // px per unit while following
    this.view = null;          // the view box painted last
    this.size = null;          // the drawing's size in px, once measured
    this.found = null;         // the node a query returned, marked on the tree: {node, label}
    this.clear();
    this.bindControls();
  }

  // Forgets every element; the next draw makes them for `keys`.
  reset(keys) {
    const longest = keys.reduce((most, key) => Math.max(most, String(key).length), 1);
    this.nodeWidth = Math.max(NODE_H, longest * 9 + 16) + LETTER;
    this.columnWidth = this.nodeWidth + 12;
    this.keys = keys;
    this.found = null;
    this.clear();
  }

  clear() {
    cancelAnimationFrame(this.frame);
    for (const layer of Object.values(this.layers)) layer.textContent = '';
    this.nodeElements = [];
    this.edgeElements = [];
    this.tagElements = new Map();
    this.brokenMark = null;
    this.shownNodes = [];      // the nodes and links that have elements on screen
    this.shownEdges = [];
    this.drawn = null;
    this.scene = null;
    this.setOverview(false);
  }

  showNothing() {
    this.clear();
    this.view = [0, 0, 400, 120];
    update(this.svg, 'viewBox', '0 0 400 120');
    const note = make('text', { x: 200, y: 66, class: 'empty-note' }, this.layers.marks);
    note.textContent = 'No keys yet: the tree is empty.';
  }

  // The size of the drawing on screen, in px: measured once, and again
  // after a resize, since a measure after writing to the page makes the
  // browser lay it out at once.
  viewport() {
    if (!this.size) this.size = { width: this.svg.clientWidth || 800, height: this.svg.clientHeight || 500 };
    return this.size;
  }

  nodeElement(node) {
    let element = this.nodeElements[node];
    if (!element) {
      const width = this.nodeWidth;
      element = make('g', { class: 'node', 'data-node': String(node) }, this.layers.nodes);
      make('rect', { x: -width / 2, y: -NODE_H / 2, width, height: NODE_H, rx: NODE_H / 2 }, element);
      const label = make('text', { x: -LETTER / 2, y: 5 }, element);
      label.textContent = String(this.keys[node]);
      // The color as a letter too, so that color is not its only sign.
      make('text', { class: 'rb', x: width / 2 - LETTER - 1, y: 4 }, element);
      this.nodeElements[node] = element;
    }
    return element;
  }

  edgeElement(child) {
    let element = this.edgeElements[child];
    if (!element) {
      element = make('line', { class: 'edge' }, this.layers.edges);
      this.edgeElements[child] = element;
    }
    return element;
  }

  // A cursor's tag and the ring it draws around its node, made once.
  tagElement(name) {
    let tag = this.tagElements.get(name);
    if (!tag) {
      const width = tagOffsets([{ name, node: 0 }])[0].width;
      const group = make('g', { class: 'tag', 'data-cursor': name }, this.layers.tags);
      // A white underlay keeps the links from showing through a stale, faded tag.
      make('rect', { x: -width / 2, y: 0, width, height: TAG_H, rx: 4, fill: '#fff' }, group);
      make('rect', { class: 'fill', x: -width / 2, y: 0, width, height: TAG_H, rx: 4, fill: `var(--${name})` }, group);
      const text = make('text', { y: TAG_H - 4.5 }, group);
      text.textContent = name;
      const ring = make('rect', { class: 'ring', x: -this.nodeWidth / 2 - 4, y: -NODE_H / 2 - 4,
        width: this.nodeWidth + 8, height: NODE_H + 8, rx: NODE_H / 2 + 4, stroke: `var(--${name})` },
      this.layers.tags);
      tag = { group, ring, rects: [group.children[0], group.children[1]], text };
      this.tagElements.set(name, tag);
    }
    return tag;
  }

  // The mark of the node at which the tree breaks a rule: a badge on its
  // corner, light on any node and outlined against the page, so it shows on
  // red and leaves the node's own outline (the "changed" ring) in view.
  brokenElement() {
    if (!this.brokenMark) {
      this.brokenMark = make('g', { class: 'broken-mark' }, this.layers.tags);
      make('circle', { r: 8 }, this.brokenMark);
      const text = make('text', { y: 4 }, this.brokenMark);
      text.textContent = '!';
    }
    return this.brokenMark;
  }

  // Where each cursor stands at `entry`'s step, in the drawing's units.
  cursorPlaces(replay, entry, layout, aboveRoot) {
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
        return { ...place, x: aboveRoot.x, y: aboveRoot.y + ROW };
      }
      const side = key < replay.keys[parent] ? -1 : 1;
      return { ...place, from: parent,
        x: layout.x[parent] + side * this.columnWidth / 2, y: layout.y[parent] + ROW };
    });
  }

  // Draws `replay`'s tree at `entry`, laid out as `layout`, gliding from
  // what was drawn before over `duration` ms (at once when 0).
  draw(replay, entry, layout, duration) {
    const step = entry.step;
    const count = layout.shown.length;
    const rootX = replay.root === -1 ? this.columnWidth / 2 : layout.x[replay.root];
    const aboveRoot = { x: rootX, y: 0 };
    const places = this.cursorPlaces(replay, entry, layout, aboveRoot);
    const offsets = tagOffsets(places);

    // The path the insertion came down: from the root to current (or to
    // the node above the empty link current stepped onto).
    const onPath = new Set();
    let walk = step.cursors.current;
    if (walk === null) walk = step.cursors.parent;
    while (walk !== null && walk !== undefined && walk !== -1 && !onPath.has(walk)) {
      onPath.add(walk);
      walk = layout.parent[walk];
    }
    const changed = new Set(step.changes.map((change) => change.node));
    const broken = step.broken && step.broken.node !== null ? step.broken.node : -1;

    this.drawMarks(places, aboveRoot, layout);
    const boxes = places.map((place, i) => placeBox(place, offsets[i], this.nodeWidth));
    const linked = (node) => node === replay.root || layout.parent[node] !== -1;
    const insertion = replay.insertions[entry.insertion];
    if (!linked(insertion.node)) {
      const badge = this.drawNewKey(insertion.key, places[0]);
      boxes[0] = joinBoxes(boxes[0], badge);
    }
    if (this.found && this.found.entry === entry) this.drawFound(this.found, layout);
    const tags = this.placeTags(places, offsets);
    const bounds = drawingBounds(layout, boxes, this.nodeWidth, aboveRoot);
    this.scene = {
      layout, bounds, tags, broken, boxes,
      nodeClass: (node) => 'node ' + (replay.color[node] === 1 ? 'red' : 'black') +
        (changed.has(node) ? ' changed' : '') + (node === broken ? ' broken' : ''),
      red: (node) => replay.color[node] === 1,
      edgeClass: (node) => 'edge' + (onPath.has(node) && onPath.has(layout.parent[node]) ? ' path' : ''),
    };
    const to = { x: layout.x, y: layout.y, view: this.targetView() };
    const glide = duration > 0 && glides(count);
    const from = this.drawn && this.view && glide ? { ...this.drawn, view: this.view } : null;
    this.drawOverview();
    this.tween(from, to, from ? duration : 0);
  }

  // The view the camera takes for the scene: the whole drawing, or the
  // cursors followed at the camera's scale.
  targetView() {
    const { width, height } = this.viewport();
    const { bounds, boxes } = this.scene;
    return this.mode === 'whole' ? wholeView(bounds, width, height) : followView(bounds, boxes, this.scale, width, height);
  }

  // The dashed position above the root, and the small square of the empty
  // link that current stands on, with its link from the node above; drawn
  // at the step's layout, not moved while the nodes glide.
  drawMarks(places, aboveRoot, layout) {
    const marks = this.layers.marks;
    marks.textContent = '';
    const above = make('g', { class: 'above', transform: `translate(${aboveRoot.x},${aboveRoot.y})` }, marks);
    make('circle', { r: NODE_H / 2 }, above);
    const label = make('text', { y: -NODE_H / 2 - 6 }, above);
    label.textContent = ABOVE_ROOT;
    for (const place of places) {
      if (place.where === EMPTY_LINK) {
        const nil = make('g', { class: 'nil', transform: `translate(${place.x},${place.y})` }, marks);
        if (place.from !== undefined) {
          const parentX = layout.x[place.from] - place.x;
          const parentY = layout.y[place.from] - place.y;
          make('line', { x1: parentX, y1: parentY + NODE_H / 2, x2: 0, y2: -7 }, nil);
        }
        make('rect', { x: -7, y: -7, width: 14, height: 14 }, nil);
        const text = make('text', { y: -12 }, nil);
        text.textContent = EMPTY_LINK;
      }
    }
  }

  // The key being inserted, beside current on the way down: a badge one
  // column to the left of current's place (on the same row no other node
  // stands that close), until the new node is linked. Returns its box.
  drawNewKey(key, current) {
    const x = current.x - this.columnWidth;
    const badge = make('g', { class: 'new-key', transform: `translate(${x},${current.y})` }, this.layers.marks);
    const width = this.nodeWidth;
    make('rect', { x: -width / 2, y: -NODE_H / 2, width, height: NODE_H, rx: NODE_H / 2 }, badge);
    const label = make('text', { y: 5 }, badge);
    label.textContent = String(key);
    const caption = make('text', { class: 'caption', y: -NODE_H / 2 - 5 }, badge);
    caption.textContent = 'inserting';
    return { left: x - width / 2, top: current.y - NODE_H / 2 - 18, right: x + width / 2, bottom: current.y + NODE_H / 2 };
  }

  // The node a query of the playground returned (this.found: {node,
  // label, entry}, drawn only at that entry's step, whose tree the query
  // asked), with the query's name above it.
  drawFound({ node, label }, layout) {
    const mark = make('g', { class: 'found', 'data-node': String(node), transform: `translate(${layout.x[node]},${layout.y[node]})` },
      this.layers.marks);
    make('rect', { x: -this.nodeWidth / 2 - 7, y: -NODE_H / 2 - 7, width: this.nodeWidth + 14,
      height: NODE_H + 14, rx: NODE_H / 2 + 7 }, mark);
    const text = make('text', { y: -NODE_H / 2 - 12 }, mark);
    text.textContent = label;
  }

  // Writes what a step changes on the tags; the frames move them.
  placeTags(places, offsets) {
    return places.map((place, i) => {
      const { group, ring, rects, text } = this.tagElement(place.name);
      update(group, 'data-at', place.where);
      const ringed = place.node !== null && offsets[i].order === 0;
      setShown(ring, ringed);
      if (ringed) update(ring, 'stroke-dasharray', place.stale ? '4 3' : 'none');
      return { place, group, rects, text, ring: ringed ? ring : null, ...offsets[i] };
    });
  }

  // Moves every node from where it was drawn to where it belongs, the
  // links, tags and camera with them; at once when `from` is null.
  tween(from, to, duration) {
    cancelAnimationFrame(this.frame);
    const { layout } = this.scene;
    const start = performance.now();
    const n = this.keys.length;
    const x = new Float64Array(n);
    const y = new Float64Array(n);
    const view = [0, 0, 0, 0];
    const frame = (now) => {
      const t = from ? Math.min(1, (now - start) / duration) : 1;
      const ease = t < 0.5 ? 2 * t * t : 1 - Math.pow(-2 * t + 2, 2) / 2;
      for (const node of layout.shown) {
        const known = from && from.seen[node];
        x[node] = known ? from.x[node] + (to.x[node] - from.x[node]) * ease : to.x[node];
        y[node] = known ? from.y[node] + (to.y[node] - from.y[node]) * ease : to.y[node];
      }
      for (let i = 0; i < 4; ++i) {
        view[i] = from ? from.view[i] + (to.view[i] - from.view[i]) * ease : to.view[i];
      }
      this.paint(x, y, view);
      // Busy while gliding, so that a reader (or a test) can wait for the end.
      update(this.svg, 'aria-busy', String(t < 1));
      if (t < 1) this.frame = requestAnimationFrame(frame);
    };
    frame(start);
    const seen = new Uint8Array(n);
    for (const node of layout.shown) seen[node] = 1;
    this.drawn = { x: to.x, y: to.y, seen };
  }

  // Paints the scene with the nodes at (x, y) through `view`: elements for
  // what is in view (a column's margin around it), none for the rest.
  paint(x, y, view) {
    const { layout, tags, broken, nodeClass, edgeClass, red } = this.scene;
    this.view = view.slice();
    update(this.svg, 'viewBox', view.join(' '));
    const margin = this.columnWidth;
    const left = view[0] - margin;
    const right = view[0] + view[2] + margin;
    const top = view[1] - margin;
    const bottom = view[1] + view[3] + margin;
    const halfWidth = this.nodeWidth / 2;
    const nodes = [];
    const edges = [];
    for (const node of layout.shown) {
      const nx = x[node];
      const ny = y[node];
      if (nx + halfWidth >= left && nx - halfWidth <= right && ny + NODE_H >= top && ny - NODE_H <= bottom) {
        const element = this.nodeElement(node);
        update(element, 'class', nodeClass(node));
        const letter = red(node) ? 'R' : 'B';
        if (element.lastChild.textContent !== letter) element.lastChild.textContent = letter;
        update(element, 'transform', `translate(${nx},${ny})`);
        nodes.push(node);
      }
      const above = layout.parent[node];
      // A link whose box meets the view (no object made: this runs for every node).
      if (above !== -1 && Math.max(nx, x[above]) >= left && Math.min(nx, x[above]) <= right &&
          ny >= top && y[above] <= bottom) {
        const edge = this.edgeElement(node);
        update(edge, 'class', edgeClass(node));
        update(edge, 'x1', x[above]);
        update(edge, 'y1', y[above]);
        update(edge, 'x2', nx);
        update(edge, 'y2', ny);
        edges.push(node);
      }
    }
    this.shownNodes = this.showOnly(this.nodeElements, this.layers.nodes, this.shownNodes, nodes);
    this.shownEdges = this.showOnly(this.edgeElements, this.layers.edges, this.shownEdges, edges);
    for (const tag of tags) {
      const { place, ring } = tag;
      const px = place.node === null ? place.x : x[place.node];
      const py = place.node === null ? place.y : y[place.node];
      this.placeTag(tag, px + tag.dx, py + tag.dy, view);
      if (ring) update(ring, 'transform', `translate(${px},${py})`);
    }
    if (broken !== -1 || this.brokenMark) {
      const mark = this.brokenElement();
      setShown(mark, broken !== -1);
      if (broken !== -1) {
        update(mark, 'transform', `translate(${x[broken] + this.nodeWidth / 2 - 4},${y[broken] - NODE_H / 2 + 1})`);
      }
    }
    this.paintOverview();
  }

  // Puts a tag with the middle of its top edge at (tx, ty), or, when that is
  // out of `view`, at the view's edge with an arrow towards its cursor.
  placeTag({ place, group, rects, text, width }, tx, ty, view) {
    const scale = this.viewport().width / view[2];
    const margin = 4 / scale;
    const low = { x: view[0] + margin, y: view[1] + PINNED_TOP / scale };
    const high = { x: view[0] + view[2] - margin, y: view[1] + view[3] - TAG_H - margin };
    const pinned = tx - width / 2 < view[0] || tx + width / 2 > view[0] + view[2] ||
      ty < view[1] || ty + TAG_H > view[1] + view[3];
    let arrow = '';
    let wide = width;
    if (pinned) {
      wide = width + 14;
      const px = Math.max(low.x + wide / 2, Math.min(high.x - wide / 2, tx));
      const py = Math.max(low.y, Math.min(high.y, ty));
      arrow = Math.abs(tx - px) * view[3] > Math.abs(ty - py) * view[2] ? (tx < px ? '\u2190 ' : ' \u2192')
        : (ty < py ? '\u2191 ' : ' \u2193');
      tx = px;
      ty = py;
    }
    const words = arrow.startsWith(' ') ? place.name + arrow : arrow + place.name;
    if (text.textContent !== words) text.textContent = words;
    for (const rect of rects) {
      update(rect, 'x', -wide / 2);
      update(rect, 'width', wide);
    }
    update(group, 'class', 'tag' + (place.stale ? ' stale' : '') + (pinned ? ' pinned' : ''));
    update(group, 'transform', `translate(${tx},${ty})`);
  }

  // Puts the elements of `now` in `layer` and takes out those of `before`
  // not in it: out of the page, not just hidden, so that the browser lays
  // out only what is in view however large the tree.
  showOnly(elements, layer, before, now) {
    const keep = new Set(now);
    for (const index of before) {
      if (!keep.has(index)) elements[index].remove();
    }
    for (const index of now) {
      if (!elements[index].isConnected) layer.appendChild(elements[index]);
    }
    return now;
  }

  // Paints the scene again through `view`, the nodes where they belong.
  look(view) {
    if (!this.scene) return;
    cancelAnimationFrame(this.frame);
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

  setMode(mode) {
    this.mode = mode;
    this.controls.whole.setAttribute('aria-pressed', String(mode === 'whole'));
    if (this.scene) this.drawOverview();
  }

  bindControls() {
    const { zoomIn, zoomOut, whole, overview } = this.controls;
    zoomIn.addEventListener('click', () => this.zoom(1.25));
    zoomOut.addEventListener('click', () => this.zoom(0.8));
    whole.addEventListener('click', () => {
      this.setMode(this.mode === 'whole' ? 'follow' : 'whole');
      if (this.mode === 'follow') this.scale = Math.max(this.scale, READABLE);
      if (!this.scene) return;
      const { layout } = this.scene;
      const from = glides(layout.shown.length) ? { ...this.drawn, view: this.view } : null;
      this.tween(from, { x: layout.x, y: layout.y, view: this.targetView() }, 300);
    });
    const svg = this.svg;
    const point = (event) => {
      const rect = svg.getBoundingClientRect();
      return [event.clientX - rect.left, event.clientY - rect.top];
    };
    svg.addEventListener('wheel', (event) => {
      event.preventDefault();
      this.zoom(Math.exp(-event.deltaY * 0.0015), ...point(event));
    }, { passive: false });
    // One pointer pans; two pinch.
    const pointers = new Map();
    svg.addEventListener('pointerdown', (event) => {
      pointers.set(event.pointerId, point(event));
      svg.setPointerCapture(event.pointerId);
    });
    svg.addEventListener('pointermove', (event) => {
      const last = pointers.get(event.pointerId);
      if (!last) return;
      const now = point(event);
      if (pointers.size === 1) {
        this.pan(now[0] - last[0], now[1] - last[1]);
      } else if (pointers.size === 2) {
        const other = [...pointers].find(([id]) => id !== event.pointerId)[1];
        const before = Math.hypot(last[0] - other[0], last[1] - other[1]);
        const after = Math.hypot(now[0] - other[0], now[1] - other[1]);
        if (before > 0) this.zoom(after / before, (now[0] + other[0]) / 2, (now[1] + other[1]) / 2);
      }
      pointers.set(event.pointerId, now);
    });
    const lift = (event) => pointers.delete(event.pointerId);
    svg.addEventListener('pointerup', lift);
    svg.addEventListener('pointercancel', lift);
    overview.addEventListener('pointerdown', (event) => {
      if (!this.overviewMap || !this.view) return;
      const rect = overview.getBoundingClientRect();
      const { left, top, scale } = this.overviewMap;
      const cx = left + (event.clientX - rect.left) / scale;
      const cy = top + (event.clientY - rect.top) / scale;
      this.look([cx - this.view[2] / 2, cy - this.view[3] / 2, this.view[2], this.view[3]]);
    });
    if (typeof ResizeObserver === 'function') {
      new ResizeObserver(() => {
        this.size = null;
        this.overviewWidth = null;
        if (this.scene && this.drawn) {
          this.drawOverview();
          this.look(this.targetView());
        }
      }).observe(svg);
    }
  }

  // The overview: the whole tree small, for a tree the camera follows and
  // cannot show whole at a readable size, with the viewed region marked. Its dots are drawn again only
  // when the tree's shape or colors change.
  drawOverview() {
    const { layout, bounds, red } = this.scene;
    const { width, height } = this.viewport();
    const whole = this.mode === 'whole' || fitScale(bounds, width, height) >= READABLE;
    this.setOverview(!whole);
    if (whole) return;
    const box = this.controls.overview;
    const canvas = box.firstElementChild;
    if (!this.overviewWidth) this.overviewWidth = box.clientWidth || 160;
    const cssWidth = this.overviewWidth;
    // As high as the tree's shape asks, within limits.
    const shape = (bounds.bottom - bounds.top) / (bounds.right - bounds.left);
    const cssHeight = Math.round(Math.max(24, Math.min(96, cssWidth * shape)));
    const scale = Math.min(cssWidth / (bounds.right - bounds.left), cssHeight / (bounds.bottom - bounds.top));
    const left = bounds.left - (cssWidth / scale - (bounds.right - bounds.left)) / 2;
    const top = bounds.top - (cssHeight / scale - (bounds.bottom - bounds.top)) / 2;
    this.overviewMap = { left, top, scale, width: cssWidth, height: cssHeight };
    const dots = new Float64Array(layout.shown.length * 3);
    layout.shown.forEach((node, i) => {
      dots[3 * i] = layout.x[node];
      dots[3 * i + 1] = layout.y[node];
      dots[3 * i + 2] = red(node) ? 1 : 0;
    });
    const same = this.overviewDots && this.overviewDots.length === dots.length &&
      this.overviewDots.every((value, i) => value === dots[i]) && this.overviewScale === scale;
    if (same) return;
    this.overviewDots = dots;
    this.overviewScale = scale;
    const ratio = window.devicePixelRatio || 1;
    update(canvas, 'style', `height: ${cssHeight}px`);
    canvas.width = Math.round(cssWidth * ratio);
    canvas.height = Math.round(cssHeight * ratio);
    const context = canvas.getContext('2d');
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    const dot = Math.max(1.5, Math.min(4, this.nodeWidth * scale));
    for (const [style, isRed] of [['#212121', 0], ['#c62828', 1]]) {
      context.fillStyle = style;
      context.beginPath();
      for (let i = 0; i < dots.length; i += 3) {
        if (dots[i + 2] === isRed) {
          context.rect((dots[i] - left) * scale - dot / 2, (dots[i + 1] - top) * scale - dot / 2, dot, dot);
        }
      }
      context.fill();
    }
  }

  setOverview(shown) {
    this.controls.overview.hidden = !shown;
    if (!shown) this.overviewMap = null;
  }

  // Marks the viewed region on the overview, clipped to it.
  paintOverview() {
    if (!this.overviewMap) return;
    const { left, top, scale, width, height } = this.overviewMap;
    const x = Math.max(0, (this.view[0] - left) * scale);
    const y = Math.max(0, (this.view[1] - top) * scale);
    const right = Math.min(width, (this.view[0] + this.view[2] - left) * scale);
    const bottom = Math.min(height, (this.view[1] + this.view[3] - top) * scale);
    update(this.controls.overview.lastElementChild, 'style', `left: ${x.toFixed(1)}px; top: ${y.toFixed(1)}px; ` +
      `width: ${Math.max(4, right - x).toFixed(1)}px; height: ${Math.max(4, bottom - y).toFixed(1)}px`);
  }
}
