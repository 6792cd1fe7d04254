// The 2-3-4 view: the tree of the step shown, drawn as the 2-3-4 tree it
// stands for, beside the red-black drawing; what the step did there; the
// cursors on the 2-3-4 node that holds each; and the tree's figures (n,
// height, black height, bound), shown whether the view is open or not.
// It follows the stepper's 'shown' events and reads nothing else of it but
// the nodes' names.
import { $, make } from './dom.js';
import { readAddress } from './address.js';
import { CURSORS } from './cursors.js';
import { ordinalsOf } from './names.js';
import { foldedKeys, node234Name, nodesAbove, treeSize } from './describe.js';
import { numeral, say } from './words.js';
import { BOX_PAD, group234, keyWidthFor, layOut234, nodesShown, shownTree, stepIn234, treeFigures } from './tree234.js';
import { followView, joinBoxes } from './camera.js';
import { workingNodes } from './fold.js';
import { tabStop } from './roving.js';
import { bindArrows } from './keyfocus.js';

const BOX_HEIGHT = 34;
const KEY_234_INSET = 3;      // a key's cell inside its node's box
const KEY_234_BASELINE = 22;  // a key's baseline below the box's top
// The least scale: a key's cell (BOX_HEIGHT - 2 KEY_234_INSET high) 24 px high,
// as readable as the tree's nodes at their least, and a hair over for rounding.
const LEAST_234_SCALE = (24 / (BOX_HEIGHT - 2 * KEY_234_INSET)) * 1.01;
const MARGIN_234 = 16;
const CURSOR_ROOM = 16;   // the cursors' names under a 2-3-4 node
const ORDINAL_234_DROP = 3; // an equal key's number below the key's baseline
const FOLD_234_TEXT = 6;  // a fold's count: its baseline above the triangle's base
const SCROLLBAR_ROOM = 16;     // px a scrollbar may take from the box
const ABOVE_234 = 40;     // the folded way above the top: its height
const ABOVE_234_LABEL = 12;   // and its words' baseline

export class Tree234View {
  constructor(stepper) {
    this.stepper = stepper;
    this.svg = $('tree234');
    this.byNode = new Map();  // node -> the g of its 2-3-4 node
    this.last = null;         // the 'shown' event's detail last drawn
    this.setOpen(readAddress(location.hash).view === '234');
    $('show-234').addEventListener('click', () => {
      this.setOpen(!this.open);
      history.replaceState(null, '', this.address(location.hash.replace(/&?view=[^&]*/, '')));
    });
    window.addEventListener('hashchange', () => this.setOpen(readAddress(location.hash).view === '234'));
    // The path above the tree's folded drawing opens and folds here too,
    // by its button or a click on it in the drawing.
    const pathToggled = () => {
      if (this.last && this.stepper.view.pathOpen !== this.pathOpen) this.draw();
    };
    $('open-path').addEventListener('click', pathToggled);
    $('tree').addEventListener('click', pathToggled);
    stepper.addEventListener('shown', (event) => {
      this.last = event.detail;
      this.draw();
    });
    this.focusedNode = null;  // a node of the 2-3-4 node the keyboard focused last
    this.bindLinking();
    this.bindKeys();
  }

  // `hash` with the view's part added while the view is open.
  address(hash) {
    if (!this.open) return hash;
    return hash === '' || hash === '#' ? '#view=234' : hash + '&view=234';
  }

  setOpen(open) {
    this.open = open;
    $('show-234').setAttribute('aria-pressed', String(open));
    $('view234').hidden = !open;
    document.querySelector('main').classList.toggle('with-234', open);
    if (this.last) this.draw();
  }

