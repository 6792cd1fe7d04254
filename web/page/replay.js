// The recording, as one list of steps, and the tree at one of them. Moving
// forward applies a step's changes and keeps what they replaced, so moving
// back is as cheap; moving to another insertion starts from the tree the
// insertions before it left. Nothing of the algorithm is computed here: the
// tree at a step is the replay of the changes of every step before it.
//
// A recording is {keys, insertions} as rbtree-show --format json writes it,
// with, for each insertion, `trees` (the tree it leaves: its root, then
// node, color, left, right of each node it changed, as steps::appendTree
// writes it and a plain page's index or the playground's module gives it),
// or the same as one run of numbers (flatTrees), as an encoded page's index
// gives it. "No node" is null, in the steps, the trees and the replay's own
// root, left and right alike, but -1 in a run of numbers. A large recording may come with its steps not yet
// at hand: then it also gives `counts` (each insertion's number of steps)
// and `load(i)`, which fills insertion i's steps and returns a promise when
// it cannot do so at once. The steps of an insertion not loaded are holes
// in `steps` until load() has filled them.
export class Replay {
  constructor(data) {
    this.keys = data.keys;
    this.insertions = data.insertions;
    this.loader = data.load || null;
    const counts = data.counts || this.insertions.map((insertion) => insertion.steps.length);
    this.trees = flatTrees(data.trees);
    this.starts = [];   // the flat index of each insertion's first step
    let total = 0;
    for (const count of counts) {
      this.starts.push(total);
      total += count;
    }
    this.steps = new Array(total);  // {insertion, index, step}: the step'th step of an insertion
    this.insertions.forEach((insertion, i) => {
      if (atHand(insertion)) this.fill(i);
    });
    const n = this.keys.length;
    this.color = new Int8Array(n).fill(1);
    this.left = new Array(n).fill(null);
    this.right = new Array(n).fill(null);
    this.root = null;
    this.at = -1;         // the step whose changes were applied last; -1 before the first
    this.insertion = -1;  // the insertion whose steps are applied, or -1
    this.half = null;     // what goToFirstHalf replaced, while the tree is between two halves
    this.undo = new Array(total);
    // Changes whenever the tree does (a color, a link, the root), and only
    // then: most steps leave the tree as it was, and what is worked out
    // from the whole tree is kept across them (ofTree).
    this.version = 0;
    this.kept = new Map();  // name -> {version, value}
    // The tree after the first `count` insertions, kept to start each
    // insertion from without replaying the steps before it.
    // `word` is where the tree of insertion `count` starts in `trees`.
    this.base = { color: new Int8Array(n).fill(1), left: new Array(n).fill(null),
      right: new Array(n).fill(null), root: null, count: 0, word: 0 };
  }

  // The insertion that flat step `at` belongs to. Precondition: 0 <= at < steps.length.
  insertionAt(at) {
    let low = 0;
    let high = this.starts.length - 1;
    while (low < high) {
      const middle = (low + high + 1) >> 1;
      if (this.starts[middle] <= at) low = middle;
      else high = middle - 1;
    }
    return low;
  }

  // Whether an insertion's steps are in `steps`.
  loaded(insertion) {
    return this.insertions[insertion].steps.length === 0 || this.steps[this.starts[insertion]] !== undefined;
  }

  // Puts an insertion's steps in `steps`, loading them first if they are
  // not at hand (a loader may bring several insertions at once). Returns a
  // promise when that takes time, else null.
  load(insertion) {
    if (this.loaded(insertion)) return null;
    const loading = atHand(this.insertions[insertion]) ? null : this.loader(insertion);
    if (loading) return loading.then(() => this.fill(insertion));
    this.fill(insertion);
    return null;
  }

  fill(insertion) {
    const start = this.starts[insertion];
    this.insertions[insertion].steps.forEach((step, index) => {
      this.steps[start + index] = { insertion, index, step };
    });
  }

  // What `compute()` gives for the tree as it stands: computed again only
  // once the tree has changed since it was last asked for under `name`.
  ofTree(name, compute) {
    const kept = this.kept.get(name);
    if (kept && kept.version === this.version) return kept.value;
    const value = compute();
    this.kept.set(name, { version: this.version, value });
    return value;
  }

