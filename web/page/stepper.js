// The stepper: shows every step of a recording made by the library's step
// recorder and lets a learner move through it with the buttons, the keys,
// the slider, the trace lines, playing, and the page's address.
import { $ } from './dom.js';
import { Replay } from './replay.js';
import { layOut } from './layout.js';
import { stepAddress, stepFromHash } from './address.js';
import { TreeView } from './view.js';
import { Panel } from './panel.js';
import { CodePanel } from './code.js';
import { NodeNames } from './names.js';
import { firstHalf, isDouble } from './phases.js';

const CONTROLS = ['first', 'prev-insertion', 'prev-step', 'play', 'next-step', 'next-insertion', 'last', 'slider'];

export class Stepper {
  constructor() {
    this.view = new TreeView($('tree'), { edges: $('edges'), marks: $('marks'), nodes: $('nodes'), tags: $('tags') },
      { zoomIn: $('zoom-in'), zoomOut: $('zoom-out'), whole: $('whole-tree'), overview: $('overview') });
    this.panel = new Panel();
    this.code = new CodePanel();
    this.speed = 1;
    this.timer = null;
    this.hashPrefix = '';  // what the address holds before "step=", such as the playground's keys
    this.half = false;     // whether the first half of a double rotation is shown
    // Asked before each move forward, with the flat step and half it goes
    // to; a gate that returns false holds the move (practice mode asks first).
    this.gate = null;
    this.shown = [];       // called with each entry shown, and whether it is a first half
    this.bindControls();
  }

  // Shows a recording; `where` is a flat step index, 'end', or a function
  // of the replay that gives one. Returns what show() returns.
  load(data, where) {
    this.stopPlaying();
    this.replay = new Replay(data);
    this.names = new NodeNames(data);
    this.view.reset(data.keys);
    this.panel.insertion = -1;
    const last = this.replay.steps.length - 1;
    $('slider').max = String(Math.max(0, last));
    const at = where === 'end' ? last : typeof where === 'function' ? where(this.replay) : where || 0;
    return this.show(Math.max(0, Math.min(last, at)), false);
  }

  // Shows the step that `hash` names, if it names one. Returns what show()
  // returns.
  open(hash, animate) {
    const at = stepFromHash(hash, this.replay);
    return at !== null && at !== this.replay.at ? this.show(at, animate) : null;
  }

  bindControls() {
    const on = (id, handler) => $(id).addEventListener('click', handler);
    on('first', () => this.show(0));
    on('last', () => this.show(this.replay.steps.length - 1));
    on('prev-step', () => this.stepBack());
    on('next-step', () => this.stepForward());
    on('prev-insertion', () => this.previousInsertion());
    on('next-insertion', () => this.nextInsertion());
    on('play', () => this.togglePlaying());
    $('speed').addEventListener('change', (event) => { this.speed = Number(event.target.value); });
    $('slider').addEventListener('input', (event) => this.show(Number(event.target.value), false));
    const traceLine = (item) => this.show(this.replay.starts[this.panel.insertion] + Number(item.dataset.index));
    $('trace').addEventListener('click', (event) => {
      const item = event.target.closest('li');
      if (item) traceLine(item);
    });
    $('trace').addEventListener('keydown', (event) => {
      const item = event.target.closest('li');
      if (item && (event.key === 'Enter' || event.key === ' ')) {
        event.preventDefault();
        traceLine(item);
      }
    });
    document.addEventListener('keydown', (event) => this.onKey(event));
    window.addEventListener('hashchange', () => this.open(location.hash));
  }