  draw() {
    const { replay, entry, half } = this.last;
    const figures = $('figures');
    const hadFocus = this.svg.contains(document.activeElement);
    this.places = new Map();
    this.svg.textContent = '';
    this.byNode.clear();
    if (!entry) {
      figures.textContent = '';
      $('tree234-said').textContent = say('tree.empty');
      return;
    }
    // The size is the one the step's words give (Panel), walked once a tree.
    const size = replay.ofTree('size', () => treeSize(replay));
    const { n, height, blackHeight, bound } = replay.ofTree('figures', () => treeFigures(replay, size));
    figures.textContent = say('view234.figures', { n: numeral(n), height, black: blackHeight, bound: bound.toFixed(2) });
    if (!this.open) return;
    const insertion = replay.insertions[entry.insertion];
    const recorded = insertion.steps[entry.index];
    const grouping = group234(replay, half ? recorded.event.node : null);
    const name = (node) => this.stepper.state.names.name(node, entry.insertion);
    const linkedAt = insertion.steps.findIndex((step) => step.changes.some((change) => change.node === insertion.node));
    const linked = !half && linkedAt === entry.index ? insertion.node : null;
    const marks = stepIn234(half ? { event: recorded.event } : recorded, replay, grouping, linked, name, half);
    $('tree234-said').textContent = marks.said;
    const cursorsAt = new Map();
    for (const cursor of CURSORS) {
      const node = entry.step.cursors[cursor];
      if (node === null || node === undefined) continue;
      const g = grouping.groupOf[node];
      if (!cursorsAt.has(g)) cursorsAt.set(g, []);
      cursorsAt.get(g).push(cursor);
    }
    this.pathOpen = this.stepper.view.pathOpen;
    const part = this.stepper.view.workingPart();
    const { top, above } = shownTree(grouping, part && part.nodes);
    // Keys written as in the tree: equal keys with their number beside.
    const ordinals = ordinalsOf(replay.keys.slice(0, n));
    const label = (node) => [String(replay.keys[node]), ordinals[node] ? String(ordinals[node]) : ''];
    const keyWidth = keyWidthFor(nodesShown(grouping, top).map((node) => label(node).join('')));
    const layout = layOut234(grouping, top, keyWidth);
    const lift = above > 0 ? ABOVE_234 : 0;
    const width = layout.width + 2 * MARGIN_234;
    const heightPx = layout.height + lift + 2 * MARGIN_234;
    this.svg.setAttribute('viewBox', `${-MARGIN_234} ${-MARGIN_234 - lift} ${width} ${heightPx}`);
    const edges = make('g', { class: 'edges' }, this.svg);
    if (above > 0) this.drawAbove(layout.items[0], above);
    const current = entry.step.cursors.current;
    for (const item of layout.items) {
      if (item.parent) this.drawEdge(edges, grouping, item, keyWidth);
      if (item.fold !== undefined) {
        this.drawFold(item);
        continue;
      }
      this.drawGroup(item, grouping.groups[item.group].nodes, keyWidth, {
        name, label, replay, current, cursors: cursorsAt.get(item.group) || [],
        marked: item.group === marks.marked, misdrawn: item.group === marks.misdrawn,
      });
      this.places.set(item.group, { x: item.x, y: item.y, parent: item.parent ? item.parent.group : -1,
        children: item.children.filter((child) => child.fold === undefined).map((child) => child.group) });
    }
    this.grouping = grouping;
    this.setTabStop(hadFocus, current);
    this.follow(layout, grouping, workingNodes(replay, entry.step), current, lift);
  }

  // The line from a parent's box to a child's: from between the parent's
  // keys where the child's keys fall, when the parent has one child more
  // than keys, as a 2-3-4 node does.
  drawEdge(edges, grouping, item, keyWidth) {
    const parent = item.parent;
    const { nodes, children } = grouping.groups[parent.group];
    const left = parent.x - parent.width / 2;
    const x = children.length === nodes.length + 1 ? left + BOX_PAD + item.slot * keyWidth
      : left + (parent.width * (item.slot + 0.5)) / children.length;
    make('line', { x1: x, y1: parent.y + BOX_HEIGHT, x2: item.x, y2: item.y }, edges);
  }

