// The playground (docs/playground.html) carries the library compiled to
// WebAssembly as RbtreeModule. Each insertion is made there, by
// RedBlackTree::Insert itself, quietly; its steps are recorded there when
// the stepper first shows it. This code keeps the keys, checks what is
// typed, and hands what comes back to the stepper.
import { $ } from '../page/dom.js';
import { quoted, readAddress } from '../page/address.js';
import { counted, numeral, say } from '../page/words.js';
import { Stepper } from '../page/stepper.js';
import { Practice } from '../page/practice.js';
import { parseKeys } from './keys.js';
import { Queries } from './queries.js';
import { openLanguage } from '../page/language.js';

const MOST_KEYS = 10000;
// Up to this many keys every insertion is recorded at once, so that
// #rbtree-steps holds the whole recording; past it, those shown so far.
const WHOLE_RECORDING = 1000;
// A paste is inserted this many keys at a time, the page drawn and its
// busy sign updated between slices, so that it never freezes for long.
const SLICE = 200;

// A promise settled once the browser has had a turn: drawn, events handled.
const aTurn = () => new Promise((done) => setTimeout(done, 0));

class Playground {
  constructor(module, stepper) {
    this.module = module;
    this.stepper = stepper;
    this.clear();
    const form = $('insert-form');
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.insertTyped();
    });
    // An emptied box (after an insertion) hands the arrow keys to the
    // stepper, so the new steps can be walked at once.
    $('keys-input').addEventListener('keydown', (event) => {
      const move = { ArrowLeft: () => stepper.stepBack(), ArrowRight: () => stepper.stepForward() }[event.key];
      if (move && event.target.value === '' && !(event.altKey || event.ctrlKey || event.metaKey || event.shiftKey)) {
        event.preventDefault();
        move();
      }
    });
    $('random-keys').addEventListener('click', () => {
      const keys = Array.from({ length: 10 }, () => 1 + Math.floor(Math.random() * 99));
      this.add(keys);
    });
    $('undo').addEventListener('click', () => this.undo());
    $('reset').addEventListener('click', () => this.rebuild([], 'end'));
    $('playground').hidden = false;
  }

  say(text, isError) {
    const message = $('input-message');
    message.textContent = text;
    message.className = isError ? 'error' : '';
  }

  insertTyped() {
    const input = $('keys-input');
    const parsed = parseKeys(input.value);
    if (parsed.error) {
      this.say(say('playground.not-inserted', { error: parsed.error }), true);
      return;
    }
    if (parsed.keys.length === 0) {
      this.say(say('playground.type'), true);
      return;
    }
    if (this.add(parsed.keys)) input.value = '';
  }

  // Inserts keys after those in the tree and shows the first step of the
  // first of them. Refuses to grow the tree past MOST_KEYS. Past SLICE keys
  // it goes slice by slice with a busy sign, and returns before it is done
  // (the form is disabled meanwhile). Returns whether it inserts them.
  add(keys) {
    const total = this.keys.length + keys.length;
    if (total > MOST_KEYS) {
      this.say(say('playground.too-many', { total: numeral(total), most: numeral(MOST_KEYS) }), true);
      return false;
    }
    const first = this.keys.length;
    const done = () => {
      this.publish((replay) => replay.starts[first]);
      this.say(keys.length === 1 ? say('playground.inserted-key', { key: keys[0] })
        : say('playground.inserted-keys', { count: keys.length }), false);
    };
    if (keys.length <= SLICE) {
      this.insert(keys);
      this.recordAll();
      done();
    } else {
      this.insertInSlices(keys).then(done);
    }
    return true;
  }

  async insertInSlices(keys) {
    this.busy(true);
    const count = counted(keys.length, 'count.key');
    for (let from = 0; from < keys.length; from += SLICE) {
      this.say(say('playground.inserting', { keys: count, done: numeral(from) }), false);
      await aTurn();
      this.insert(keys.slice(from, from + SLICE));
    }
    for (let from = 0; from < this.keys.length && this.keys.length <= WHOLE_RECORDING; from += SLICE) {
      this.say(say('playground.recording', { keys: count }), false);
      await aTurn();
      this.recordAll(from, from + SLICE);
    }
    this.busy(false);
  }

  // While busy, the form takes no other keys and says so to screen readers.
  busy(on) {
    const form = $('insert-form');
    form.setAttribute('aria-busy', String(on));
    for (const control of form.elements) control.disabled = on;
    document.body.classList.toggle('busy', on);
    if (!on && document.activeElement === document.body) $('keys-input').focus();
  }

  // The tree made again from the empty tree with `keys`.
  rebuild(keys, where) {
    this.module._rbtree_reset();
    this.clear();
    this.insert(keys);
    this.recordAll();
    this.publish(where);
    this.sayHowMany();
  }

  sayHowMany() {
    const n = this.keys.length;
    this.say(n === 0 ? say('tree.empty') : say('playground.holds', { keys: counted(n, 'count.key') }), false);
  }

  // Takes the last key back. The module makes its tree again quietly; the
  // insertions before the last, and what was recorded of them, stay.
  undo() {
    if (this.keys.length === 0) return;
    this.module._rbtree_undo();
    for (const list of [this.keys, this.insertions, this.counts, this.trees]) list.pop();
    this.island.drop(this.keys.length);
    this.publish('end');
    this.sayHowMany();
  }

  // The keys are kept here alone, in the order inserted; the rest is what
  // the module made of them.
  clear() {
    this.keys = [];
    this.insertions = [];  // as the stepper's Replay takes them: steps filled when recorded
    this.counts = [];
    this.trees = [];
    this.island = new Island($('rbtree-steps'));
  }

  // Inserts keys quietly.
  insert(keys) {
    if (keys.length === 0) return;
    const module = this.module;
    const at = module._malloc(keys.length * 4);
    module.HEAP32.set(keys, at >> 2);
    const added = JSON.parse(module.UTF8ToString(module._rbtree_add(at, keys.length)));
    module._free(at);
    keys.forEach((key, i) => {
      const node = this.keys.length;
      this.keys.push(key);
      this.insertions.push({ key, node, steps: new Array(added.steps[i]), names: added.names[i] });
      this.counts.push(added.steps[i]);
      this.trees.push(added.trees[i]);
    });
  }

  // Records every insertion (from `from` to before `to`) not recorded yet,
  // while the tree is small.
  recordAll(from = 0, to = this.keys.length) {
    if (this.keys.length <= WHOLE_RECORDING) {
      for (let i = from; i < Math.min(to, this.keys.length); ++i) {
        if (!this.island.has(i)) this.record(i);
      }
    }
  }

  // Records insertion i's steps in the module, and keeps them in the island.
  record(i) {
    const text = this.module.UTF8ToString(this.module._rbtree_record(i));
    Object.assign(this.insertions[i], JSON.parse(text));
    this.island.put(i, text);
  }

  // Shows the recording, keeps it in #rbtree-steps, and puts the keys in
  // the address so that a link makes the same tree.
  publish(where) {
    const keysText = this.keys.join(',');
    this.island.head(keysText, this.keys.length);
    this.stepper.load({
      keys: this.keys,
      insertions: this.insertions,
      counts: this.counts,
      trees: this.trees,
      load: (i) => {
        this.record(i);
        this.island.head(keysText, this.keys.length);
      },
    }, where, this.keys.length > 0 ? 'keys=' + keysText : '');
  }
}

