// The words beside the drawing: the step's title (the trace line as a small
// label), the rule it breaks and what follows, its explanation, where each
// cursor stands, the insertion's trace lines titled, with the current one
// marked, and which rule the tree breaks at the step, if any.
import { $, itemsOf, rewrite, scrollWithin } from './dom.js';
import { CURSORS, cursorAt, placeWords } from './cursors.js';
import { cursorNote, describeTree, treeSize } from './describe.js';
import { say, stepWords } from './words.js';

// Every rule a recording can name as broken, in the order the page lists
// them: the four red-black rules, then the two of any search tree.
const RULES = ['colors', 'black-root', 'red-red', 'black-height', 'order', 'once'];

// A step's title, made by the recorder; a recording from before titles
// falls back on the trace line.
function titleOf(step) {
  return stepWords(step).title || (step.line === null ? say('step.returns') : step.line);
}

// The trace line as a small label: the line Insert wrote, or "return".
function traceLabel(step) {
  const label = document.createElement('code');
  label.className = step.line === null ? 'trace-line returns' : 'trace-line';
  label.textContent = step.line === null ? 'return' : step.line;
  return label;
}

export class Panel {
  // A trace line the learner picks (a button: a click, Enter or Space) is
  // reported to `onPick` with its index in the insertion's steps.
  constructor(onPick) {
    this.insertion = -1;  // the insertion whose trace lines are listed, or -1
    this.now = null;      // the current trace line's item
    // The legend opens by itself at the recording's first step and closes
    // when the learner moves on, until they open or close it themselves.
    this.legendByHand = false;
    $('legend').querySelector('summary').addEventListener('click', () => { this.legendByHand = true; });
    $('trace').addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (button) onPick(Number(button.dataset.index));
    });
  }

  // Lists the trace lines again at the next show(): a new recording.
  forget() {
    this.insertion = -1;
  }

  // Shows `entry` of `replay`, naming nodes as `names` (NodeNames) do.
  show(replay, entry, names) {
    const insertion = replay.insertions[entry.insertion];
    const step = entry.step;
    const label = $('step-label');
    label.textContent = say('step.label', { key: insertion.key, step: entry.index + 1, steps: insertion.steps.length });
    label.appendChild(traceLabel(step));
    rewrite($('step-title'), { textContent: titleOf(step) });
    const { why, explain } = stepWords(step);
    rewrite($('why'), { textContent: why || '', hidden: !why });
    rewrite($('explain'), { textContent: explain });
    // Said on each move: the title and why only, not the whole box.
    rewrite($('announce'), { textContent: why ? `${titleOf(step)}. ${why}` : titleOf(step) });
    const name = (node) => names.name(node, entry.insertion);
    const size = replay.ofTree('size', () => treeSize(replay));
    rewrite($('tree-words'), { textContent: describeTree(replay, step, name, size) });
    const note = cursorNote(replay, step, name);
    rewrite($('cursor-note'), { textContent: note, hidden: note === '' });
    if (!this.legendByHand) rewrite($('legend'), { open: entry.insertion === 0 && entry.index === 0 });
    this.showCursors(step, replay.keys, name);
    this.showTrace(insertion, entry);
    this.showRules(insertion, step, name);
  }

  showNothing() {
    this.insertion = -1;
    this.now = null;
    $('step-label').textContent = '';
    $('why').hidden = true;
    $('step-title').textContent = say('nothing.title');
    $('explain').textContent = say('nothing.explain');
    $('announce').textContent = say('nothing.title');
    $('tree-words').textContent = say('tree.empty');
    $('cursor-note').hidden = true;
    for (const id of ['cursors', 'trace', 'rules']) $(id).textContent = '';
  }

  // `nameOf` names a node as the words do.
  showCursors(step, keys, nameOf) {
    const items = itemsOf($('cursors'), CURSORS.length, (i) => {
      const item = document.createElement('li');
      const swatch = document.createElement('span');
      swatch.className = 'swatch';
      swatch.style.background = `var(--${CURSORS[i]})`;
      item.append(swatch, document.createTextNode(''));
      return item;
    });
    CURSORS.forEach((name, i) => {
      const place = cursorAt(step, name, keys);
      const { stale } = place;
      const where = place.node === null ? placeWords(place.where) : nameOf(place.node);
      rewrite(items[i], { className: stale ? 'stale' : '', title: stale ? say('cursor.stale.title', { name }) : '' });
      rewrite(items[i].lastChild, { data: say(stale ? 'cursor.place.stale' : 'cursor.place', { name, where }) });
    });
  }

  showTrace(insertion, entry) {
    const trace = $('trace');
    if (this.insertion !== entry.insertion) {
      this.insertion = entry.insertion;
      trace.textContent = '';
      insertion.steps.forEach((s, index) => {
        const item = document.createElement('li');
        const button = document.createElement('button');
        button.type = 'button';
        button.dataset.index = String(index);
        const title = document.createElement('span');
        title.className = 'title';
        title.textContent = titleOf(s);
        button.append(traceLabel(s), title);
        item.appendChild(button);
        trace.appendChild(item);
      });
    }
    // The lines after the current one are marked apart, for practice mode
    // to hide: a class on each, as a rule on the siblings of the current
    // line would make the browser restyle every list item the page has
    // whenever a line is lit.
    Array.from(trace.children).forEach((item, index) => {
      item.classList.toggle('now', index === entry.index);
      item.classList.toggle('later', index > entry.index);
      if (index === entry.index) item.firstChild.setAttribute('aria-current', 'step');
      else item.firstChild.removeAttribute('aria-current');
    });
    this.now = trace.children[entry.index];
  }

  // Brings the current trace line into the list's view.
  scrollToNow() {
    if (this.now) scrollWithin($('trace'), this.now, 1 / 2);
  }

  showRules(insertion, step, nameOf) {
    const items = itemsOf($('rules'), RULES.length, (i) => {
      const item = document.createElement('li');
      item.dataset.rule = RULES[i];
      return item;
    });
    RULES.forEach((rule, i) => {
      const text = say(`rule.${rule}`);
      if (insertion.checked === false) {
        rewrite(items[i], { className: 'unknown', textContent: say('rule.unchecked', { rule: text }) });
      } else if (step.broken && step.broken.rule === rule) {
        const at = step.broken.node === null ? text : say('rule.broken', { rule: text, node: nameOf(step.broken.node) });
        rewrite(items[i], { className: 'broken', textContent: at });
      } else {
        rewrite(items[i], { className: 'kept', textContent: text });
      }
    });
  }
}
