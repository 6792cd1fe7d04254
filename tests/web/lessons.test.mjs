// The references in the lessons' words: how they are read, and what is
// refused rather than shown to a learner as braces.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { filled, lessonParts, nodeOfKey } from '../../web/lessons/references.js';

test('a lesson\'s words are read into words, nodes, events and figures, in order', () => {
  const cases = [
    ['no reference at all', [{ text: 'no reference at all' }]],
    ['{node:5}', [{ node: { key: 5, nth: 1 } }]],
    ['at {node:-3}\'te', [{ text: 'at ' }, { node: { key: -3, nth: 1 } }, { text: '\'te' }]],
    ['{node:5#2} then {node:5#10}', [{ node: { key: 5, nth: 2 } }, { text: ' then ' }, { node: { key: 5, nth: 10 } }]],
    ['flip {event:flip 20 at 4.3}.', [{ text: 'flip ' },
      { event: { kind: 'flip', key: 20, nth: 1, insertion: 4, index: 3 } }, { text: '.' }]],
    ['{event:double 5#3 at 12.11}', [{ event: { kind: 'double', key: 5, nth: 3, insertion: 12, index: 11 } }]],
    ['{event:blacken 50 at 11.4}{event:link 65 at 11.15}', [
      { event: { kind: 'blacken', key: 50, nth: 1, insertion: 11, index: 4 } },
      { event: { kind: 'link', key: 65, nth: 1, insertion: 11, index: 15 } }]],
    ['At the end: {figures}.', [{ text: 'At the end: ' }, { figures: true }, { text: '.' }]],
  ];
  for (const [text, parts] of cases) assert.deepEqual(lessonParts(text), parts, text);
});

test('a reference that is mistyped stops the lesson instead of reaching the page', () => {
  const cases = [
    '{nod:5}', '{node}', '{node:}', '{node:five}', '{node:5#0}', '{node:5#}', '{node:5 }',
    '{event:flip 20}', '{event:turn 20 at 4.3}', '{event:flip 20 at 4}', '{event:flip 20 at 0.3}',
    '{event:flip 20 at 4.0}', '{event:flip  20 at 4.3}', '{figures:5}', '{figures', 'figures}', '{{node:5}}',
  ];
  for (const text of cases) assert.throws(() => lessonParts(text), Error, text);
});

test('a node is found by its key and, for equal keys, its place in the order inserted', () => {
  const keys = [5, 3, 5, 8, 5];
  const cases = [[5, 1, 0], [5, 2, 2], [5, 3, 4], [5, 4, -1], [3, 1, 1], [3, 2, -1], [7, 1, -1]];
  for (const [key, nth, node] of cases) assert.equal(nodeOfKey(keys, key, nth), node, `${key}#${nth}`);
});

test('a template is filled by name, and a name it is not given stays as written', () => {
  assert.equal(filled('step {step} of {count}', { step: '4.3', count: 9 }), 'step 4.3 of 9');
  assert.equal(filled('{a}{a} {b}', { a: 0 }), '00 {b}');
});