  // The 2-3-4 nodes over the top one drawn, folded into a dotted line and
  // their count, as the tree's drawing folds the path above its top.
  drawAbove(top, count) {
    const g = make('g', { class: 'above', transform: `translate(${top.x},${-ABOVE_234})` }, this.svg);
    make('line', { x1: 0, y1: ABOVE_234_LABEL + 4, x2: 0, y2: ABOVE_234 }, g);
    const text = make('text', { x: 0, y: ABOVE_234_LABEL }, g);
    text.textContent = nodesAbove(count);
  }

  // A fold: a triangle with the count of its keys, as the tree's drawing
  // folds a subtree.
  drawFold(item) {
    const g = make('g', { class: 'fold', role: 'img', 'aria-label': foldedKeys(item.fold),
      transform: `translate(${item.x},${item.y})` }, this.svg);
    make('polygon', { points: `0,0 ${-item.width / 2},${BOX_HEIGHT} ${item.width / 2},${BOX_HEIGHT}` }, g);
    make('text', { x: 0, y: BOX_HEIGHT - FOLD_234_TEXT }, g).textContent = numeral(item.fold);
  }

  drawGroup(item, nodes, keyWidth, { name, label, replay, current, cursors, marked, misdrawn }) {
    const names = nodes.map(name);
    const classes = ['node234', marked ? 'marked' : '', misdrawn ? 'misdrawn' : ''].filter(Boolean).join(' ');
    const g = make('g', {
      class: classes, 'data-nodes': nodes.join(' '), tabindex: '-1', role: 'img',
      'aria-label': node234Name(names, cursors), transform: `translate(${item.x},${item.y})`,
    }, this.svg);
    const left = -item.width / 2;
    make('rect', { class: 'box', x: left, y: 0, width: item.width, height: BOX_HEIGHT, rx: 6 }, g);
    nodes.forEach((node, i) => {
      const x = left + BOX_PAD + i * keyWidth;
      const color = replay.color[node] === 1 ? 'red' : 'black';
      make('rect', { class: `key ${color}${node === current ? ' current' : ''}`,
        x: x + 2, y: KEY_234_INSET, width: keyWidth - 4, height: BOX_HEIGHT - 2 * KEY_234_INSET, rx: 4 }, g);
      const [key, ordinal] = label(node);
      const text = make('text', { x: x + keyWidth / 2, y: KEY_234_BASELINE }, g);
      text.textContent = key;
      if (ordinal) make('tspan', { class: 'ordinal', dy: ORDINAL_234_DROP }, text).textContent = ordinal;
      this.byNode.set(node, g);
    });
    if (cursors.length > 0) {
      const text = make('text', { class: 'cursors', x: 0, y: BOX_HEIGHT + 13 }, g);
      for (const cursor of cursors) make('tspan', { class: cursor, dx: '3' }, text).textContent = cursor;
    }
  }

  // Sizes the drawing and scrolls its box as the tree's camera follows the
  // cursors: the boxes of the 2-3-4 nodes the step works on (current's
  // first) in view, as many as fit, at the drawing's own size or smaller,
  // down to a readable size, when that brings them all in.
  follow(layout, grouping, working, current, lift) {
    const box = this.svg.parentElement;
    const bounds = { left: -MARGIN_234, top: -MARGIN_234 - lift, right: layout.width + MARGIN_234,
      bottom: layout.height + MARGIN_234 };
    const boxOf = (item) => ({ left: item.x - item.width / 2, top: item.y, right: item.x + item.width / 2,
      bottom: item.y + BOX_HEIGHT + CURSOR_ROOM });
    const first = grouping.groupOf[current ?? -1];
    const wanted = new Set([first, ...[...working].map((node) => grouping.groupOf[node])]);
    const boxes = layout.items.filter((item) => item.fold === undefined && wanted.has(item.group))
      .sort((a, b) => (b.group === first) - (a.group === first)).map(boxOf);
    const region = boxes.reduce(joinBoxes, boxes[0] || bounds);
    // The box's width is the page's; its height, the drawing's up to its
    // most; either may lose a scrollbar's room.
    const width = box.offsetWidth - SCROLLBAR_ROOM;
    const height = (parseFloat(getComputedStyle(box).maxHeight) || window.innerHeight) - SCROLLBAR_ROOM;
    const scale = Math.max(LEAST_234_SCALE, Math.min(1, width / (region.right - region.left + 2 * MARGIN_234),
      height / (region.bottom - region.top + 2 * MARGIN_234)));
    this.svg.setAttribute('width', String((bounds.right - bounds.left) * scale));
    this.svg.setAttribute('height', String((bounds.bottom - bounds.top) * scale));
    if (boxes.length === 0) return;
    const [x, y] = followView(bounds, boxes, scale, box.clientWidth, box.clientHeight);
    box.scrollLeft = (x - bounds.left) * scale;
    box.scrollTop = (y - bounds.top) * scale;
  }