  forward() {
    const at = ++this.at;
    const step = this.steps[at].step;
    const undo = this.applyChanges(step.changes);
    if ('root' in step && step.root !== this.root) {
      this.root = step.root;
      ++this.version;
    }
    this.undo[at] = undo;
  }

  // Applies `changes` and returns what they replaced.
  applyChanges(changes) {
    if (changes.length > 0) ++this.version;
    const undo = { root: this.root, nodes: [] };
    for (const change of changes) {
      const node = change.node;
      undo.nodes.push([node, this.color[node], this.left[node], this.right[node]]);
      this.color[node] = change.color;
      this.left[node] = change.left;
      this.right[node] = change.right;
    }
    return undo;
  }

  // The tree between the two halves of the double rotation that step
  // `target` makes: the step before with the recording's "first" changes
  // applied, until the next move. Precondition: the step's event is a
  // double rotation.
  goToFirstHalf(target) {
    this.goTo(target - 1);
    this.half = this.applyChanges(this.steps[target].step.event.first);
  }

  backward() {
    this.leaveHalf();
    const undo = this.undo[this.at--];
    this.restore(undo);
  }

  leaveHalf() {
    if (this.half) {
      this.restore(this.half);
      this.half = null;
    }
  }

  restore(undo) {
    if (undo.nodes.length > 0 || undo.root !== this.root) ++this.version;
    for (let i = undo.nodes.length - 1; i >= 0; --i) {
      const [node, color, left, right] = undo.nodes[i];
      this.color[node] = color;
      this.left[node] = left;
      this.right[node] = right;
    }
    this.root = undo.root;
  }

  // Moves the base to the tree after the first `count` insertions: forward
  // by their trees, or from the empty tree when it has to go back.
  rebase(count) {
    const base = this.base;
    if (count < base.count) {
      base.color.fill(1);
      base.left.fill(null);
      base.right.fill(null);
      base.root = null;
      base.count = 0;
      base.word = 0;
    }
    const trees = this.trees;
    let at = base.word;
    for (; base.count < count; ++base.count) {
      base.root = nodeOf(trees[at]);
      const end = at + 2 + 4 * trees[at + 1];
      for (at += 2; at < end; at += 4) {
        const node = trees[at];
        base.color[node] = trees[at + 1];
        base.left[node] = nodeOf(trees[at + 2]);
        base.right[node] = nodeOf(trees[at + 3]);
      }
    }
    base.word = at;
  }

  // Puts the tree at the start of `insertion`, before its first step.
  enter(insertion) {
    this.leaveHalf();
    this.rebase(insertion);
    this.color.set(this.base.color);
    this.left = this.base.left.slice();
    this.right = this.base.right.slice();
    this.root = this.base.root;
    this.insertion = insertion;
    this.at = this.starts[insertion] - 1;
    ++this.version;
  }

  // Precondition: -1 <= target < steps.length, and target's insertion is
  // loaded.
  goTo(target) {
    this.leaveHalf();
    const insertion = target === -1 ? 0 : this.insertionAt(target);
    if (insertion !== this.insertion && this.insertions.length > 0) this.enter(insertion);
    while (this.at < target) this.forward();
    while (this.at > target) this.backward();
  }
}

function atHand(insertion) {
  return insertion.steps.length === 0 || insertion.steps[0] !== undefined;
}

const nodeOf = (word) => (word < 0 ? null : word);

// The trees, given as one array an insertion, as one run of numbers: for
// each insertion its root, the number of nodes it changed, then node,
// color, left, right of each, -1 for no node. A run is kept as it is.
export function flatTrees(trees) {
  if (!Array.isArray(trees)) return trees;
  const words = [];
  for (const tree of trees) {
    words.push(tree[0] ?? -1, (tree.length - 1) / 4);
    for (let i = 1; i < tree.length; ++i) words.push(tree[i] ?? -1);
  }
  return Int32Array.from(words);
}
