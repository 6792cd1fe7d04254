// The moments of an insertion that its trace lines mark, by kind. The
// recording keeps each trace line's text, as Insert wrote it; the page
// reads it here alone, once, so that no other module knows the words.
export const MOMENT = {
  begin: 'begin',             // at the root, before the descent
  down: 'down',               // a step down the tree
  passEnd: 'pass-end',        // the end of one pass of the descent
  descentEnd: 'descent-end',  // the descent is over; the new node is linked next
  reorient: 'reorient',       // a reorientation begins: its colors flip next
  flipped: 'flipped',         // after the flip, before a rotation, if any
  returns: 'returns',         // Insert returns
};

const BY_LINE = new Map([
  ['1', MOMENT.begin],
  ['while', MOMENT.down],
  ['while sonu', MOMENT.passEnd],
  ['5', MOMENT.descentEnd],
  ['handle basi', MOMENT.reorient],
  ['if oncesi', MOMENT.flipped],
]);

// The kind of moment `step` records; undefined for a trace line the page
// does not know.
export function momentOf(step) {
  return step.line === null ? MOMENT.returns : BY_LINE.get(step.line);
}
