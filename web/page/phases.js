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

import { LANGUAGES } from './words.js';

// The first half as a step, all of it as the recorder gave that half: the
// tree of the step before with the first changes, the cursors (parent now
// on the node lifted, as current is) and stale ones, the words in each
// language; and the rule
// that is still broken (no node named: the recording checks only whole
// steps). `half` tells the code panel to light the rotation at the parent.
export function firstHalf(replay, target) {
  const { step } = replay.steps[target];
  const before = replay.steps[target - 1].step;
  const { event } = step;
  return {
    line: step.line,
    half: true,
    title: event.firstTitle,
    explain: event.firstExplain,
    ...Object.fromEntries(LANGUAGES.filter((lang) => step[lang] !== undefined)
      .map((lang) => [lang, { title: step[lang].firstTitle, explain: step[lang].firstExplain }])),
    cursors: event.firstCursors,
    stale: event.firstStale,
    changes: event.first,
    broken: before.broken && { rule: before.broken.rule, node: null },
  };
}
