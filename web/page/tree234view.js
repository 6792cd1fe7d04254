// The 2-3-4 view: the tree of the step shown, drawn as the 2-3-4 tree it
// stands for, beside the red-black drawing; what the step did there; the
// cursors on the 2-3-4 node that holds each; and the tree's figures (n,
// height, black height, bound), shown whether the view is open or not.
// It follows the stepper's 'shown' events and reads nothing else of it but
// the nodes' names.
import { $, make } from './dom.js';
import { readAddress } from './address.js';
import { CURSORS } from './cursors.js';
import { BOX_PAD, KEY_WIDTH, LEVEL_234, group234, layOut234, shownTree, stepIn234, treeFigures } from './tree234.js';

// Past this many 2-3-4 nodes only the way down to the cursors is drawn,
// with the rest folded into counts of keys.
const MOST_DRAWN = 40;
const BOX_HEIGHT = 30;
const MARGIN_234 = 16;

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
    stepper.addEventListener('shown', (event) => {
      this.last = event.detail;
      this.draw();
    });
    this.bindLinking();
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
    this.svg.textContent = '';
    this.byNode.clear();
    if (!entry) {
      figures.textContent = '';
      $('tree234-said').textContent = 'The tree is empty.';
      return;
    }
    const { n, height, blackHeight, bound } = replay.ofTree('figures', () => treeFigures(replay));
    figures.textContent = `n = ${n.toLocaleString('en')} \u00b7 height ${height} \u00b7 black height ${blackHeight}` +
      ` \u00b7 height bound 2\u00b7log2(n+1) = ${bound.toFixed(2)}`;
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
    const focus = [...cursorsAt.keys(), marks.marked].filter((g) => g >= 0);
    const layout = layOut234(grouping, shownTree(grouping, focus, MOST_DRAWN));
    const width = layout.width + 2 * MARGIN_234;
    const heightPx = layout.height + 2 * MARGIN_234;
    this.svg.setAttribute('viewBox', `${-MARGIN_234} ${-MARGIN_234} ${width} ${heightPx}`);
    this.svg.setAttribute('width', String(width));
    this.svg.setAttribute('height', String(heightPx));
    const edges = make('g', { class: 'edges' }, this.svg);
    const current = entry.step.cursors.current;
    let focused = null;
    for (const item of layout.items) {
      if (item.parent) this.drawEdge(edges, grouping, item);
      if (item.fold !== undefined) {
        this.drawFold(item);
        continue;
      }
      this.drawGroup(item, grouping.groups[item.group].nodes, {
        name, replay, current, cursors: cursorsAt.get(item.group) || [],
        marked: item.group === marks.marked, misdrawn: item.group === marks.misdrawn,
      });
      if (item.group === grouping.groupOf[current ?? -1] || (focused === null && item.group === marks.marked)) focused = item;
    }
    if (focused) this.scrollTo(focused);
  }

  // The line from a parent's box to a child's: from between the parent's
  // keys where the child's keys fall, when the parent has one child more
  // than keys, as a 2-3-4 node does.
  drawEdge(edges, grouping, item) {
    const parent = item.parent;
    const count = parent.children.length;
    const keys = grouping.groups[parent.group].nodes.length;
    const index = parent.children.indexOf(item);
    const left = parent.x - parent.width / 2;
    const x = count === keys + 1 ? left + BOX_PAD + index * KEY_WIDTH : left + (parent.width * (index + 0.5)) / count;
    make('line', { x1: x, y1: parent.y + BOX_HEIGHT, x2: item.x, y2: item.y }, edges);
  }

  drawFold(item) {
    const g = make('g', { class: 'fold', transform: `translate(${item.x},${item.y})` }, this.svg);
    make('rect', { x: -item.width / 2, y: 0, width: item.width, height: BOX_HEIGHT - 6, rx: 5 }, g);
    const text = make('text', { x: 0, y: 16 }, g);
    text.textContent = `${item.fold.toLocaleString('en')} keys`;
  }

  drawGroup(item, nodes, { name, replay, current, cursors, marked, misdrawn }) {
    const names = nodes.map(name);
    const classes = ['node234', marked ? 'marked' : '', misdrawn ? 'misdrawn' : ''].filter(Boolean).join(' ');
    const g = make('g', {
      class: classes, 'data-nodes': nodes.join(' '), tabindex: '0', role: 'img',
      'aria-label': `2-3-4 node of ${nodes.length} key${nodes.length === 1 ? '' : 's'}: ${names.join(', ')}` +
        (cursors.length ? `; ${cursors.join(', ')} here` : ''),
      transform: `translate(${item.x},${item.y})`,
    }, this.svg);
    const left = -item.width / 2;
    make('rect', { class: 'box', x: left, y: 0, width: item.width, height: BOX_HEIGHT, rx: 6 }, g);
    nodes.forEach((node, i) => {
      const x = left + BOX_PAD + i * KEY_WIDTH;
      const color = replay.color[node] === 1 ? 'red' : 'black';
      make('rect', { class: `key ${color}${node === current ? ' current' : ''}`,
        x: x + 2, y: 3, width: KEY_WIDTH - 4, height: BOX_HEIGHT - 6, rx: 4 }, g);
      const text = make('text', { x: x + KEY_WIDTH / 2, y: 20 }, g);
      text.textContent = names[i];
      this.byNode.set(node, g);
    });
    if (cursors.length > 0) {
      const text = make('text', { class: 'cursors', x: 0, y: BOX_HEIGHT + 13 }, g);
      for (const cursor of cursors) make('tspan', { class: cursor, dx: '3' }, text).textContent = cursor;
    }
  }

  // Keeps the 2-3-4 node of current (or the one marked) in the box's view.
  scrollTo(item) {
    const box = this.svg.parentElement;
    const x = item.x + MARGIN_234;
    if (x < box.scrollLeft + 40 || x > box.scrollLeft + box.clientWidth - 40) box.scrollLeft = x - box.clientWidth / 2;
    const y = item.y + MARGIN_234;
    if (y > box.scrollTop + box.clientHeight - LEVEL_234) box.scrollTop = y - box.clientHeight / 2;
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
      this.svg.addEventListener(type, (event) => from234(event, on));
      $('nodes').addEventListener(type, (event) => fromTree(event, on));
    }
  }
}
