// The playground (docs/playground.html) carries the library compiled to
// WebAssembly as RbtreeModule. Each insertion is made there, by
// RedBlackTree::Insert itself; this code keeps the keys, checks what is
// typed, and hands the JSON that comes back to the stepper.
import { $ } from '../page/dom.js';
import { keysFromHash } from '../page/address.js';
import { Stepper } from '../page/stepper.js';
import { Practice } from '../page/practice.js';
import { parseKeys, quoted } from './keys.js';
import { Queries } from './queries.js';

const MOST_KEYS = 10000;

class Playground {
  constructor(module, stepper) {
    this.module = module;
    this.stepper = stepper;
    this.data = { keys: [], insertions: [] };
    this.texts = [];
    const form = $('insert-form');
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.insertTyped();
    });
    // An emptied box (after an insertion) hands ← and → to the stepper, so
    // the new steps can be walked at once.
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
    $('undo').addEventListener('click', () => this.rebuild(this.data.keys.slice(0, -1), 'end'));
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
      this.say(parsed.error + ' Nothing was inserted.', true);
      return;
    }
    if (parsed.keys.length === 0) {
      this.say('Type one or more keys, such as 27 or 5, 3, 8.', true);
      return;
    }
    if (this.add(parsed.keys)) input.value = '';
  }

  // Inserts keys after those in the tree and shows the first step of the
  // first of them. Refuses to grow the tree past MOST_KEYS.
  add(keys) {
    const total = this.data.keys.length + keys.length;
    if (total > MOST_KEYS) {
      this.say(`That would make ${total.toLocaleString('en')} keys; the playground holds at most ` +
        `${MOST_KEYS.toLocaleString('en')}. Nothing was inserted.`, true);
      return false;
    }
    const first = this.data.insertions.length;
    this.record(keys);
    this.publish((replay) => replay.starts[first]);
    this.say((keys.length === 1 ? `Inserted ${keys[0]}.` : `Inserted ${keys.length} keys.`) +
      ' \u2190 and \u2192 step through it.', false);
    return true;
  }

  // The tree made again from the empty tree with `keys`.
  rebuild(keys, where) {
    this.module._rbtree_reset();
    this.data = { keys: [], insertions: [] };
    this.texts = [];
    this.record(keys);
    this.publish(where);
    this.say(keys.length === 0 ? 'The tree is empty.' : `The tree holds ${keys.length} keys.`, false);
  }

  record(keys) {
    if (keys.length === 0) return;
    const module = this.module;
    const at = module._malloc(keys.length * 4);
    module.HEAP32.set(keys, at >> 2);
    const json = module.UTF8ToString(module._rbtree_insert(at, keys.length));
    module._free(at);
    for (const key of keys) this.data.keys.push(key);
    for (const insertion of JSON.parse(json)) this.data.insertions.push(insertion);
    // The module's own text of the insertions, without its brackets, for
    // #rbtree-steps: cheaper than writing the parsed steps out again.
    this.texts.push(json.slice(1, -1));
  }

  // Shows the recording, keeps it in #rbtree-steps, and puts the keys in
  // the address so that a link makes the same tree.
  publish(where) {
    $('rbtree-steps').textContent =
      `{"keys":[${this.data.keys.join(',')}],"insertions":[${this.texts.join(',')}\n]}`;
    this.stepper.hashPrefix = this.data.keys.length > 0 ? 'keys=' + this.data.keys.join(',') : '';
    this.stepper.load(this.data, where);
  }
}

// The keys an address holds, or {error} saying why they cannot be inserted.
function addressKeys(hash) {
  const { raw, text } = keysFromHash(hash);
  if (text === null) return { error: `${quoted(raw)} is not valid percent-encoded text.` };
  const parsed = parseKeys(text);
  if (!parsed.error && parsed.keys.length > MOST_KEYS) return { error: `more than ${MOST_KEYS}.` };
  return parsed;
}

function startPlayground(stepper, hash) {
  stepper.load({ keys: [], insertions: [] }, 0);
  $('input-message').textContent = 'Loading the library\u2026';
  window.RbtreeModule().then((module) => {
    const playground = new Playground(module, stepper);
    new Queries(module, stepper);
    const parsed = addressKeys(hash);
    if (parsed.error) {
      playground.say('The address holds keys that cannot be inserted: ' + parsed.error, true);
    } else {
      playground.rebuild(parsed.keys, 'end');
      stepper.open(hash, false);
      playground.say(parsed.keys.length > 0 ? `The tree from the address: ${parsed.keys.length} keys.`
        : 'Type keys and press Enter, or try 10 random keys.', false);
    }
    document.body.dataset.ready = 'true';
    $('keys-input').focus();
  });
}

const stepper = new Stepper();
new Practice(stepper);
startPlayground(stepper, location.hash);
