// expand(): an insertion of an encoded island's member back into the form
// the JSON has, the one the replay and the panels read.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expand } from '../../web/page/island.js';

const KEYS = [40, -7, 40, 1234];  // by node; 40 twice, as a repeated key

const none = { current: null, parent: null, grand: null, great: null };

// One step of a member, as island.cpp writes it.
const step = (fields) => ({ line: 'while', cursors: [0, null, null, null], changes: [], explain: '', title: '', ...fields });

test('the words get their keys back from the references', () => {
  const cases = [
    // [words as written, cursors, the inserted key, words as read]
    ['Step down left from ^p to ^c (^k < ^p).', [1, 0, null, null], 5, 'Step down left from 40 to -7 (5 < 40).'],
    ['^g and ^G: grand and great', [null, null, 3, 1], 5, '1234 and -7: grand and great'],
    ['^k^c', [2, null, null, null], -3, '-340'],
    ['a ^^ stays, ^^c is no reference', [0, null, null, null], 5, 'a ^ stays, ^c is no reference'],
    ['numbers not given stay: 12, -12', [0, null, null, null], 5, 'numbers not given stay: 12, -12'],
  ];
  for (const [written, cursors, key, read] of cases) {
    const [expanded] = expand({ key, node: 4, steps: [step({ cursors, explain: written, title: written })] }, KEYS).steps;
    assert.equal(expanded.explain, read, written);
    assert.equal(expanded.title, read, written);
  }
});

test('a title given as a length is the start of the explanation, references and all', () => {
  const [expanded] = expand({ key: 5, node: 4, steps: [step({
    cursors: [1, 0, null, null], explain: 'Step down left from ^p to ^c (^k < ^p).', title: 28 })] }, KEYS).steps;
  assert.equal(expanded.title, 'Step down left from 40 to -7');
  assert.equal(expanded.explain, 'Step down left from 40 to -7 (5 < 40).');
});

test('cursors given as the new current alone move the others down by one', () => {
  const { steps } = expand({ key: 5, node: 4, steps: [
    step({ cursors: [0, null, null, 2] }),
    step({ cursors: 1 }),
    step({ cursors: 3 }),
    step({ cursors: null }),
    step({ cursors: [null, null, null, null] }),
  ] }, KEYS);
  assert.deepEqual(steps.map((s) => s.cursors), [
    { current: 0, parent: null, grand: null, great: 2 },
    { current: 1, parent: 0, grand: null, great: null },
    { current: 3, parent: 1, grand: 0, great: null },
    { current: null, parent: 3, grand: 1, great: 0 },
    none,
  ]);
});

test('changes, why and the first half of a double rotation come back as the JSON has them', () => {
  const [expanded] = expand({ key: 5, node: 4, steps: [step({
    cursors: [2, 1, 0, null],
    changes: [[2, 0, 1, null], [0, 1, null, null]],
    why: '^p and ^c are both red.',
    event: { kind: 'double', node: 0, first: [{ node: 2, color: 1, left: null, right: 1 }],
      firstCursors: { current: 2, parent: 2, grand: 0, great: null }, firstTitle: 'Rotate at ^p', firstExplain: '^c rises.' },
  })] }, KEYS).steps;
  assert.deepEqual(expanded.changes, [
    { node: 2, color: 0, left: 1, right: null },
    { node: 0, color: 1, left: null, right: null },
  ]);
  assert.equal(expanded.why, '-7 and 40 are both red.');
  assert.equal(expanded.event.firstTitle, 'Rotate at -7');
  assert.equal(expanded.event.firstExplain, '40 rises.');
  assert.deepEqual(expanded.event.first, [{ node: 2, color: 1, left: null, right: 1 }]);
});
