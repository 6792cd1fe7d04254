// The drawing of the tree in the page's SVG: nodes, links, the cursors'
// tags and the marks off the tree (the place above the root, the empty
// link current stands on). Elements are made once per node and written
// only where they change; moving from one step to the next glides the
// nodes to their new places.
import { make, setShown, update } from './dom.js';
import { ROW } from './layout.js';
import { ABOVE_ROOT, CURSORS, EMPTY_LINK, cursorAt } from './cursors.js';

const NODE_H = 30;             // height of a node
const TAG_H = 17;              // height of a cursor's tag
const ANIMATED_NODES = 1500;   // larger trees jump from step to step

const tagWidth = (name) => name.length * 7.5 + 12;

export class TreeView {
  // `layers`: the SVG groups drawn in this order: edges, marks, nodes, tags.
  constructor(svg, layers) {
    this.svg = svg;
    this.layers = layers;
    this.frame = null;
    this.found = null;  // the node a query returned, marked on the tree: {node, label}
    this.clear();
  }

  // Forgets every element; the next draw makes them for `keys`.
  reset(keys) {
    const longest = keys.reduce((most, key) => Math.max(most, String(key).length), 1);
    this.nodeWidth = Math.max(NODE_H, longest * 9 + 16);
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
    this.drawn = null;
  }

  showNothing() {
    this.clear();
    update(this.svg, 'viewBox', '0 0 400 120');
    const note = make('text', { x: 200, y: 66, class: 'empty-note' }, this.layers.marks);
    note.textContent = 'No keys yet: the tree is empty.';
  }

