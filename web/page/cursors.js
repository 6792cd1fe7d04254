// The four cursors of an insertion and where each stands at a step: on a
// node, or, when it names no node, above the root (the three ancestors) or
// on the empty link that current has stepped onto.
import { say } from './words.js';

export const CURSORS = ['current', 'parent', 'grand', 'great'];
export const ABOVE_ROOT = 'above the root';
export const EMPTY_LINK = 'empty link';

// Where cursor `name` stands at `step`: its node (null for none), whether
// it is stale (not the parent of the cursor below it), and the words for
// the place (the node's key, or one of the two places off the tree).
export function cursorAt(step, name, keys) {
  const named = step.cursors[name];
  const node = named === null || named === undefined ? null : named;
  const stale = (step.stale || []).includes(name);
  const where = node !== null ? String(keys[node]) : name === 'current' ? EMPTY_LINK : ABOVE_ROOT;
  return { name, node, stale, where };
}

// A place off the tree, ABOVE_ROOT or EMPTY_LINK, in the words of the
// language spoken; a node's key as it is.
export function placeWords(where) {
  if (where === ABOVE_ROOT) return say('cursor.above-root');
  return where === EMPTY_LINK ? say('cursor.empty-link') : where;
}
