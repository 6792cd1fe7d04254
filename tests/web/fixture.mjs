// Recordings for the module tests: rbtree-show's golden JSON and page index
// for 3 2 1 and 22 7 10, and trees built by hand.
import { readFileSync } from 'node:fs';

const golden = (name) => JSON.parse(readFileSync(new URL(`../show/${name}`, import.meta.url), 'utf8'));
// A recording as the page reads it: the JSON and, from the page's index,
// the tree each insertion leaves.
const recording = (keys) => ({ ...golden(`json-${keys}.json`), trees: golden(`index-${keys}.json`).trees });
export const recording321 = recording('3-2-1');
// 22 7 10: a double rotation at the end.
export const recording22710 = recording('22-7-10');

// A tree in the arrays a Replay keeps, made by inserting `keys` into a plain
// search tree (no balancing), so shapes of any depth can be laid out.
export function searchTree(keys) {
  const n = keys.length;
  const tree = { keys, left: new Array(n).fill(null), right: new Array(n).fill(null), root: null };
  keys.forEach((key, node) => {
    if (tree.root === null) {
      tree.root = node;
      return;
    }
    let at = tree.root;
    for (;;) {
      const side = key < keys[at] ? tree.left : tree.right;
      if (side[at] === null) {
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
