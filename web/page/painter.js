// Paints a scene (scene.js) into the page's SVG layers: the nodes, links,
// cursors' tags and rings, and the marks off the tree. Only what is in view
// has elements on screen; each is made once, kept in a pool by node or
// cursor, and written only where it changes.
import { make, rewrite, setShown, update } from './dom.js';
import { ABOVE_ROOT, EMPTY_LINK, placeWords } from './cursors.js';
import { counted, language, say } from './words.js';
import { NODE_H, TAG_H } from './camera.js';
import { FOUND_LABEL, FOUND_RING, LETTER, pinTag } from './scene.js';
import { ordinalsOf } from './names.js';
import { FOLD_H, FOLD_LABEL } from './fold.js';
import { tabStop } from './roving.js';
import { nodeName } from './describe.js';

const NIL = 7;                 // half the side of the empty link's square
const NIL_LABEL = 12;          // its label's baseline above its middle
const ABOVE_LABEL = 6;         // the place above the root: its label's baseline above its circle
const KEY_BASELINE = 5;        // a key's baseline below the middle of its node
const LETTER_BASELINE = 4;     // the R or B's
const ORDINAL_DROP = 3;        // an equal key's number below the key's baseline
const NEW_KEY_LABEL = 5;       // the inserted key's caption above its badge
const TAG_RADIUS = 4;
const TAG_BASELINE = 4.5;      // a tag's text above its bottom edge
const RING_GAP = 4;            // between a node and a cursor's ring
const EXAMINED_R = 8;          // radius of the number on a node a query examined
const BROKEN_RADIUS = 8;       // the badge of the node that breaks a rule
const BROKEN_INSET = 4;        // how far it reaches in from the node's right side, and
const BROKEN_DROP = 1;         // down from its top
const STALE_DASH = '4 3';      // the ring of a stale cursor
const EMPTY_NOTE = 66;         // the empty tree's note: its baseline
const FOLD_TEXT = 6;           // a folded subtree's count: its baseline above the triangle's base
const PATH_LABEL = 4;          // the folded path's words: their baseline below its top
const NO_FOLDS = [];           // the folds of a layout that folds nothing

export class Painter {
  // `layers`: the SVG groups drawn in this order: edges, marks, nodes, tags.
  constructor(layers) {
    this.layers = layers;
    this.clear();
  }

  // Forgets every element; `sizes` are the nodes' sizes from now on.
  clear(sizes) {
    for (const layer of Object.values(this.layers)) layer.textContent = '';
    if (sizes) this.sizes = sizes;
    this.nodeElements = [];
    this.edgeElements = [];
    this.tagElements = new Map();
    this.shownFolds = new Map();     // by the folded subtree's root: its triangle, its link, ...
    this.spareFolds = [];            // such elements out of the page, for the next folds
    this.foldsOf = null;             // the folds they were given to
    this.brokenMark = null;
    // The marks off the tree, each made once and kept, in the page only
    // while drawn: the place above the root, the folded path above the
    // drawing, an empty link for each cursor that stands on one, and the
    // badge of the key being inserted.
    this.marks = { above: null, pathAbove: null, emptyLinks: [], newKey: null };
    this.ordinals = [];        // each node's number among the equal keys in the tree (0: none)
    this.ordinalsOf = -1;      // the number of nodes in the tree they were counted for
    this.ordinalTexts = [];    // each node's element for it
    this.shownNodes = [];      // the nodes and links that have elements on screen
    this.shownEdges = [];
  }

  // The note of the empty tree, in the middle of a view `width` wide.
  showNothing(width) {
    this.clear();
    const note = make('text', { x: width / 2, y: EMPTY_NOTE, class: 'empty-note' }, this.layers.marks);
    note.textContent = say('tree.no-keys');
  }

