// Recordings for the module tests: rbtree-show's golden JSON for 3 2 1
// and 22 7 10, and trees built by hand.
import { readFileSync } from 'node:fs';

const golden = (name) => JSON.parse(readFileSync(new URL(`../show/${name}`, import.meta.url), 'utf8'));
export const recording321 = golden('json-3-2-1.json');
// 22 7 10: a double rotation at the end.
export const recording22710 = golden('json-22-7-10.json');

// A tree in the arrays a Replay keeps, made by inserting `keys` into a plain
// search tree (no balancing), so shapes of any depth can be laid out.
export function searchTree(keys) {
  const n = keys.length;
  const tree = { keys, left: new Int32Array(n).fill(-1), right: new Int32Array(n).fill(-1), root: -1 };
  keys.forEach((key, node) => {
    if (tree.root === -1) {
      tree.root = node;
      return;
    }
    let at = tree.root;
    for (;;) {
      const side = key < keys[at] ? tree.left : tree.right;
      if (side[at] === -1) {
        side[at] = node;
        return;
      }
      at = side[at];
    }
  });
  return tree;
}

// Deterministic keys in [0, range).
export function randomKeys(count, range, seed = 1) {
  let state = seed;
  return Array.from({ length: count }, () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state % range;
  });
}
