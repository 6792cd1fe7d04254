// The stepper: shows every step of a recording made by the library's step
// recorder and lets a learner move through it with the buttons, the keys,
// the slider, the trace lines, playing, and the page's address.
import { $ } from './dom.js';
import { Replay } from './replay.js';
import { layOut } from './layout.js';
import { noFirstHalf, openAddress, stepAddress, stepless } from './address.js';
import { TreeView } from './view.js';
import { nodeSizes } from './scene.js';
import { Panel } from './panel.js';
import { CodePanel } from './code.js';
import { NodeNames } from './names.js';
import { firstHalf, isDouble } from './phases.js';
import { changesNothing, changesTree, isFlipOrRotation } from './pacing.js';
import { Tree234View } from './tree234view.js';
import { say } from './words.js';

const CONTROLS = ['first', 'prev-insertion', 'prev-step', 'play', 'next-step', 'next-insertion', 'last', 'prev-event',
  'next-event', 'slider'];
const GLIDE_MS = 420;       // a move from one step to the next, at speed 1
const PLAY_FIRST_MS = 700;  // playing: the wait before the first step, at speed 1
const PLAY_STEP_MS = 1400;  // and between steps
const PLAY_IDLE_MS = 350;   // after a step that changes nothing

// The stepper owns the page's state (`this.state`) and changes it only in
// its own methods. What the panels and the drawing show they get as
// arguments; what others need to know they learn from its events:
//   'move'  (cancelable) before each move forward, with {replay, target,
//           half, fromHalf}: the flat step and half it goes to, and whether
//           it leaves a first half. A listener that cancels it holds the
//           move (practice mode asks first).
//   'shown' after each step is shown, with {replay, entry, half}; entry
//           is null when the recording has no steps.
//   'picknode' when the learner clicks a node of the drawing, with {node}.
export class Stepper extends EventTarget {
  constructor() {
    super();
    this.view = new TreeView($('tree'), { edges: $('edges'), marks: $('marks'), nodes: $('nodes'), tags: $('tags') },
      { zoomIn: $('zoom-in'), zoomOut: $('zoom-out'), whole: $('whole-tree'), openPath: $('open-path'), overview: $('overview') },
      (node) => this.dispatchEvent(new CustomEvent('picknode', { detail: { node } })));
    this.panel = new Panel((index) => {
      const { replay, entry } = this.state;
      if (entry) this.show(replay.starts[entry.insertion] + index);
    });
    this.code = new CodePanel();
    this.state = {
      replay: null,
      names: null,      // the recording's NodeNames
      sizes: null,      // the nodes' sizes for the recording's keys
      prefix: '',       // what the address holds before "step=", such as the playground's keys
      entry: null,      // the entry shown, or null
      half: false,      // whether the first half of a double rotation is shown
      wanted: -1,       // the flat step asked for last
      found: null,      // a node marked on the tree at one entry: {node, label, entry}
      speed: 1,
      timer: null,
      changesOnly: false,  // the step buttons and Play skip the steps that leave the tree as it was
    };
    this.tree234 = new Tree234View(this);
    this.scrollFrame = null;  // the frame that scrolls the lists, once asked for
    this.bindControls();
  }

  // Shows a recording; `where` is a flat step index, 'end', or a function
  // of the replay that gives one or {at, half} (its first half when half
  // is true); `prefix` goes before "step=" in the address. Returns what
  // show() returns.
  load(data, where, prefix = '') {
    this.stopPlaying();
    const state = this.state;
    state.replay = new Replay(data);
    state.names = new NodeNames(data);
    state.sizes = nodeSizes(data.keys);
    state.prefix = prefix;
    state.found = null;
    this.view.reset(state.sizes);
    this.panel.forget();
    const last = state.replay.steps.length - 1;
    $('slider').max = String(Math.max(0, last));
    const place = where === 'end' ? last : typeof where === 'function' ? where(state.replay) : where || 0;
    const { at, half } = typeof place === 'number' ? { at: place, half: false } : place;
    return this.show(Math.max(0, Math.min(last, at)), false, half);
  }

  // Shows the step that `hash` names, if it names one. Returns what show()
  // returns.
  open(hash, animate) {
    const { replay, wanted, half } = this.state;
    const place = this.addressed(hash, replay);
    if (place === null || (place.at === wanted && place.half === half)) return null;
    return this.show(place.at, animate, place.half);
  }

  // The flat step that `hash` opens in `replay` and whether its first half,
  // {at, half}, or null; says beside the tree what the address holds that
  // the page could not take as written.
  addressed(hash, replay) {
    const { at, half, warnings } = openAddress(hash, replay);
    $('address-message').textContent = warnings.join(' ');
    return at === null ? null : { at, half };
  }