// #rbtree-steps as the recording so far, {"keys": [...], "insertions":
// [...]}, with "complete": false while not every insertion is recorded.
// Each insertion's JSON is made once, when it is recorded, and kept.
class Island {
  constructor(element) {
    this.element = element;
    this.headText = '';
    this.texts = [];  // the JSON of each insertion recorded, by insertion
    this.count = 0;   // how many are recorded
    this.pending = false;
  }

  has(i) {
    return this.texts[i] !== undefined;
  }

  // Writes the head for `keysText`, the keys joined by commas, of `total` insertions.
  head(keysText, total) {
    const complete = this.count === total ? '' : '"complete":false,';
    this.headText = `{"keys":[${keysText}],${complete}"insertions":[`;
    this.schedule();
  }

  // Puts insertion i's JSON in its place among those recorded.
  put(i, json) {
    this.texts[i] = json;
    this.count += 1;
    this.schedule();
  }

  // Takes out the insertions from `count` on.
  drop(count) {
    for (const json of this.texts.splice(count)) {
      if (json !== undefined) this.count -= 1;
    }
    this.schedule();
  }

  // The element's text is written once after a run of changes, from the
  // kept pieces: a script element takes in its whole text again at every
  // change of a child, so a child an insertion made a paste of n keys
  // cost time in n squared.
  schedule() {
    if (this.pending) return;
    this.pending = true;
    queueMicrotask(() => {
      this.pending = false;
      const recorded = this.texts.filter((json) => json !== undefined);
      const body = recorded.length ? '\n' + recorded.join(',\n') : '';
      this.element.textContent = this.headText + body + '\n]}';
    });
  }
}

// The keys an address holds, or {error} saying why they cannot be inserted.
function addressKeys(hash) {
  const { raw, text } = readAddress(hash).keys;
  if (text === null) return { error: say('playground.not-encoded', { text: quoted(raw) }) };
  const parsed = parseKeys(text);
  if (!parsed.error && parsed.keys.length > MOST_KEYS) return { error: say('playground.more-than', { most: MOST_KEYS }) };
  return parsed;
}

function startPlayground(stepper, hash) {
  stepper.load({ keys: [], insertions: [], trees: [] }, 0);
  $('input-message').textContent = say('playground.loading');
  window.RbtreeModule().then((module) => {
    const playground = new Playground(module, stepper);
    new Queries(module, stepper);
    const parsed = addressKeys(hash);
    if (parsed.error) {
      playground.say(say('playground.bad-address', { error: parsed.error }), true);
      // Left in the address bar, to be read and mended.
      history.replaceState(null, '', hash);
    } else {
      playground.rebuild(parsed.keys, 'end');
      stepper.open(hash, false);
      playground.say(parsed.keys.length > 0 ? say('playground.from-address', { keys: counted(parsed.keys.length, 'count.key') })
        : say('playground.start'), false);
    }
    document.body.dataset.ready = 'true';
    $('keys-input').focus();
  });
}

const stepper = new Stepper();
openLanguage(location.hash, stepper);
new Practice(stepper);
startPlayground(stepper, location.hash);