  nodeElement(node) {
    let element = this.nodeElements[node];
    if (!element) {
      const width = this.nodeWidth;
      element = make('g', { class: 'node', 'data-node': String(node) }, this.layers.nodes);
      make('rect', { x: -width / 2, y: -NODE_H / 2, width, height: NODE_H, rx: NODE_H / 2 }, element);
      const label = make('text', { y: 5 }, element);
      label.textContent = String(this.keys[node]);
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
      const width = tagWidth(name);
      const group = make('g', { class: 'tag', 'data-cursor': name }, this.layers.tags);
      // A white underlay keeps the links from showing through a stale, faded tag.
      make('rect', { x: -width / 2, y: 0, width, height: TAG_H, rx: 4, fill: '#fff' }, group);
      make('rect', { class: 'fill', x: -width / 2, y: 0, width, height: TAG_H, rx: 4, fill: `var(--${name})` }, group);
      const text = make('text', { y: TAG_H - 4.5 }, group);
      text.textContent = name;
      const ring = make('rect', { class: 'ring', x: -this.nodeWidth / 2 - 4, y: -NODE_H / 2 - 4,
        width: this.nodeWidth + 8, height: NODE_H + 8, rx: NODE_H / 2 + 4, stroke: `var(--${name})` },
      this.layers.tags);
      tag = { group, ring };
      this.tagElements.set(name, tag);
    }
    return tag;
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
    const { columnWidth } = this;
    const step = entry.step;
    const count = layout.shown.length;
    const rootX = replay.root === -1 ? Math.max(count, 1) * columnWidth / 2 : layout.x[replay.root];
    const aboveRoot = { x: rootX, y: 0 };
    const places = this.cursorPlaces(replay, entry, layout, aboveRoot);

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
    const broken = step.broken ? step.broken.node : null;

    const visible = new Uint8Array(replay.keys.length);
    for (const node of layout.shown) {
      visible[node] = 1;
      const element = this.nodeElement(node);
      setShown(element, true);
      update(element, 'class', 'node ' + (replay.color[node] === 1 ? 'red' : 'black') +
        (changed.has(node) ? ' changed' : '') + (node === broken ? ' broken' : ''));
    }
    this.nodeElements.forEach((element, node) => {
      if (element && !visible[node]) setShown(element, false);
    });
    this.edgeElements.forEach((element, child) => {
      if (element && (!visible[child] || layout.parent[child] === -1)) setShown(element, false);
    });
    for (const node of layout.shown) {
      if (layout.parent[node] !== -1) {
        const edge = this.edgeElement(node);
        setShown(edge, true);
        update(edge, 'class', 'edge' + (onPath.has(node) && onPath.has(layout.parent[node]) ? ' path' : ''));
      }
    }

    this.drawMarks(places, aboveRoot, layout);
    const linked = (node) => node === replay.root || layout.parent[node] !== -1;
    const insertion = replay.insertions[entry.insertion];
    if (!linked(insertion.node)) this.drawNewKey(insertion.key, places[0]);
    if (this.found && this.found.entry === entry) this.drawFound(this.found, layout);
    const tags = this.placeTags(places);

    // The view: the whole tree, the position above the root and the tags.
    const width = Math.max(count, 7) * columnWidth;
    const left = Math.min(0, rootX - width / 2, ...places.map((p) => p.x - columnWidth / 2));
    const aboveTags = places.filter((p) => p.where === ABOVE_ROOT)
      .reduce((sum, p) => sum + p.name.length * 7.5 + 16, 0);
    const right = Math.max(width + left, aboveRoot.x + NODE_H / 2 + 6 + aboveTags,
      ...places.map((p) => p.x + columnWidth / 2));
    // Room below the deepest node (or the empty link current stands on) for its tags.
    const bottom = Math.max((layout.deepest + 1) * ROW, ...places.map((p) => p.y)) +
      NODE_H / 2 + 4 * (TAG_H + 2);
    const view = [left - 8, -NODE_H - 10, right - left + 16, bottom + NODE_H + 10];

    const to = { x: layout.x, y: layout.y, view };
    const from = this.drawn && duration > 0 && count <= ANIMATED_NODES ? this.drawn : null;
    this.tween(from, to, layout, tags, from ? duration : 0);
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
  // stands that close), until the new node is linked.
  drawNewKey(key, current) {
    const badge = make('g', { class: 'new-key', transform: `translate(${current.x - this.columnWidth},${current.y})` },
      this.layers.marks);
    const width = this.nodeWidth;
    make('rect', { x: -width / 2, y: -NODE_H / 2, width, height: NODE_H, rx: NODE_H / 2 }, badge);
    const label = make('text', { y: 5 }, badge);
    label.textContent = String(key);
    const caption = make('text', { class: 'caption', y: -NODE_H / 2 - 5 }, badge);
    caption.textContent = 'inserting';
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

  // Writes what a step changes on the tags and says where each goes:
  // cursors on one node stack below it; those above the root stand in a
  // row to the right of that position, clear of the root below.
  placeTags(places) {
    const stacked = new Map();
    let aboveRow = 0;
    return places.map((place) => {
      const { group, ring } = this.tagElement(place.name);
      const at = place.node === null ? place.where : place.node;
      const order = stacked.get(at) || 0;
      stacked.set(at, order + 1);
      const width = tagWidth(place.name);
      let dx = 0;
      let dy = NODE_H / 2 + 3 + order * (TAG_H + 2);
      if (place.where === ABOVE_ROOT) {
        dx = NODE_H / 2 + 6 + aboveRow + width / 2;
        dy = -TAG_H / 2;
        aboveRow += width + 4;
      }
      update(group, 'class', 'tag' + (place.stale ? ' stale' : ''));
      update(group, 'data-at', place.where);
      const ringed = place.node !== null && order === 0;
      setShown(ring, ringed);
      if (ringed) update(ring, 'stroke-dasharray', place.stale ? '4 3' : 'none');
      return { place, group, ring: ringed ? ring : null, dx, dy };
    });
  }

  // Moves every node from where it was drawn to where it belongs, the
  // links and tags with them; at once when `from` is null.
  tween(from, to, layout, tags, duration) {
    cancelAnimationFrame(this.frame);
    const start = performance.now();
    const n = this.keys.length;
    const x = new Float64Array(n);
    const y = new Float64Array(n);
    const view = [0, 0, 0, 0];
    const paint = (now) => {
      const t = duration > 0 ? Math.min(1, (now - start) / duration) : 1;
      const ease = t < 0.5 ? 2 * t * t : 1 - Math.pow(-2 * t + 2, 2) / 2;
      for (const node of layout.shown) {
        const known = from && from.seen[node];
        x[node] = known ? from.x[node] + (to.x[node] - from.x[node]) * ease : to.x[node];
        y[node] = known ? from.y[node] + (to.y[node] - from.y[node]) * ease : to.y[node];
        update(this.nodeElements[node], 'transform', `translate(${x[node]},${y[node]})`);
      }
      for (const node of layout.shown) {
        const above = layout.parent[node];
        if (above !== -1) {
          const edge = this.edgeElements[node];
          update(edge, 'x1', x[above]);
          update(edge, 'y1', y[above]);
          update(edge, 'x2', x[node]);
          update(edge, 'y2', y[node]);
        }
      }
      for (let i = 0; i < 4; ++i) {
        view[i] = from ? from.view[i] + (to.view[i] - from.view[i]) * ease : to.view[i];
      }
      update(this.svg, 'viewBox', view.join(' '));
      for (const { place, group, ring, dx, dy } of tags) {
        const px = place.node === null ? place.x : x[place.node];
        const py = place.node === null ? place.y : y[place.node];
        update(group, 'transform', `translate(${px + dx},${py + dy})`);
        if (ring) update(ring, 'transform', `translate(${px},${py})`);
      }
      if (t < 1) {
        this.frame = requestAnimationFrame(paint);
      }
    };
    paint(start);
    const seen = new Uint8Array(n);
    for (const node of layout.shown) seen[node] = 1;
    this.drawn = { x: to.x, y: to.y, view: to.view, seen };
  }
}
