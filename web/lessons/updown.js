// Lesson 8's picture: top-down insertion beside fixing the tree on the way
// up, drawn as the 2-3-4 nodes on one path from the root. Top-down splits
// each full node on the way down, so the bottom node has room; the other
// way overfills the bottom node and splits its way back up. A picture of
// the idea, not of a recording: no second algorithm runs.
import { make } from '../page/dom.js';

const FIGURE_SLOT = 20;        // a key's square in a 2-3-4 node
const FIGURE_GAP = 4;
const FIGURE_LEVEL_Y = [46, 104, 162];
const FIGURE_NODE_X = 96;      // the path's nodes are centred here
const FIGURE_WIDTH = 300;
const FIGURE_HEIGHT = 200;

// A 2-3-4 node of `keys` keys at level `level`, the last `fresh` of them
// new, in the class `kind` ('' plain, 'split', 'over').
function drawFigureNode(svg, level, keys, fresh, kind) {
  const width = keys * (FIGURE_SLOT + FIGURE_GAP) + FIGURE_GAP;
  const x = FIGURE_NODE_X - width / 2;
  const y = FIGURE_LEVEL_Y[level];
  make('rect', { x, y, width, height: FIGURE_SLOT + 2 * FIGURE_GAP, rx: 5, class: `figure-node ${kind}` }, svg);
  for (let k = 0; k < keys; ++k) {
    make('rect', { x: x + FIGURE_GAP + k * (FIGURE_SLOT + FIGURE_GAP), y: y + FIGURE_GAP, width: FIGURE_SLOT, height: FIGURE_SLOT, rx: 3,
      class: k >= keys - fresh ? 'figure-key fresh' : 'figure-key' }, svg);
  }
}

function drawFigureText(svg, x, y, text, className = 'figure-said') {
  make('text', { x, y, class: className }, svg).textContent = text;
}

// An arrow from (x, y1) to (x, y2).
function drawFigureArrow(svg, x, y1, y2) {
  const tip = y2 > y1 ? -7 : 7;
  make('path', { d: `M${x} ${y1}V${y2}M${x - 5} ${y2 + tip}L${x} ${y2}L${x + 5} ${y2 + tip}`, class: 'figure-arrow' }, svg);
}

function figurePanel(box, title, said) {
  const svg = make('svg', { viewBox: `0 0 ${FIGURE_WIDTH} ${FIGURE_HEIGHT}`, role: 'img' }, box);
  make('title', {}, svg).textContent = said;
  drawFigureText(svg, 8, 20, title, 'figure-title');
  return svg;
}

// Draws the two panels into `box`, their words from `say`.
export function drawUpDown(box, say) {
  box.textContent = '';
  const down = figurePanel(box, say('lessons.figure.down'), say('lessons.figure.down.said'));
  drawFigureNode(down, 0, 3, 0, 'split');
  drawFigureNode(down, 1, 3, 0, 'split');
  drawFigureNode(down, 2, 2, 1, '');
  drawFigureArrow(down, 24, 40, 190);
  for (const level of [0, 1]) drawFigureText(down, 160, FIGURE_LEVEL_Y[level] + 18, say('lessons.figure.split'));
  drawFigureText(down, 160, FIGURE_LEVEL_Y[2] + 18, say('lessons.figure.room'));

  const up = figurePanel(box, say('lessons.figure.up'), say('lessons.figure.up.said'));
  drawFigureNode(up, 0, 3, 0, 'split');
  drawFigureNode(up, 1, 3, 0, 'split');
  drawFigureNode(up, 2, 4, 1, 'over');
  drawFigureArrow(up, 24, 40, 190);
  drawFigureArrow(up, 168, 190, 40);
  drawFigureText(up, 176, FIGURE_LEVEL_Y[2] + 18, say('lessons.figure.over'));
  for (const level of [0, 1]) drawFigureText(up, 176, FIGURE_LEVEL_Y[level] + 18, say('lessons.figure.climb'));
}