  nodeElement(node, key) {
    let element = this.nodeElements[node];
    if (!element) {
      const width = this.sizes.nodeWidth;
      element = make('g', { class: 'node', 'data-node': String(node), role: 'img', tabindex: '-1' }, this.layers.nodes);
      make('rect', { x: -width / 2, y: -NODE_H / 2, width, height: NODE_H, rx: NODE_H / 2 }, element);
      const label = make('text', { x: -LETTER / 2, y: KEY_BASELINE }, element);
      label.textContent = String(key);
      this.ordinalTexts[node] = make('tspan', { class: 'ordinal', dy: ORDINAL_DROP }, label);
      // The color as a letter too, so that color is not its only sign.
      make('text', { class: 'rb', x: width / 2 - LETTER - 1, y: LETTER_BASELINE }, element);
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
  tagElement(name, width) {
    let tag = this.tagElements.get(name);
    if (!tag) {
      const { nodeWidth } = this.sizes;
      const group = make('g', { class: 'tag', 'data-cursor': name }, this.layers.tags);
      // An underlay of the page's color keeps the links from showing through a stale, faded tag.
      make('rect', { class: 'underlay', x: -width / 2, y: 0, width, height: TAG_H, rx: TAG_RADIUS }, group);
      make('rect', { class: 'fill', x: -width / 2, y: 0, width, height: TAG_H, rx: TAG_RADIUS, fill: `var(--${name})` }, group);
      const text = make('text', { y: TAG_H - TAG_BASELINE }, group);
      text.textContent = name;
      const ring = make('rect', { class: 'ring', x: -nodeWidth / 2 - RING_GAP, y: -NODE_H / 2 - RING_GAP,
        width: nodeWidth + 2 * RING_GAP, height: NODE_H + 2 * RING_GAP, rx: NODE_H / 2 + RING_GAP,
        stroke: `var(--${name})` }, this.layers.tags);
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
      make('circle', { r: BROKEN_RADIUS }, this.brokenMark);
      const text = make('text', { y: LETTER_BASELINE }, this.brokenMark);
      text.textContent = '!';
    }
    return this.brokenMark;
  }

  // Draws what stays put while the nodes glide, at the step's layout: the
  // place above the root, the empty link current stands on with its link
  // from the node above, the key being inserted and a query's answer; and
  // writes what the step changes on the tags. A step mostly moves these
  // marks: their elements stay, and only what changed is written.
  drawMarks(scene) {
    const { aboveRoot, layout, places, newKey, found } = scene;
    const marks = [layout.above ? this.pathAboveMark(layout.above, layout.row) : this.aboveRootMark(aboveRoot)];
    places.filter((place) => place.where === EMPTY_LINK)
      .forEach((place, i) => marks.push(this.emptyLinkMark(i, place, layout)));
    if (newKey) marks.push(this.newKeyMark(newKey));
    if (found) marks.push(...foundMarks(found, this.sizes.nodeWidth));
    showMarks(this.layers.marks, marks);
    this.tags = places.map((place) => {
      const { group, ring, rects, text } = this.tagElement(place.name, place.tag.width);
      update(group, 'data-at', place.where);
      const ringed = place.node !== null && place.tag.order === 0;
      setShown(ring, ringed);
      if (ringed) update(ring, 'stroke-dasharray', place.stale ? STALE_DASH : 'none');
      return { place, group, rects, text, ring: ringed ? ring : null };
    });
  }

  // The place above the root, at `aboveRoot`.
  aboveRootMark({ x, y }) {
    let mark = this.marks.above;
    if (!mark) {
      mark = make('g', { class: 'above' });
      make('circle', { r: NODE_H / 2 }, mark);
      make('text', { y: -NODE_H / 2 - ABOVE_LABEL }, mark);
      this.marks.above = mark;
    }
    update(mark, 'transform', `translate(${x},${y})`);
    rewrite(mark.lastChild, { textContent: placeWords(ABOVE_ROOT) });
    return mark;
  }

  // The folded path from the root down to the top of the drawing: a dotted
  // link into the top node and the number of nodes it holds; a click
  // opens it.
  pathAboveMark({ count, x, y }, row) {
    let mark = this.marks.pathAbove;
    if (!mark) {
      mark = make('g', { class: 'path-above' });
      make('line', { x1: 0, y1: 0, x2: 0 }, mark);
      make('text', { x: 0, y: PATH_LABEL - NODE_H / 2 }, mark);
      this.marks.pathAbove = mark;
    }
    update(mark, 'transform', `translate(${x},${y})`);
    update(mark.firstChild, 'y2', row - NODE_H / 2);
    rewrite(mark.lastChild, { textContent: counted(count, 'count.node-above') });
    return mark;
  }

  // The `index`th empty link a cursor stands on, with its link from the
  // node above (`place.from`) when there is one.
  emptyLinkMark(index, place, layout) {
    let mark = this.marks.emptyLinks[index];
    if (!mark) {
      const group = make('g', { class: 'nil' });
      const link = make('line', { x2: 0, y2: -NIL });
      make('rect', { x: -NIL, y: -NIL, width: 2 * NIL, height: 2 * NIL }, group);
      const label = make('text', { y: -NIL_LABEL }, group);
      mark = { group, link, label };
      this.marks.emptyLinks[index] = mark;
    }
    const { group, link, label } = mark;
    update(group, 'transform', `translate(${place.x},${place.y})`);
    const linked = place.from !== undefined;
    if (linked) {
      update(link, 'x1', layout.x[place.from] - place.x);
      update(link, 'y1', layout.y[place.from] - place.y + NODE_H / 2);
    }
    if (linked !== (link.parentNode === group)) {
      if (linked) group.prepend(link);
      else link.remove();
    }
    rewrite(label, { textContent: placeWords(EMPTY_LINK) });
    return group;
  }

  // The badge of the key being inserted, with its caption.
  newKeyMark({ key, x, y }) {
    let mark = this.marks.newKey;
    if (!mark) {
      mark = make('g', { class: 'new-key' });
      make('rect', { y: -NODE_H / 2, height: NODE_H, rx: NODE_H / 2 }, mark);
      make('text', { y: KEY_BASELINE }, mark);
      make('text', { class: 'caption', y: -NODE_H / 2 - NEW_KEY_LABEL }, mark);
      this.marks.newKey = mark;
    }
    const [badge, label, caption] = mark.children;
    const width = this.sizes.nodeWidth;
    update(badge, 'x', -width / 2);
    update(badge, 'width', width);
    update(mark, 'transform', `translate(${x},${y})`);
    rewrite(label, { textContent: String(key) });
    rewrite(caption, { textContent: say('tree.inserting') });
    return mark;
  }

  // A folded subtree's triangle, its keys inside and its black height
  // under it, and its link from the node above; in no layer yet.
  makeFold() {
    const width = this.sizes.nodeWidth;
    const group = make('g', { class: 'fold', role: 'img' });
    make('polygon', { points: `0,0 ${-width / 2},${FOLD_H} ${width / 2},${FOLD_H}` }, group);
    // Each text node is kept, and its words written into it, when the
    // elements go to another subtree.
    make('text', { class: 'keys', y: FOLD_H - FOLD_TEXT }, group).append('');
    make('text', { class: 'black-height', y: FOLD_H + FOLD_LABEL }, group).append('');
    return { group, link: make('line', { class: 'edge' }), said: '', opacity: '', fading: false };
  }

  // Gives each of `folds` its elements: the ones it had while it was
  // folded at the step drawn before, else those of a subtree folded then
  // and not now, so that a step mostly rewrites the elements of the folds
  // it changes rather than making new ones and laying them out anew. A
  // subtree that folds now fades in. The elements left over leave the page.
  assignFolds(folds) {
    const before = this.shownFolds;
    const staying = new Set(folds.map((fold) => fold.node));
    const free = [...before].filter(([node]) => !staying.has(node)).map(([, element]) => element);
    const now = new Map();
    for (const fold of folds) {
      let element = before.get(fold.node);
      if (!element) {
        element = free.pop() || this.spareFolds.pop() || this.makeFold();
        element.fading = true;
        update(element.group, 'data-fold', String(fold.node));
      }
      now.set(fold.node, element);
    }
    for (const { group, link } of free) {
      group.remove();
      link.remove();
    }
    this.spareFolds.push(...free);
    for (const { group, link } of now.values()) {
      if (!group.isConnected) this.layers.nodes.appendChild(group);
      if (!link.isConnected) this.layers.edges.appendChild(link);
    }
    this.shownFolds = now;
    this.foldsOf = folds;
  }

  // Writes what `fold` says into its elements: again only when its count,
  // its black height or the language changed, as each frame of a glide
  // paints every fold.
  sayFold(element, fold) {
    const said = `${language()} ${fold.keys} ${fold.blackHeight}`;
    if (element.said === said) return;
    element.said = said;
    const [, keys, blackHeight] = element.group.children;
    update(element.group, 'aria-label', say('tree.fold', { keys: counted(fold.keys, 'count.key'), height: fold.blackHeight }));
    keys.firstChild.data = String(fold.keys);
    blackHeight.firstChild.data = `bh ${fold.blackHeight}`;
  }

  // Numbers the nodes of equal keys in a tree of `count` nodes (all of it,
  // folded or not). The tree holds the nodes inserted so far, numbered in
  // the order inserted: a key counts as repeated once its second node is in.
  countEqualKeys(keys, count) {
    if (this.ordinalsOf === count) return;
    this.ordinalsOf = count;
    this.ordinals = ordinalsOf(keys.slice(0, count));
  }

  // Paints `scene` with the nodes at (x, y) through `view` at `scale` px
  // per unit, `progress` (0 to 1) into the glide to the scene: elements
  // for what is in view (a column's margin around it), none for the rest.
  paint(scene, keys, x, y, view, scale, progress) {
    const { layout, broken, path, changed, red } = scene;
    const { nodeWidth, columnWidth } = this.sizes;
    const left = view[0] - columnWidth;
    const right = view[0] + view[2] + columnWidth;
    const top = view[1] - columnWidth;
    const bottom = view[1] + view[3] + columnWidth;
    const halfWidth = nodeWidth / 2;
    const nodes = [];
    const edges = [];
    const letters = { red: say('node.letter.red'), black: say('node.letter.black') };
    for (const node of layout.shown) {
      const nx = x[node];
      const ny = y[node];
      if (nx + halfWidth >= left && nx - halfWidth <= right && ny + NODE_H >= top && ny - NODE_H <= bottom) {
        const element = this.nodeElement(node, keys[node]);
        const ordinal = this.ordinals[node] ? String(this.ordinals[node]) : '';
        if (this.ordinalTexts[node].textContent !== ordinal) this.ordinalTexts[node].textContent = ordinal;
        update(element, 'class', 'node ' + (red(node) ? 'red' : 'black') +
          (changed.has(node) ? ' changed' : '') + (node === broken ? ' broken' : ''));
        const letter = red(node) ? letters.red : letters.black;
        if (element.lastChild.textContent !== letter) element.lastChild.textContent = letter;
        update(element, 'transform', `translate(${nx},${ny})`);
        nodes.push(node);
      }
      const above = layout.parent[node];
      // A link whose box meets the view (no object made: this runs for every node).
      if (above !== -1 && Math.max(nx, x[above]) >= left && Math.min(nx, x[above]) <= right &&
          ny >= top && y[above] <= bottom) {
        const edge = this.edgeElement(node);
        update(edge, 'class', 'edge' + (path.has(node) && path.has(above) ? ' path' : ''));
        update(edge, 'x1', x[above]);
        update(edge, 'y1', y[above]);
        update(edge, 'x2', nx);
        update(edge, 'y2', ny);
        edges.push(node);
      }
    }
    this.paintFolds(layout, x, y, progress);
    this.nameNodes(scene, keys, nodes);
    this.shownNodes = showOnly(this.nodeElements, this.layers.nodes, this.shownNodes, nodes);
    this.shownEdges = showOnly(this.edgeElements, this.layers.edges, this.shownEdges, edges);
    for (const tag of this.tags) {
      const { place, ring } = tag;
      const px = place.node === null ? place.x : x[place.node];
      const py = place.node === null ? place.y : y[place.node];
      this.placeTag(tag, pinTag(px + place.tag.dx, py + place.tag.dy, place.tag.width, view, scale));
      if (ring) update(ring, 'transform', `translate(${px},${py})`);
    }
    if (broken !== -1 || this.brokenMark) {
      const mark = this.brokenElement();
      setShown(mark, broken !== -1);
      if (broken !== -1) {
        update(mark, 'transform', `translate(${x[broken] + halfWidth - BROKEN_INSET},${y[broken] - NODE_H / 2 + BROKEN_DROP})`);
      }
    }
  }

  // The drawn `nodes`' names for a screen reader (key, color, the cursors
  // on it) and the one of them in the Tab order: the node focused now,
  // else current's.
  nameNodes(scene, keys, nodes) {
    const current = scene.places.find((place) => place.name === 'current');
    const active = document.activeElement;
    const focused = active && active.parentNode === this.layers.nodes ? Number(active.dataset.node) : null;
    const stop = tabStop(new Set(nodes), [focused, current && current.node]);
    for (const node of nodes) {
      const element = this.nodeElements[node];
      const cursors = scene.places.filter((place) => place.node === node && !place.stale).map((place) => place.name);
      update(element, 'aria-label', nodeName(keys[node], this.ordinals[node], scene.red(node), cursors));
      update(element, 'tabindex', node === stop ? '0' : '-1');
    }
  }

  // The folded subtrees of a folded layout, linked to their nodes, each
  // drawn at its root's place in (x, y), `progress` into the glide.
  paintFolds(layout, x, y, progress) {
    const folds = layout.folds || NO_FOLDS;
    if (this.foldsOf !== folds) this.assignFolds(folds);
    for (const fold of folds) {
      const element = this.shownFolds.get(fold.node);
      const { group, link } = element;
      this.sayFold(element, fold);
      fadeIn(element, progress);
      const apex = y[fold.node] - NODE_H / 2;
      update(group, 'transform', `translate(${x[fold.node]},${apex})`);
      update(link, 'x1', x[fold.under]);
      update(link, 'y1', y[fold.under]);
      update(link, 'x2', x[fold.node]);
      update(link, 'y2', apex);
    }
  }

  // Writes a tag where pinTag() puts it.
  placeTag({ place, group, rects, text }, { x, y, width, pinned, arrow }) {
    const words = arrow.startsWith(' ') ? place.name + arrow : arrow + place.name;
    if (text.textContent !== words) text.textContent = words;
    for (const rect of rects) {
      update(rect, 'x', -width / 2);
      update(rect, 'width', width);
    }
    update(group, 'class', 'tag' + (place.stale ? ' stale' : '') + (pinned ? ' pinned' : ''));
    update(group, 'transform', `translate(${x},${y})`);
  }
}

// The node a query of the playground returned, with the query's name
// above it, and the nodes it examined on the way (`path`, the answer
// last), numbered in order at their upper left: new elements, as a query's
// answer is drawn at one step alone.
function foundMarks({ node, label, x, y, path }, width) {
  const marks = path.map((at, i) => {
    const number = make('g', { class: 'examined', 'data-node': String(at.node),
      transform: `translate(${at.x - width / 2},${at.y - NODE_H / 2})` });
    make('circle', { r: EXAMINED_R }, number);
    const text = make('text', { y: 4 }, number);
    text.textContent = String(i + 1);
    return number;
  });
  const mark = make('g', { class: 'found', 'data-node': String(node), transform: `translate(${x},${y})` });
  make('rect', { x: -width / 2 - FOUND_RING, y: -NODE_H / 2 - FOUND_RING, width: width + 2 * FOUND_RING,
    height: NODE_H + 2 * FOUND_RING, rx: NODE_H / 2 + FOUND_RING }, mark);
  const text = make('text', { y: -NODE_H / 2 - FOUND_RING - FOUND_LABEL }, mark);
  text.textContent = label;
  return [...marks, mark];
}

// A subtree that folds shows its triangle growing in as its nodes glide
// into it: `element`'s opacity eases out from 0 at the glide's start
// (`progress` 0) to none of its own at the end.
function fadeIn(element, progress) {
  if (!element.fading) return;
  const opacity = progress < 1 ? (1 - (1 - progress) ** 2).toFixed(2) : '';
  if (element.opacity !== opacity) {
    element.opacity = opacity;
    element.group.style.opacity = opacity;
  }
  element.fading = progress < 1;
}

// Makes `marks` the children of `layer`, in order: at most steps where a
// mark comes or goes, as the same marks mostly stay from step to step.
function showMarks(layer, marks) {
  const children = layer.children;
  if (children.length !== marks.length || marks.some((mark, i) => children[i] !== mark)) layer.replaceChildren(...marks);
}

// Puts the elements of `now` in `layer` and takes out those of `before`
// not in it: out of the page, not just hidden, so that the browser lays
// out only what is in view however large the tree.
function showOnly(elements, layer, before, now) {
  const keep = new Set(now);
  for (const index of before) {
    if (!keep.has(index)) elements[index].remove();
  }
  for (const index of now) {
    if (!elements[index].isConnected) layer.appendChild(elements[index]);
  }
  return now;
}
