// The recording, flattened into one list of steps, and the tree at one of
// them. Moving forward applies a step's changes and keeps what they
// replaced, so moving back is as cheap. Nothing of the algorithm is
// computed here: the tree at a step is the replay of the changes of every
// step before it.
export class Replay {
  constructor(data) {
    this.keys = data.keys;
    this.insertions = data.insertions;
    this.steps = [];    // {insertion, index, step}: the step'th step of an insertion
    this.starts = [];   // the flat index of each insertion's first step
    this.insertions.forEach((insertion, i) => {
      this.starts.push(this.steps.length);
      insertion.steps.forEach((step, j) => this.steps.push({ insertion: i, index: j, step }));
    });
    const n = this.keys.length;
    this.color = new Int8Array(n).fill(1);
    this.left = new Int32Array(n).fill(-1);
    this.right = new Int32Array(n).fill(-1);
    this.root = -1;
    this.at = -1;       // the step whose changes were applied last; -1 before the first
    this.half = null;   // what goToFirstHalf replaced, while the tree is between two halves
    this.undo = new Array(this.steps.length);
  }

  forward() {
    const at = ++this.at;
    const step = this.steps[at].step;
    const undo = this.applyChanges(step.changes);
    if ('root' in step) {
      this.root = step.root === null ? -1 : step.root;
    }
    this.undo[at] = undo;
  }

  // Applies `changes` and returns what they replaced.
  applyChanges(changes) {
    const undo = { root: this.root, nodes: [] };
    for (const change of changes) {
      const node = change.node;
      undo.nodes.push([node, this.color[node], this.left[node], this.right[node]]);
      this.color[node] = change.color;
      this.left[node] = change.left === null ? -1 : change.left;
      this.right[node] = change.right === null ? -1 : change.right;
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
    for (let i = undo.nodes.length - 1; i >= 0; --i) {
      const [node, color, left, right] = undo.nodes[i];
      this.color[node] = color;
      this.left[node] = left;
      this.right[node] = right;
    }
    this.root = undo.root;
  }

  // Precondition: -1 <= target < steps.length.
  goTo(target) {
    this.leaveHalf();
    while (this.at < target) this.forward();
    while (this.at > target) this.backward();
  }
}