  // Puts one 2-3-4 node in the Tab order: the one focused last while it is
  // drawn, else current's; focused again when the focus was in the view.
  setTabStop(hadFocus, current) {
    const { groupOf } = this.grouping;
    const stop = tabStop(new Set(this.places.keys()), [groupOf[this.focusedNode ?? -1], groupOf[current ?? -1]]);
    if (stop === null) return;
    const g = this.elementOf(stop);
    g.setAttribute('tabindex', '0');
    if (hadFocus) g.focus({ preventScroll: true });
  }

  elementOf(group) {
    return this.byNode.get(this.grouping.groups[group].nodes[0]);
  }

  // The arrows move the focus in both drawings; Enter on a tree node picks
  // it, as a click does.
  bindKeys() {
    // Listened for on the boxes: an SVG element with focus listeners would
    // take the focus itself.
    $('tree234-box').addEventListener('focusin', (event) => {
      const g = event.target.closest('g.node234');
      if (g) this.focusedNode = Number(g.dataset.nodes.split(' ')[0]);
    });
    bindArrows($('tree234-box'), 'g.node234', {
      idOf: (g) => this.grouping.groupOf[Number(g.dataset.nodes.split(' ')[0])],
      placesOf: () => this.places,
      elementOf: (group) => this.elementOf(group),
    });
    const nodes = $('nodes');
    bindArrows($('tree-box'), 'g.node', {
      idOf: (g) => Number(g.dataset.node),
      placesOf: () => this.treePlaces(),
      elementOf: (node) => nodes.querySelector(`g.node[data-node="${node}"]`),
      onEnter: (node) => this.stepper.dispatchEvent(new CustomEvent('picknode', { detail: { node } })),
    });
  }

  // The places of the tree's nodes drawn now, as the arrows read them.
  treePlaces() {
    const { layout } = this.stepper.view.scene;
    const { replay } = this.stepper.state;
    const places = new Map();
    for (const g of $('nodes').querySelectorAll('g.node')) {
      const node = Number(g.dataset.node);
      places.set(node, { x: layout.x[node], y: layout.y[node], parent: layout.parent[node],
        children: [replay.left[node], replay.right[node]] });
    }
    return places;
  }

  // Hovering or focusing a 2-3-4 node lights its nodes in the tree, and a
  // node of the tree lights its 2-3-4 node.
  bindLinking() {
    const light = (nodes, on) => {
      for (const node of nodes) {
        document.querySelector(`#nodes g.node[data-node="${node}"]`)?.classList.toggle('linked', on);
      }
    };
    const from234 = (event, on) => {
      const g = event.target.closest && event.target.closest('g.node234');
      if (g) light(g.dataset.nodes.split(' '), on);
    };
    const fromTree = (event, on) => {
      const node = event.target.closest && event.target.closest('g.node');
      const g = node && this.byNode.get(Number(node.dataset.node));
      if (g) g.classList.toggle('linked', on);
    };
    for (const [type, on] of [['mouseover', true], ['mouseout', false], ['focusin', true], ['focusout', false]]) {
      $('tree234-box').addEventListener(type, (event) => from234(event, on));
      $('tree-box').addEventListener(type, (event) => fromTree(event, on));
    }
  }
}
