// Nodes named as the recorder's words name them: by key, and from the
// insertion on that the recording says so, by the name it gives ("5
// (2nd)", for a key inserted more than once), its place written as the
// language spoken writes it ("5 (2.)" in Turkish). Pure: no DOM.
import { language } from './words.js';

// A node's place among the nodes of its key, as each language writes it:
// "2nd", "2.".
export const PLACES = { en: englishPlace, tr: (place) => `${place}.` };

function englishPlace(place) {
  const lastTwo = place % 100;
  const last = place % 10;
  if (lastTwo >= 11 && lastTwo <= 13) return `${place}th`;
  return `${place}${{ 1: 'st', 2: 'nd', 3: 'rd' }[last] || 'th'}`;
}
export class NodeNames {
  constructor(data) {
    this.keys = data.keys;
    this.named = new Map();  // node -> [[insertion, name], ...] in order
    data.insertions.forEach((insertion, at) => {
      for (const [node, name] of insertion.names || []) {
        if (!this.named.has(node)) this.named.set(node, []);
        this.named.get(node).push([at, name]);
      }
    });
  }

  // The name of `node` while insertion `at` (an index) is shown.
  name(node, at) {
    let name = String(this.keys[node]);
    for (const [from, given] of this.named.get(node) || []) {
      if (from <= at) name = given;
    }
    const place = PLACES[language()];
    return place ? name.replace(/\((\d+)(?:st|nd|rd|th)\)$/, (_, number) => `(${place(Number(number))})`) : name;
  }
}

// For each node, the how-many'th node of its key it is (1, 2, ...) when its
// key occurs more than once in `keys`, else 0: the drawing writes it small
// beside the key, so that equal keys look apart. Nodes are numbered in the
// order inserted, so the first n keys give the tree after n insertions.
export function ordinalsOf(keys) {
  // Most pages repeat no key: sorted, the repeated keys stand side by side,
  // and a sort of numbers costs the page far less than a map of every key.
  const sorted = Float64Array.from(keys).sort();
  const repeated = new Set();
  for (let i = 1; i < sorted.length; ++i) if (sorted[i] === sorted[i - 1]) repeated.add(sorted[i]);
  const ordinals = new Array(keys.length).fill(0);
  if (repeated.size === 0) return ordinals;
  const seen = new Map();
  keys.forEach((key, node) => {
    if (!repeated.has(key)) return;
    const place = (seen.get(key) || 0) + 1;
    seen.set(key, place);
    ordinals[node] = place;
  });
  return ordinals;
}
