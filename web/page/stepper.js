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

const CONTROLS = ['first', 'prev-insertion', 'prev-step', 'play', 'next-step', 'next-insertion', 'last', 'slider'];

export class Stepper {
  constructor() {
    this.view = new TreeView($('tree'), { edges: $('edges'), marks: $('marks'), nodes: $('nodes'), tags: $('tags') });
    this.panel = new Panel();
    this.code = new CodePanel();
    this.speed = 1;
    this.timer = null;
    this.hashPrefix = '';  // what the address holds before "step=", such as the playground's keys
    this.bindControls();
  }

  // Shows a recording; `where` is a flat step index, 'end', or a function
  // of the replay that gives one.
  load(data, where) {
    this.stopPlaying();
    this.replay = new Replay(data);
    this.view.reset(data.keys);
    this.panel.insertion = -1;
    const last = this.replay.steps.length - 1;
    $('slider').max = String(Math.max(0, last));
    const at = where === 'end' ? last : typeof where === 'function' ? where(this.replay) : where || 0;
    this.show(Math.max(0, Math.min(last, at)), false);
  }

  // Shows the step that `hash` names, if it names one.
  open(hash, animate) {
    const at = stepFromHash(hash, this.replay);
    if (at !== null && at !== this.replay.at) this.show(at, animate);
  }

  bindControls() {
    const on = (id, handler) => $(id).addEventListener('click', handler);
    on('first', () => this.show(0));
    on('last', () => this.show(this.replay.steps.length - 1));
    on('prev-step', () => this.show(this.replay.at - 1));
    on('next-step', () => this.show(this.replay.at + 1));
    on('prev-insertion', () => this.previousInsertion());
    on('next-insertion', () => this.nextInsertion());
    on('play', () => this.togglePlaying());
    $('speed').addEventListener('change', (event) => { this.speed = Number(event.target.value); });
    $('slider').addEventListener('input', (event) => this.show(Number(event.target.value), false));
    $('trace').addEventListener('click', (event) => {
      const item = event.target.closest('li');
      if (item) this.show(this.replay.starts[this.panel.insertion] + Number(item.dataset.index));
    });
    document.addEventListener('keydown', (event) => this.onKey(event));
    window.addEventListener('hashchange', () => this.open(location.hash));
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
    for (const id of CONTROLS) $(id).disabled = empty;
    if (empty) {
      this.showNothing();
      return;
    }
    target = Math.max(0, Math.min(replay.steps.length - 1, target));
    replay.goTo(target);
    const entry = replay.steps[target];
    const layout = layOut(replay, this.view.columnWidth);
    this.view.draw(replay, entry, layout, animate === false ? 0 : 420 / Math.max(1, this.speed / 2));
    this.panel.show(replay, entry);
    this.code.show(entry.step);
    $('slider').value = String(target);
    $('where').textContent = `Insertion ${entry.insertion + 1} of ${replay.insertions.length}` +
      ` \u00b7 step ${target + 1} of ${replay.steps.length} in all`;
    const address = stepAddress(replay, target, this.hashPrefix);
    if (location.hash !== address) history.replaceState(null, '', address);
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
