// The stepper: draws every step of a recording made by the library's step
// recorder (the JSON in #rbtree-steps) and lets a learner move through it.
// It draws only what the recording says: the tree at a step is the replay
// of the changes of every step before it, so nothing of the algorithm is
// computed here. The playground, at the end of this file, reuses it.
(function () {
  'use strict';

  const SVG = 'http://www.w3.org/2000/svg';
  const CURSORS = ['current', 'parent', 'grand', 'great'];
  const RULES = [
    ['colors', 'Every node is red or black.'],
    ['black-root', 'The root is black.'],
    ['red-red', 'No red node has a red child.'],
    ['black-height', 'Every path from a node down to an empty link passes the same number of black nodes.'],
  ];
  const ROW = 78;          // height of a level of the tree
  const NODE_H = 30;       // height of a node
  const TAG_H = 17;        // height of a cursor's tag
  const ANIMATED_NODES = 1500;  // larger trees jump from step to step

  const $ = (id) => document.getElementById(id);

  // Writes an attribute only when it changes: a large tree changes little
  // from one step to the next, and every write costs the browser work.
  function update(element, name, value) {
    const text = String(value);
    const cache = element.cache || (element.cache = {});
    if (cache[name] !== text) {
      cache[name] = text;
      element.setAttribute(name, text);
    }
  }

  function setShown(element, shown) {
    const display = shown ? '' : 'none';
    if (element.style.display !== display) element.style.display = display;
  }

  function make(name, attributes, parent) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes || {})) {
      element.setAttribute(key, value);
    }
    if (parent) {
      parent.appendChild(element);
    }
    return element;
  }

  // The recording, flattened into one list of steps, and the tree at one of
  // them. Moving forward applies a step's changes and keeps what they
  // replaced, so moving back is as cheap.
  class Replay {
    constructor(data) {
      this.keys = data.keys;
      this.insertions = data.insertions;
      this.steps = [];
      this.starts = [];
      this.insertions.forEach((insertion, i) => {
        this.starts.push(this.steps.length);
        insertion.steps.forEach((step, j) => this.steps.push({ insertion: i, index: j, step }));
      });
      const n = this.keys.length;
      this.color = new Int8Array(n).fill(1);
      this.left = new Int32Array(n).fill(-1);
      this.right = new Int32Array(n).fill(-1);
      this.root = -1;
      this.at = -1;
      this.undo = new Array(this.steps.length);
    }

    forward() {
      const at = ++this.at;
      const step = this.steps[at].step;
      const undo = { root: this.root, nodes: [] };
      for (const change of step.changes) {
        const node = change.node;
        undo.nodes.push([node, this.color[node], this.left[node], this.right[node]]);
        this.color[node] = change.color;
        this.left[node] = change.left === null ? -1 : change.left;
        this.right[node] = change.right === null ? -1 : change.right;
      }
      if ('root' in step) {
        this.root = step.root === null ? -1 : step.root;
      }
      this.undo[at] = undo;
    }

    backward() {
      const undo = this.undo[this.at--];
      for (let i = undo.nodes.length - 1; i >= 0; --i) {
        const [node, color, left, right] = undo.nodes[i];
        this.color[node] = color;
        this.left[node] = left;
        this.right[node] = right;
      }
      this.root = undo.root;
    }

    goTo(target) {
      while (this.at < target) this.forward();
      while (this.at > target) this.backward();
    }
  }

  // Each node in the column of its in-order place and the row of its depth.
  function layOut(replay, columnWidth) {
    const n = replay.keys.length;
    const x = new Float64Array(n);
    const y = new Float64Array(n);
    const parent = new Int32Array(n).fill(-1);
    const shown = [];
    let deepest = -1;
    const stack = [];
    let node = replay.root;
    let depth = 0;
    const depthOf = new Int32Array(n);
    while (node !== -1 || stack.length > 0) {
      while (node !== -1) {
        depthOf[node] = depth;
        stack.push(node);
        const left = replay.left[node];
        if (left !== -1) parent[left] = node;
        node = left;
        depth += 1;
      }
      node = stack.pop();
      depth = depthOf[node];
      x[node] = (shown.length + 0.5) * columnWidth;
      y[node] = (depth + 1) * ROW;
      deepest = Math.max(deepest, depth);
      shown.push(node);
      const right = replay.right[node];
      if (right !== -1) parent[right] = node;
      node = right;
      depth += 1;
    }
    return { x, y, parent, shown, deepest };
  }

  class Stepper {
    constructor() {
      this.svg = $('tree');
      this.layers = { edges: $('edges'), marks: $('marks'), nodes: $('nodes'), tags: $('tags') };
      this.speed = 1;
      this.timer = null;
      this.frame = null;
      this.hashPrefix = '';
      this.bindControls();
    }

    // Shows a recording; `where` is a flat step index, 'end', or a function
    // of the replay that gives one.
    load(data, where) {
      this.stopPlaying();
      this.replay = new Replay(data);
      const longest = data.keys.reduce((most, key) => Math.max(most, String(key).length), 1);
      this.nodeWidth = Math.max(NODE_H, longest * 9 + 16);
      this.columnWidth = this.nodeWidth + 12;
      for (const layer of Object.values(this.layers)) layer.textContent = '';
      this.nodeElements = [];
      this.edgeElements = [];
      this.tagElements = null;
      this.drawn = null;
      this.traceFor = -1;
      const slider = $('slider');
      slider.max = String(Math.max(0, this.replay.steps.length - 1));
      const last = this.replay.steps.length - 1;
      const at = where === 'end' ? last : typeof where === 'function' ? where(this.replay) : where || 0;
      this.show(Math.max(0, Math.min(last, at)), false);
    }

    bindControls() {
      const on = (id, handler) => $(id).addEventListener('click', handler);
      on('first', () => this.show(0));
      on('last', () => this.show(this.replay.steps.length - 1));
      on('prev-step', () => this.show(this.replay.at - 1));
      on('next-step', () => this.show(this.replay.at + 1));
      on('prev-insertion', () => this.previousInsertion());
      on('next-insertion', () => this.nextInsertion());
      on('play', () => (this.timer ? this.stopPlaying() : this.startPlaying()));
      $('speed').addEventListener('change', (event) => { this.speed = Number(event.target.value); });
      $('slider').addEventListener('input', (event) => this.show(Number(event.target.value), false));
      $('trace').addEventListener('click', (event) => {
        const item = event.target.closest('li');
        if (item) this.show(this.replay.starts[this.traceFor] + Number(item.dataset.index));
      });
      document.addEventListener('keydown', (event) => this.onKey(event));
    }

    onKey(event) {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      if (event.target.closest && event.target.closest('input, select, textarea')) return;
      const actions = {
        ArrowLeft: () => this.show(this.replay.at - 1),
        ArrowRight: () => this.show(this.replay.at + 1),
        ArrowUp: () => this.previousInsertion(),
        PageUp: () => this.previousInsertion(),
        ArrowDown: () => this.nextInsertion(),
        PageDown: () => this.nextInsertion(),
        Home: () => this.show(0),
        End: () => this.show(this.replay.steps.length - 1),
        ' ': () => (this.timer ? this.stopPlaying() : this.startPlaying()),
        '+': () => this.changeSpeed(1),
        '=': () => this.changeSpeed(1),
        '-': () => this.changeSpeed(-1),
      };
      const action = actions[event.key];
      if (action) {
        event.preventDefault();
        action();
      }
    }

    changeSpeed(by) {
      const select = $('speed');
      select.selectedIndex = Math.max(0, Math.min(select.options.length - 1, select.selectedIndex + by));
      this.speed = Number(select.value);
    }

    previousInsertion() {
      const { at, starts, steps } = this.replay;
      if (steps.length === 0) return;
      const insertion = steps[at].insertion;
      this.show(at > starts[insertion] ? starts[insertion] : starts[Math.max(0, insertion - 1)]);
    }

    nextInsertion() {
      const { at, starts, steps } = this.replay;
      if (steps.length === 0) return;
      const next = steps[at].insertion + 1;
      this.show(next < starts.length ? starts[next] : steps.length - 1);
    }

    startPlaying() {
      if (this.replay.at >= this.replay.steps.length - 1) this.show(0, false);
      const tick = () => {
        if (this.replay.at >= this.replay.steps.length - 1) {
          this.stopPlaying();
          return;
        }
        this.show(this.replay.at + 1);
        this.timer = setTimeout(tick, 1400 / this.speed);
      };
      this.timer = setTimeout(tick, 700 / this.speed);
      $('play').innerHTML = '&#x23F8; Pause';
    }

    stopPlaying() {
      clearTimeout(this.timer);
      this.timer = null;
      $('play').innerHTML = '&#x25B6; Play';
    }

    // Shows step `target` of the flattened list, moving there smoothly when
    // `animate` is not false.
    show(target, animate) {
      const replay = this.replay;
      const empty = replay.steps.length === 0;
      for (const id of ['first', 'prev-insertion', 'prev-step', 'play', 'next-step', 'next-insertion', 'last', 'slider']) {
        $(id).disabled = empty;
      }
      if (empty) {
        this.showNothing();
        return;
      }
      target = Math.max(0, Math.min(replay.steps.length - 1, target));
      replay.goTo(target);
      const entry = replay.steps[target];
      const layout = layOut(replay, this.columnWidth);
      this.drawTree(entry, layout, animate !== false && layout.shown.length <= ANIMATED_NODES);
      this.drawPanel(entry);
      $('slider').value = String(target);
      $('where').textContent = `Insertion ${entry.insertion + 1} of ${replay.insertions.length}` +
        ` \u00b7 step ${target + 1} of ${replay.steps.length} in all`;
      const address = this.address(entry);
      if (location.hash !== address) history.replaceState(null, '', address);
    }

    showNothing() {
      for (const layer of Object.values(this.layers)) layer.textContent = '';
      update(this.svg, 'viewBox', '0 0 400 120');
      const note = make('text', { x: 200, y: 66, class: 'empty-note' }, this.layers.marks);
      note.textContent = 'No keys yet: the tree is empty.';
      $('step-title').textContent = 'Nothing inserted';
      $('explain').textContent = 'There are no steps to show.';
      for (const id of ['cursors', 'trace', 'rules']) $(id).textContent = '';
      $('where').textContent = '';
      const address = this.hashPrefix ? '#' + this.hashPrefix : location.pathname + location.search;
      if (location.hash !== (this.hashPrefix ? '#' + this.hashPrefix : '')) history.replaceState(null, '', address);
    }

    // #step=I (the tree after insertion I) at an insertion's last step,
    // else #step=I.J; both from 1.
    address(entry) {
      const insertion = this.replay.insertions[entry.insertion];
      const last = entry.index === insertion.steps.length - 1;
      const step = `step=${entry.insertion + 1}${last ? '' : '.' + (entry.index + 1)}`;
      return '#' + (this.hashPrefix ? this.hashPrefix + '&' : '') + step;
    }

    // The flat index that an address names, or null.
    static stepFromHash(hash, replay) {
      const match = /(?:^#|&)step=(\d+)(?:\.(\d+))?(?:&|$)/.exec(hash);
      if (!match || replay.steps.length === 0) return null;
      const insertion = Math.max(1, Math.min(replay.insertions.length, Number(match[1]))) - 1;
      const count = replay.insertions[insertion].steps.length;
      const index = match[2] === undefined ? count : Math.max(1, Math.min(count, Number(match[2])));
      return replay.starts[insertion] + index - 1;
    }

    nodeElement(node) {
      let element = this.nodeElements[node];
      if (!element) {
        const width = this.nodeWidth;
        element = make('g', { class: 'node', 'data-node': String(node) }, this.layers.nodes);
        make('rect', { x: -width / 2, y: -NODE_H / 2, width, height: NODE_H, rx: NODE_H / 2 }, element);
        const label = make('text', { y: 5 }, element);
        label.textContent = String(this.replay.keys[node]);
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

    // Where each cursor stands: on a node, above the root, or on the empty
    // link current has stepped onto.
    cursorPlaces(entry, layout, aboveRoot) {
      const { replay, columnWidth } = this;
      const places = [];
      const key = replay.insertions[entry.insertion].key;
      CURSORS.forEach((name, i) => {
        const node = entry.step.cursors[name];
        const stale = (entry.step.stale || []).includes(name);
        if (node !== null && node !== undefined) {
          places.push({ name, stale, node, x: layout.x[node], y: layout.y[node] });
        } else if (i > 0) {
          places.push({ name, stale, node: null, x: aboveRoot.x, y: aboveRoot.y });
        } else {
          const parent = entry.step.cursors.parent;
          if (parent === null || parent === undefined) {
            places.push({ name, stale, node: null, nil: true, x: aboveRoot.x, y: aboveRoot.y + ROW });
          } else {
            const side = key < replay.keys[parent] ? -1 : 1;
            places.push({ name, stale, node: null, nil: true, from: parent,
              x: layout.x[parent] + side * columnWidth / 2, y: layout.y[parent] + ROW });
          }
        }
      });
      return places;
    }

    drawTree(entry, layout, animate) {
      const { replay, columnWidth } = this;
      const step = entry.step;
      const count = layout.shown.length;
      const rootX = replay.root === -1 ? Math.max(count, 1) * columnWidth / 2 : layout.x[replay.root];
      const aboveRoot = { x: rootX, y: 0 };
      const places = this.cursorPlaces(entry, layout, aboveRoot);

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

      this.target = layout;
      this.drawMarks(places, aboveRoot);

      // The view: the whole tree, the position above the root and the tags.
      const width = Math.max(count, 7) * columnWidth;
      const left = Math.min(0, rootX - width / 2, ...places.map((p) => p.x - columnWidth / 2));
      const aboveTags = places.filter((p) => p.node === null && !p.nil)
        .reduce((sum, p) => sum + p.name.length * 7.5 + 16, 0);
      const right = Math.max(width + left, aboveRoot.x + NODE_H / 2 + 6 + aboveTags,
        ...places.map((p) => p.x + columnWidth / 2));
      // Room below the deepest node (or the empty link current stands on) for its tags.
      const bottom = Math.max((layout.deepest + 1) * ROW, ...places.map((p) => p.y)) +
        NODE_H / 2 + 4 * (TAG_H + 2);
      const view = [left - 8, -NODE_H - 10, right - left + 16, bottom + NODE_H + 10];

      const to = { x: layout.x, y: layout.y, view };
      const from = this.drawn && animate ? this.drawn : null;
      this.tween(from, to, layout, places, animate ? 420 / Math.max(1, this.speed / 2) : 0);
    }

    // The dashed position above the root, and the small square of the
    // empty link that current stands on at the bottom.
    drawnAt(node) {
      return { x: this.target.x[node], y: this.target.y[node] };
    }

    drawMarks(places, aboveRoot) {
      const marks = this.layers.marks;
      marks.textContent = '';
      const above = make('g', { class: 'above', transform: `translate(${aboveRoot.x},${aboveRoot.y})` }, marks);
      make('circle', { r: NODE_H / 2 }, above);
      const label = make('text', { y: -NODE_H / 2 - 6 }, above);
      label.textContent = 'above the root';
      this.tagPlaces = places;
      for (const place of places) {
        if (place.nil) {
          const nil = make('g', { class: 'nil', transform: `translate(${place.x},${place.y})` }, marks);
          if (place.from !== undefined) {
            const parent = this.drawnAt(place.from);
            make('line', { x1: parent.x - place.x, y1: parent.y - place.y + NODE_H / 2, x2: 0, y2: -7 }, nil);
          }
          make('rect', { x: -7, y: -7, width: 14, height: 14 }, nil);
          const text = make('text', { y: -12 }, nil);
          text.textContent = 'empty link';
        }
      }
    }

    drawTags(places, x, y) {
      const tags = this.layers.tags;
      tags.textContent = '';
      const stacked = new Map();
      let aboveRow = 0;
      for (const place of places) {
        const key = place.node === null ? (place.nil ? 'nil' : 'above') : place.node;
        const order = stacked.get(key) || 0;
        stacked.set(key, order + 1);
        const width = place.name.length * 7.5 + 12;
        let px = place.node === null ? place.x : x[place.node];
        let py = (place.node === null ? place.y : y[place.node]) + NODE_H / 2 + 3 + order * (TAG_H + 2);
        if (key === 'above') {
          // In a row to the right of the position above the root, clear of the root below.
          px = place.x + NODE_H / 2 + 6 + aboveRow + width / 2;
          py = place.y - TAG_H / 2;
          aboveRow += width + 4;
        }
        const tag = make('g', { class: 'tag' + (place.stale ? ' stale' : ''), transform: `translate(${px},${py})`,
          'data-cursor': place.name, 'data-at': place.node === null ? (place.nil ? 'empty link' : 'above the root')
            : String(this.replay.keys[place.node]) }, tags);
        // A white underlay keeps the links from showing through a stale, faded tag.
        make('rect', { x: -width / 2, y: 0, width, height: TAG_H, rx: 4, fill: '#fff' }, tag);
        make('rect', { class: 'fill', x: -width / 2, y: 0, width, height: TAG_H, rx: 4, fill: `var(--${place.name})` }, tag);
        const text = make('text', { y: TAG_H - 4.5 }, tag);
        text.textContent = place.name;
        if (place.node !== null && order === 0) {
          make('rect', { class: 'ring', x: px - this.nodeWidth / 2 - 4, y: py - NODE_H - 7,
            width: this.nodeWidth + 8, height: NODE_H + 8, rx: NODE_H / 2 + 4,
            stroke: `var(--${place.name})`, 'stroke-dasharray': place.stale ? '4 3' : 'none' }, tags);
        }
      }
    }

    // Moves every node from where it was drawn to where it belongs, the
    // links and tags with them; at once when `duration` is 0.
    tween(from, to, layout, places, duration) {
      cancelAnimationFrame(this.frame);
      const start = performance.now();
      const n = this.replay.keys.length;
      const x = new Float64Array(n);
      const y = new Float64Array(n);
      const view = [0, 0, 0, 0];
      const paint = (now) => {
        const t = duration > 0 && from ? Math.min(1, (now - start) / duration) : 1;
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
        this.drawTags(places, x, y);
        if (t < 1) {
          this.frame = requestAnimationFrame(paint);
        }
      };
      paint(start);
      const seen = new Uint8Array(n);
      for (const node of layout.shown) seen[node] = 1;
      this.drawn = { x: to.x, y: to.y, view: to.view, seen };
    }

    drawPanel(entry) {
      const { replay } = this;
      const insertion = replay.insertions[entry.insertion];
      const step = entry.step;
      const title = $('step-title');
      title.textContent = `Insert ${insertion.key} \u00b7 step ${entry.index + 1} of ${insertion.steps.length}: `;
      if (step.line === null) {
        title.appendChild(document.createTextNode('Insert returns'));
      } else {
        const code = document.createElement('code');
        code.textContent = step.line;
        title.appendChild(code);
      }
      $('explain').textContent = step.explain;

      const cursors = $('cursors');
      cursors.textContent = '';
      for (const name of CURSORS) {
        const node = step.cursors[name];
        const stale = (step.stale || []).includes(name);
        const item = document.createElement('li');
        if (stale) item.className = 'stale';
        const swatch = document.createElement('span');
        swatch.className = 'swatch';
        swatch.style.background = `var(--${name})`;
        item.appendChild(swatch);
        const where = node !== null ? String(replay.keys[node]) : name === 'current' ? 'empty link' : 'above the root';
        item.appendChild(document.createTextNode(`${name}: ${where}${stale ? ' (stale)' : ''}`));
        item.title = stale ? `${name} is not the parent of the cursor below it: it lags behind after a rotation or before the first pass` : '';
        cursors.appendChild(item);
      }

      const trace = $('trace');
      if (this.traceFor !== entry.insertion) {
        this.traceFor = entry.insertion;
        trace.textContent = '';
        insertion.steps.forEach((s, index) => {
          const item = document.createElement('li');
          item.dataset.index = String(index);
          item.textContent = s.line === null ? 'Insert returns' : s.line;
          if (s.line === null) item.className = 'returns';
          trace.appendChild(item);
        });
      }
      Array.from(trace.children).forEach((item, index) => {
        item.classList.toggle('now', index === entry.index);
      });
      const now = trace.children[entry.index];
      if (now.offsetTop < trace.scrollTop || now.offsetTop + now.offsetHeight > trace.scrollTop + trace.clientHeight) {
        trace.scrollTop = now.offsetTop - trace.clientHeight / 2;
      }

      const rules = $('rules');
      rules.textContent = '';
      for (const [rule, text] of RULES) {
        const item = document.createElement('li');
        item.dataset.rule = rule;
        if (insertion.checked === false) {
          item.className = 'unknown';
          item.textContent = text + ' (not checked in a tree this large)';
        } else if (step.broken && step.broken.rule === rule) {
          item.className = 'broken';
          const at = step.broken.node === null ? '' : ` Broken at ${replay.keys[step.broken.node]}.`;
          item.textContent = text + at;
        } else {
          item.className = 'kept';
          item.textContent = text;
        }
        rules.appendChild(item);
      }
    }
  }

  // The playground (docs/playground.html) carries the library compiled to
  // WebAssembly as RbtreeModule. Each insertion is made there, by
  // RedBlackTree::Insert itself; this code keeps the keys, checks what is
  // typed, and shows the JSON that comes back.
  const MOST_KEYS = 10000;
  const INT_MIN = -2147483648;
  const INT_MAX = 2147483647;

  // A token as a message may quote it: at most 40 characters.
  function quoted(token) {
    return '\u201c' + (token.length > 40 ? token.slice(0, 40) + '\u2026' : token) + '\u201d';
  }

  // The keys in `text` (separated by spaces or commas), or the reason why not.
  function parseKeys(text) {
    const keys = [];
    for (const token of text.split(/[\s,]+/).filter((t) => t !== '')) {
      if (!/^[+-]?\d+$/.test(token)) {
        return { error: `${quoted(token)} is not a whole number: keys are integers such as 27 or -3.` };
      }
      const key = Number(token);
      if (key < INT_MIN || key > INT_MAX) {
        return { error: `${quoted(token)} is out of range: keys are 32-bit integers, ${INT_MIN} to ${INT_MAX}.` };
      }
      keys.push(key);
    }
    return { keys };
  }

  class Playground {
    constructor(module, stepper) {
      this.module = module;
      this.stepper = stepper;
      this.data = { keys: [], insertions: [] };
      this.texts = [];
      const form = $('insert-form');
      form.addEventListener('submit', (event) => {
        event.preventDefault();
        this.insertTyped();
      });
      $('random-keys').addEventListener('click', () => {
        const keys = Array.from({ length: 10 }, () => 1 + Math.floor(Math.random() * 99));
        this.add(keys);
      });
      $('undo').addEventListener('click', () => this.rebuild(this.data.keys.slice(0, -1), 'end'));
      $('reset').addEventListener('click', () => this.rebuild([], 'end'));
      $('playground').hidden = false;
    }

    say(text, isError) {
      const message = $('input-message');
      message.textContent = text;
      message.className = isError ? 'error' : '';
    }

    insertTyped() {
      const input = $('keys-input');
      const parsed = parseKeys(input.value);
      if (parsed.error) {
        this.say(parsed.error + ' Nothing was inserted.', true);
        return;
      }
      if (parsed.keys.length === 0) {
        this.say('Type one or more keys, such as 27 or 5, 3, 8.', true);
        return;
      }
      if (this.add(parsed.keys)) input.value = '';
    }

    // Inserts keys after those in the tree and shows the first step of the
    // first of them. Refuses to grow the tree past MOST_KEYS.
    add(keys) {
      const total = this.data.keys.length + keys.length;
      if (total > MOST_KEYS) {
        this.say(`That would make ${total.toLocaleString('en')} keys; the playground holds at most ` +
          `${MOST_KEYS.toLocaleString('en')}. Nothing was inserted.`, true);
        return false;
      }
      const first = this.data.insertions.length;
      this.record(keys);
      this.publish((replay) => replay.starts[first]);
      this.say(keys.length === 1 ? `Inserted ${keys[0]}.` : `Inserted ${keys.length} keys.`, false);
      return true;
    }

    // The tree made again from the empty tree with `keys`.
    rebuild(keys, where) {
      this.module._rbtree_reset();
      this.data = { keys: [], insertions: [] };
      this.texts = [];
      this.record(keys);
      this.publish(where);
      this.say(keys.length === 0 ? 'The tree is empty.' : `The tree holds ${keys.length} keys.`, false);
    }

    record(keys) {
      if (keys.length === 0) return;
      const module = this.module;
      const at = module._malloc(keys.length * 4);
      module.HEAP32.set(keys, at >> 2);
      const json = module.UTF8ToString(module._rbtree_insert(at, keys.length));
      module._free(at);
      for (const key of keys) this.data.keys.push(key);
      for (const insertion of JSON.parse(json)) this.data.insertions.push(insertion);
      // The module's own text of the insertions, without its brackets, for
      // #rbtree-steps: cheaper than writing the parsed steps out again.
      this.texts.push(json.slice(1, -1));
    }

    // Shows the recording, keeps it in #rbtree-steps, and puts the keys in
    // the address so that a link makes the same tree.
    publish(where) {
      $('rbtree-steps').textContent =
        `{"keys":[${this.data.keys.join(',')}],"insertions":[${this.texts.join(',')}\n]}`;
      this.stepper.hashPrefix = this.data.keys.length > 0 ? 'keys=' + this.data.keys.join(',') : '';
      this.stepper.load(this.data, where);
    }
  }

  function startPlayground(stepper, hash) {
    stepper.load({ keys: [], insertions: [] }, 0);
    const message = $('input-message');
    message.textContent = 'Loading the library\u2026';
    window.RbtreeModule().then((module) => {
      const playground = new Playground(module, stepper);
      window.rbtreePlayground = playground;
      const match = /(?:^#|&)keys=([^&]*)/.exec(hash);
      const parsed = parseKeys(match ? decodeURIComponent(match[1]) : '');
      if (parsed.error || parsed.keys.length > MOST_KEYS) {
        playground.say('The address holds keys that cannot be inserted: ' +
          (parsed.error || `more than ${MOST_KEYS}.`), true);
      } else {
        playground.rebuild(parsed.keys, 'end');
        const opened = Stepper.stepFromHash(hash, stepper.replay);
        if (opened !== null) stepper.show(opened, false);
        playground.say(parsed.keys.length > 0 ? `The tree from the address: ${parsed.keys.length} keys.`
          : 'Type keys and press Enter, or try 10 random keys.', false);
      }
      document.body.dataset.ready = 'true';
      $('keys-input').focus();
    });
  }

  const stepper = new Stepper();
  const hash = location.hash;
  if (typeof window.RbtreeModule === 'function') {
    startPlayground(stepper, hash);
  } else {
    stepper.load(JSON.parse($('rbtree-steps').textContent), 0);
    const opened = Stepper.stepFromHash(hash, stepper.replay);
    if (opened !== null) stepper.show(opened, false);
    document.body.dataset.ready = 'true';
  }
  window.addEventListener('hashchange', () => {
    const at = Stepper.stepFromHash(location.hash, stepper.replay);
    if (at !== null && at !== stepper.replay.at) stepper.show(at);
  });
}());