  onKey(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    // Boxes and lists keep their keys; a checkbox only its Space.
    const field = event.target.closest && event.target.closest('input, select, textarea');
    if (field && (field.type !== 'checkbox' || event.key === ' ')) return;
    // Space and Enter press a focused button or trace line, as they do everywhere.
    if ((event.key === ' ' || event.key === 'Enter') && event.target.closest && event.target.closest('button, a, [tabindex]')) return;
    const actions = {
      ArrowLeft: () => this.stepBack(),
      ArrowRight: () => this.stepForward(),
      ArrowUp: () => this.previousInsertion(),
      PageUp: () => this.previousInsertion(),
      ArrowDown: () => this.nextInsertion(),
      PageDown: () => this.nextInsertion(),
      Home: () => this.show(0),
      End: () => this.show(this.replay.steps.length - 1),
      ' ': () => this.togglePlaying(),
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

  // One step on; a double rotation takes two, one for each half. Returns
  // whether it moved.
  stepForward() {
    const { at, steps } = this.replay;
    if (this.half) return this.go(at + 1, false);
    if (at + 1 >= steps.length) return false;
    return this.go(at + 1, isDouble(this.replay, at + 1));
  }

  stepBack() {
    const at = this.replay.at;
    if (this.half) this.show(at);
    else if (isDouble(this.replay, at)) this.show(at, undefined, true);
    else this.show(at - 1);
  }

  // Shows a step further on unless the gate holds the move.
  go(target, half) {
    if (this.gate && !this.gate(target, half)) return false;
    this.show(target, undefined, half);
    return true;
  }

  // A node's name as the words of the step shown name it.
  nameOf(node) {
    const entry = this.replay.steps[Math.max(0, this.replay.at)];
    return this.names.name(node, entry ? entry.insertion : 0);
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
    if (next < starts.length) this.go(starts[next], false);
    else this.show(steps.length - 1);
  }

  togglePlaying() {
    if (this.timer) this.stopPlaying();
    else this.startPlaying();
  }

  startPlaying() {
    if (this.replay.at >= this.replay.steps.length - 1) this.show(0, false);
    const tick = () => {
      if (this.replay.at >= this.replay.steps.length - 1) {
        this.stopPlaying();
        return;
      }
      if (!this.stepForward()) {
        this.stopPlaying();
        return;
      }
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
  // `animate` is not false; the first half of its double rotation when
  // `half` is true. Returns a promise when the step's insertion has to be
  // unpacked first, settled once it is shown (unless another step was asked
  // for meanwhile); else null.
  show(target, animate, half) {
    const replay = this.replay;
    const empty = replay.steps.length === 0;
    for (const id of CONTROLS) $(id).disabled = empty;
    if (empty) {
      this.showNothing();
      return null;
    }
    target = Math.max(0, Math.min(replay.steps.length - 1, target));
    this.wanted = target;
    const loading = replay.load(replay.insertionAt(target));
    if (loading) {
      return loading.then(() => {
        if (this.replay === replay && this.wanted === target) this.show(target, animate, half);
      });
    }
    this.half = half === true && isDouble(replay, target);
    let entry = replay.steps[target];
    if (this.half) {
      replay.goToFirstHalf(target);
      entry = { ...entry, step: firstHalf(replay, target) };
    } else {
      replay.goTo(target);
    }
    const layout = layOut(replay, this.view.columnWidth);
    this.view.draw(replay, entry, layout, animate === false ? 0 : 420 / Math.max(1, this.speed / 2));
    this.panel.show(replay, entry);
    this.code.show(entry.step);
    $('slider').value = String(target);
    $('slider').setAttribute('aria-valuetext',
      `insertion ${entry.insertion + 1}, step ${entry.index + 1} of ${replay.insertions[entry.insertion].steps.length}`);
    $('where').textContent = `Insertion ${entry.insertion + 1} of ${replay.insertions.length}` +
      ` \u00b7 step ${target + 1} of ${replay.steps.length} in all` + (this.half ? ', first half' : '');
    const address = stepAddress(replay, target, this.hashPrefix);
    if (location.hash !== address) history.replaceState(null, '', address);
    for (const listener of this.shown) listener(entry, this.half);
    // Last, as it reads the layout: once all is written, one layout serves.
    this.panel.scrollToNow();
    this.code.scrollToLit();
    return null;
  }

  showNothing() {
    this.view.showNothing();
    this.panel.showNothing();
    this.code.show(null);
    $('where').textContent = '';
    const hash = this.hashPrefix ? '#' + this.hashPrefix : '';
    if (location.hash !== hash) history.replaceState(null, '', hash || location.pathname + location.search);
  }
}
