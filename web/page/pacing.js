// Which steps matter for pacing: those that change the tree, those that
// flip or rotate, and those that change nothing at all, which Play passes
// quickly. Pure: no DOM.

// Whether `step` changes the tree: a color, a link or the root.
export function changesTree(step) {
  return step.changes.length > 0 || 'root' in step;
}

// Whether `step` flips colors or rotates.
export function isFlipOrRotation(step) {
  return step.event !== undefined;
}

// Whether `step` changes nothing the page draws: no tree change and every
// cursor where `before` (the step before, or undefined) left it.
export function changesNothing(step, before) {
  if (!before || changesTree(step)) return false;
  return Object.keys(step.cursors).every((name) => step.cursors[name] === before.cursors[name]);
}