  bindControls() {
    const on = (id, handler) => $(id).addEventListener('click', handler);
    on('first', () => this.show(0));
    on('last', () => this.showLast());
    on('prev-step', () => this.stepBack());
    on('next-step', () => this.stepForward());
    on('prev-insertion', () => this.previousInsertion());
    on('next-insertion', () => this.nextInsertion());
    on('play', () => this.togglePlaying());
    on('prev-event', () => this.previousFlipOrRotation());
    on('next-event', () => this.nextFlipOrRotation());
    $('events-only').addEventListener('change', (event) => { this.state.changesOnly = event.target.checked; });
    $('speed').addEventListener('change', (event) => { this.state.speed = Number(event.target.value); });
    $('slider').addEventListener('input', (event) => this.show(Number(event.target.value), false));
    document.addEventListener('keydown', (event) => this.onKey(event));
    window.addEventListener('hashchange', () => this.open(location.hash));
    // A new width wraps the panels anew: the lit lines back into their lists' view.
    window.addEventListener('resize', () => this.scrollListsInFrame());
  }

  // Brings the current trace line and the lit code lines into their lists'
  // view in the next frame, before it is painted. Where a row stands is
  // known only once the page is laid out: read in the frame, after all
  // that the step and the drawing's first glide write, that is the
  // frame's own layout, not one more in the middle of a step.
  scrollListsInFrame() {
    if (this.scrollFrame !== null) return;
    this.scrollFrame = requestAnimationFrame(() => {
      this.scrollFrame = null;
      this.panel.scrollToNow();
      this.code.scrollToLit();
    });
  }

  onKey(event) {
    // A key the drawings used (moving the focus between nodes) is not a step.
    if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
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
      End: () => this.showLast(),
      ' ': () => this.togglePlaying(),
      n: () => this.nextFlipOrRotation(),
      N: () => this.nextFlipOrRotation(),
      p: () => this.previousFlipOrRotation(),
      P: () => this.previousFlipOrRotation(),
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
    this.state.speed = Number(select.value);
  }

  // One step on; a double rotation takes two, one for each half. With
  // "changes only", on to the next step that changes the tree. Returns
  // whether it moved.
  stepForward() {
    const { replay, half, changesOnly } = this.state;
    const { at, steps } = replay;
    if (half) return this.go(at + 1, false);
    if (!changesOnly) return at + 1 < steps.length && this.go(at + 1, isDouble(replay, at + 1));
    return this.seek(1, changesTree);
  }

  stepBack() {
    const { replay, half, changesOnly } = this.state;
    const at = replay.at;
    if (!half && isDouble(replay, at)) this.show(at, undefined, true);
    else if (changesOnly) this.seek(-1, changesTree, half);
    else if (half) this.show(at);
    else this.show(at - 1);
  }

  nextFlipOrRotation() {
    return this.state.half ? this.go(this.state.replay.at + 1, false) : this.seek(1, isFlipOrRotation);
  }

  previousFlipOrRotation() {
    const { replay, half } = this.state;
    if (!half && isDouble(replay, replay.at)) this.show(replay.at, undefined, true);
    else this.seek(-1, isFlipOrRotation, half);
  }

  // Moves to the nearest step in `direction` (1 or -1) whose step passes
  // `wanted`, a double rotation at its first half, unpacking insertions on
  // the way. A first half (`fromHalf`) stands between the step before it,
  // which is replay.at, and its own: back from it, the search starts at
  // replay.at. Returns whether a move forward was made at once (false when it
  // had to wait for an insertion to unpack, or found nothing).
  seek(direction, wanted, fromHalf = false) {
    const { replay } = this.state;
    for (let target = replay.at + (fromHalf && direction < 0 ? 0 : direction);
      target >= 0 && target < replay.steps.length; target += direction) {
      if (replay.steps[target] === undefined) {
        const loading = replay.load(replay.insertionAt(target));
        if (loading) {
          loading.then(() => { if (this.state.replay === replay) this.seek(direction, wanted, fromHalf); });
          return false;
        }
      }
      if (!wanted(replay.steps[target].step)) continue;
      if (direction > 0) return this.go(target, isDouble(replay, target));
      this.show(target, undefined, isDouble(replay, target));
      return false;
    }
    return false;
  }

  // Shows a step further on unless a listener of 'move' holds the move.
  go(target, half) {
    const { replay } = this.state;
    const move = new CustomEvent('move', { cancelable: true, detail: { replay, target, half, fromHalf: this.state.half } });
    if (!this.dispatchEvent(move)) return false;
    this.show(target, undefined, half);
    return true;
  }

  // A node's name as the words of the step shown name it.
  nameOf(node) {
    const { replay, names } = this.state;
    const entry = replay.steps[Math.max(0, replay.at)];
    return names.name(node, entry ? entry.insertion : 0);
  }

  // The key a node holds.
  keyOf(node) {
    return this.state.replay.keys[node];
  }

  showLast() {
    return this.show(this.state.replay.steps.length - 1);
  }

