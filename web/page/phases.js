// A double rotation's two halves as two moments of the page. The library
// rotates at the parent and then at the grandparent between two trace
// lines, so the recording gives the step that ends after both and, as the
// step's event.first, the tree between them; the page shows that tree
// first, as a step of its own words, and then the step.

// Whether flat step `target` of `replay` is a double rotation, which the
// page shows in two halves.
export function isDouble(replay, target) {
  const entry = replay.steps[target];
  return entry !== undefined && entry.step.event !== undefined && entry.step.event.kind === 'double';
}

// The first half as a step: the tree of the step before with the
// recording's first changes, in the words the recorder gave that half; the
// cursors as the recording last saw them (it sees them only at trace lines,
// and the library writes none between the halves); and the rule that is
// still broken (no node named: the recording checks only whole steps).
export function firstHalf(replay, target) {
  const { step } = replay.steps[target];
  const before = replay.steps[target - 1].step;
  return {
    line: step.line,
    title: step.event.firstTitle,
    explain: step.event.firstExplain,
    cursors: before.cursors,
    stale: before.stale,
    changes: step.event.first,
    broken: before.broken && { rule: before.broken.rule, node: null },
  };
}
