// The code panel: the library's own insertion code beside the tree, with
// the line that wrote the step's trace line lit, at the return of Insert
// the line that closes it, and in a double rotation's first half the line of
// the rotation at the parent; beside it, marked apart, the statements that
// changed the tree since the step before. The page carries the code in
// #rbtree-code, taken from src/RedBlackTree.cpp at build time with those
// lines ({"file", "lines": [[number, text], ...], "writes": {line: number},
// "returns": number, "firstHalf": number, "changing": {mark: number}});
// nothing here knows the code.
import { $ } from './dom.js';
import { say } from './words.js';

// The number of the source line that wrote `step` (a first half when
// `step.half`), or null.
export function codeLineOf(code, step) {
  let number;
  if (step.half) number = code.firstHalf;
  else if (step.line === null) number = code.returns;
  else number = code.writes[step.line];
  return number === undefined ? null : number;
}

// The statements that changed the tree at `step`, since the step before:
// [[line number, kind], ...], kind one of "flip", "rotation", "root" (the
// root turned black again) and "link" (the new node linked). A first half
// (`step.half`) made the rotation at the parent; the step of a double
// rotation made both halves, as the step before it is the flip. A step that
// changed the tree with no event either linked `inserted` (the node the
// insertion links: its change, and the root or its parent's child) or
// turned the root black after a flip at the root, the only other change
// between two trace lines.
export function changedLinesOf(code, step, inserted) {
  const at = code.changing;
  if (!at) return [];
  if (step.half) return [[at['first-rotation'], 'rotation']];
  const second = [at[step.root === undefined ? 'second-rotation' : 'rotation-at-root'], 'rotation'];
  switch (step.event?.kind) {
    case 'flip': return [[at.flip, 'flip']];
    case 'single': return [second];
    case 'double': return [[at['first-rotation'], 'rotation'], second];
    default: break;
  }
  if (step.changes.length === 0) return [];
  if (!step.changes.some((change) => change.node === inserted)) return [[at['root-black'], 'root']];
  if (step.root === inserted) return [[at['link-root'], 'link']];
  const left = step.changes.some((change) => change.left === inserted);
  return [[at[left ? 'link-left' : 'link-right'], 'link']];
}

// The function that line `number` stands in, or null.
export function functionOf(code, number) {
  let name = null;
  for (const [first, function_] of code.functions || []) {
    if (first <= number) name = function_;
  }
  return name;
}

// The panel's rows: each source line, and a gap where the numbers jump
// from one marked region to the next.
export function codeRows(code) {
  const rows = [];
  code.lines.forEach(([number, text], i) => {
    if (i > 0 && number !== code.lines[i - 1][0] + 1) rows.push({ gap: true });
    rows.push({ number, text });
  });
  return rows;
}

// Where a list `height` px high, scrolled to `scrollTop`, is to scroll so
// that its lit row and the rows that changed the tree (`lit` or null,
// `changed`: {top, bottom} within the list) are in view: all of them when
// they fit, else the changed rows, else the first of those at the top. A
// list already showing them stays put; one that must move places the lit
// row (else the first changed row) a third of the way down, where that
// keeps the others in view.
export function scrollTopShowing(scrollTop, height, lit, changed) {
  const span = (rows) => ({
    top: Math.min(...rows.map((row) => row.top)),
    bottom: Math.max(...rows.map((row) => row.bottom)),
  });
  const all = [lit, ...changed].filter(Boolean);
  if (all.length === 0) return scrollTop;
  const whole = span(all);
  const fits = whole.bottom - whole.top <= height || changed.length === 0;
  const wanted = fits ? whole : span(changed);
  if (wanted.top >= scrollTop && wanted.bottom <= scrollTop + height) return scrollTop;
  const focus = fits && lit ? lit : changed[0];
  return Math.min(wanted.top, Math.max(wanted.bottom - height, focus.top - height / 3));
}

export class CodePanel {
  // Shows the code of the page's #rbtree-code, if it has one.
  constructor() {
    const island = $('rbtree-code');
    this.list = $('code-lines');
    this.code = island && island.textContent.trim() ? JSON.parse(island.textContent) : null;
    this.lit = null;
    this.changed = [];      // the rows marked as changing the tree
    this.rows = new Map();  // line number -> its row
    if (!this.code) {
      $('code').hidden = true;
      return;
    }
    $('code-file').textContent = this.code.file;
    this.where = $('code-where');
    for (const row of codeRows(this.code)) {
      const item = document.createElement('li');
      if (row.gap) {
        item.className = 'gap';
        item.textContent = '\u22ee';
        item.setAttribute('aria-hidden', 'true');
      } else {
        item.dataset.line = String(row.number);
        if (row.text.trimStart().startsWith('//')) item.className = 'comment';
        const number = document.createElement('span');
        number.className = 'number';
        number.textContent = String(row.number);
        const text = document.createElement('code');
        text.textContent = row.text;
        item.append(number, text);
        this.rows.set(row.number, item);
      }
      this.list.appendChild(item);
    }
  }

  // Lights the line that wrote `step` (none for no step) and marks the
  // statements that changed the tree (`inserted`: the node the step's
  // insertion links); scrollToLit() then brings the lit line into view.
  show(step, inserted) {
    if (!this.code) return;
    this.markChanges(step ? changedLinesOf(this.code, step, inserted) : []);
    const row = step ? this.rows.get(codeLineOf(this.code, step)) : undefined;
    if (row === this.lit) return;
    if (this.lit) {
      this.lit.classList.remove('now');
      this.lit.removeAttribute('aria-current');
    }
    this.lit = row || null;
    this.where.textContent = '';
    if (!row) return;
    const number = Number(row.dataset.line);
    const function_ = functionOf(this.code, number);
    this.where.textContent = function_ ? say('code.where', { function: function_, number }) : say('code.line', { number });
    row.classList.add('now');
    row.setAttribute('aria-current', 'step');
  }

  // Marks each row of `lines` ([[number, kind], ...]) with data-change and
  // a tag naming the change, in words as well as in color.
  markChanges(lines) {
    for (const row of this.changed) {
      delete row.dataset.change;
      row.querySelector('.change').remove();
    }
    this.changed = [];
    for (const [number, kind] of lines) {
      const row = this.rows.get(number);
      if (!row) continue;
      row.dataset.change = kind;
      const tag = document.createElement('span');
      tag.className = 'change';
      const said = document.createElement('span');
      said.className = 'only-read';
      said.textContent = say('code.changes');
      tag.append(said, say(`change.${kind}`));
      row.appendChild(tag);
      this.changed.push(row);
    }
  }

  // Brings the lit row and the rows that changed the tree into the list's
  // view (scrollTopShowing).
  scrollToLit() {
    const box = (row) => ({ top: row.offsetTop, bottom: row.offsetTop + row.offsetHeight });
    this.list.scrollTop = scrollTopShowing(this.list.scrollTop, this.list.clientHeight,
      this.lit && box(this.lit), this.changed.map(box));
  }
}
