// The code panel: the library's own insertion code beside the tree, with
// the line that wrote the step's trace line lit, at the return of Insert
// the line that closes it, and in a double rotation's first half the line of
// the rotation at the parent. The page carries the code in #rbtree-code,
// taken from src/RedBlackTree.cpp at build time with those lines ({"file",
// "lines": [[number, text], ...], "writes": {line: number}, "returns":
// number, "firstHalf": number}); nothing here knows the code.
import { $, scrollWithin } from './dom.js';

// The number of the source line that wrote `step` (a first half when
// `step.half`), or null.
export function codeLineOf(code, step) {
  let number;
  if (step.half) number = code.firstHalf;
  else if (step.line === null) number = code.returns;
  else number = code.writes[step.line];
  return number === undefined ? null : number;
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

export class CodePanel {
  // Shows the code of the page's #rbtree-code, if it has one.
  constructor() {
    const island = $('rbtree-code');
    this.list = $('code-lines');
    this.code = island && island.textContent.trim() ? JSON.parse(island.textContent) : null;
    this.lit = null;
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

  // Lights the line that wrote `step` (none for no step); scrollToLit()
  // then brings it into view.
  show(step) {
    if (!this.code) return;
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
    this.where.textContent = function_ ? `${function_}, line ${number}` : `line ${number}`;
    row.classList.add('now');
    row.setAttribute('aria-current', 'step');
  }

  scrollToLit() {
    if (this.lit) scrollWithin(this.list, this.lit, 1 / 3);
  }
}