  previousInsertion() {
    const { at, starts, steps } = this.state.replay;
    if (steps.length === 0) return;
    const insertion = steps[at].insertion;
    this.show(at > starts[insertion] ? starts[insertion] : starts[Math.max(0, insertion - 1)]);
  }

  nextInsertion() {
    const { at, starts, steps } = this.state.replay;
    if (steps.length === 0) return;
    const next = steps[at].insertion + 1;
    if (next < starts.length) this.go(starts[next], false);
    else this.show(steps.length - 1);
  }

  togglePlaying() {
    if (this.state.timer) this.stopPlaying();
    else this.startPlaying();
  }

  startPlaying() {
    const state = this.state;
    const atEnd = () => state.replay.at >= state.replay.steps.length - 1;
    if (atEnd()) this.show(0, false);
    const tick = () => {
      if (atEnd() || !this.stepForward()) {
        this.stopPlaying();
        return;
      }
      const { at, steps } = state.replay;
      const idle = !state.half && changesNothing(steps[at].step, at > 0 ? steps[at - 1].step : undefined);
      state.timer = setTimeout(tick, (idle ? PLAY_IDLE_MS : PLAY_STEP_MS) / state.speed);
    };
    state.timer = setTimeout(tick, PLAY_FIRST_MS / state.speed);
    $('play').textContent = say('controls.pause');
  }

  stopPlaying() {
    clearTimeout(this.state.timer);
    this.state.timer = null;
    $('play').textContent = say('controls.play');
  }

  // Marks `found` ({node, label}, or null for nothing) on the tree that all
  // the insertions leave, and shows that tree. Returns false when there is
  // no tree to mark.
  markFound(found) {
    const { replay } = this.state;
    const last = replay.steps.length - 1;
    if (last < 0) return false;
    this.state.found = found && { ...found, entry: replay.steps[last] };
    this.show(last, false);
    return true;
  }

  // Shows step `target` of the flattened list, moving there smoothly when
  // `animate` is not false; the first half of its double rotation when
  // `half` is true. Returns a promise when the step's insertion has to be
  // unpacked first, settled once it is shown (unless another step was asked
  // for meanwhile); else null.
  show(target, animate, half) {
    const state = this.state;
    const { replay } = state;
    const empty = replay.steps.length === 0;
    for (const id of CONTROLS) $(id).disabled = empty;
    if (empty) {
      this.showNothing();
      return null;
    }
    target = Math.max(0, Math.min(replay.steps.length - 1, target));
    state.wanted = target;
    const loading = replay.load(replay.insertionAt(target));
    if (loading) {
      return loading.then(() => {
        if (state.replay === replay && state.wanted === target) this.show(target, animate, half);
      });
    }
    state.half = half === true && isDouble(replay, target);
    // Only an address asks for a first half where there is none.
    if (half === true && !state.half) {
      $('address-message').textContent = [$('address-message').textContent, noFirstHalf(replay, target)].join(' ').trim();
    }
    let entry = replay.steps[target];
    if (state.half) {
      replay.goToFirstHalf(target);
      entry = { ...entry, step: firstHalf(replay, target) };
    } else {
      replay.goTo(target);
    }
    state.entry = entry;
    const layout = replay.ofTree('layout', () => layOut(replay, state.sizes.columnWidth));
    const found = state.found && state.found.entry === replay.steps[target] && !state.half ? state.found : null;
    const duration = animate === false ? 0 : GLIDE_MS / Math.max(1, state.speed / 2);
    this.view.draw({ replay, entry, layout, sizes: state.sizes, found }, duration);
    this.panel.show(replay, entry, state.names);
    this.code.show(entry.step, replay.insertions[entry.insertion].node);
    $('slider').value = String(target);
    $('slider').setAttribute('aria-valuetext', say('slider.value',
      { insertion: entry.insertion + 1, step: entry.index + 1, steps: replay.insertions[entry.insertion].steps.length }));
    $('where').textContent = say(state.half ? 'where.half' : 'where.step',
      { insertion: entry.insertion + 1, insertions: replay.insertions.length, step: target + 1, steps: replay.steps.length });
    const address = this.tree234.address(stepAddress(replay, target, state.prefix, state.half));
    if (location.hash !== address) history.replaceState(null, '', address);
    this.dispatchEvent(new CustomEvent('shown', { detail: { replay, entry, half: state.half } }));
    this.scrollListsInFrame();
    return null;
  }

  // Shows the step shown again, in the language the page speaks now.
  sayAgain() {
    const { replay, wanted, half } = this.state;
    this.panel.forget();
    return this.show(wanted, false, half);
  }

  showNothing() {
    this.state.entry = null;
    this.view.showNothing();
    this.panel.showNothing();
    this.code.show(null);
    $('where').textContent = '';
    const hash = this.tree234.address(stepless(this.state.prefix));
    if (location.hash !== hash) history.replaceState(null, '', hash || location.pathname + location.search);
    this.dispatchEvent(new CustomEvent('shown', { detail: { replay: this.state.replay, entry: null, half: false } }));
  }
}
