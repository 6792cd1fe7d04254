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
// recording's first changes, the cursors as the step before left them (the
// library moves them only at the next trace line), and the rule that is
// still broken (no node named: the recording checks only whole steps).
export function firstHalf(replay, target, nameOf) {
  const { step } = replay.steps[target];
  const before = replay.steps[target - 1].step;
  const g = step.event.node;
  const p = before.cursors.parent;
  const x = before.cursors.current;
  const reddened = step.event.first.some((change) => change.node === g && change.color === 1);
  const title = `Double rotation at ${nameOf(g)}, first half`;
  return {
    line: step.line,
    title,
    explain: `The rotation at ${nameOf(p)} moves ${nameOf(x)} up over ${nameOf(p)}, ` +
      `so the path from ${nameOf(g)} runs straight` + (reddened ? `; ${nameOf(g)} turns red` : '') +
      `. Next, the second half: the rotation at ${nameOf(g)} moves ${nameOf(x)} up again.`,
    cursors: before.cursors,
    stale: before.stale,
    changes: step.event.first,
    broken: before.broken && { rule: before.broken.rule, node: null },
  };
}
