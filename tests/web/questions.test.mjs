// Practice mode's questions: where an insertion asks, and the answers,
// read from the recording's events.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Score, answerText, isRight, namesFirstHalf, questionsOf } from '../../web/page/questions.js';
import { MOMENT, momentOf } from '../../web/page/moments.js';
import { recording22710, recording321 } from './fixture.mjs';

test('22 7 10: each insertion asks at its start, and before the link of its new node what comes next', () => {
  const asked = recording22710.insertions.map((insertion) => questionsOf(insertion)
    .map(({ about, first, covered, answer }) => [about, first, Boolean(covered), answer.kind, answer.node]));
  assert.deepEqual(asked, [
    [[0, true, false, 'nothing', null]],  // 22 becomes the root
    // 7 under a black 22: the link, then nothing, told by the first answer
    [[0, true, false, 'nothing', null], [4, false, false, 'link', 0], [4, false, true, 'nothing', null]],
    // 10 bends the path at 7: the link under 7, then the double rotation at 22
    [[0, true, false, 'double', 0], [6, false, false, 'link', 1], [6, false, true, 'double', 0]],
  ]);
});

test('a guess is right with the recorded kind, and its node unless nothing happens', () => {
  const [, link, held] = questionsOf(recording22710.insertions[2]);
  const nothing = questionsOf(recording22710.insertions[0])[0];
  const cases = [
    [held, { kind: 'double', node: 0 }, true],
    [held, { kind: 'double', node: 1 }, true],   // 7, where the first rotation turns
    [held, { kind: 'double', node: 2 }, false],
    [held, { kind: 'single', node: 0 }, false],
    [link, { kind: 'link', node: 1 }, true],
    [link, { kind: 'link', node: 0 }, false],
    [link, { kind: 'nothing', node: null }, false],
    [nothing, { kind: 'nothing', node: 2 }, true],
    [nothing, { kind: 'flip', node: 0 }, false],
  ];
  for (const [question, guess, right] of cases) assert.equal(isRight(question, guess), right, JSON.stringify(guess));
  assert.equal(namesFirstHalf(held, { kind: 'double', node: 1 }), true);
  assert.equal(namesFirstHalf(held, { kind: 'double', node: 0 }), false);
  const name = (node) => String(recording22710.keys[node]);
  assert.equal(answerText(held.answer, name), 'a double rotation at 22');
  assert.equal(answerText(link.answer, name), 'the link under 7');
  assert.equal(answerText(nothing.answer, name), 'nothing');
  const score = new Score();
  [true, false, true].forEach((right) => score.add(right));
  assert.equal(String(score), '2 of 3 right');
});

test('every trace line of a recording is a moment the page knows', () => {
  // A renamed trace line would otherwise silently drop the questions asked
  // before a reorientation.
  for (const recording of [recording321, recording22710]) {
    for (const insertion of recording.insertions) {
      for (const step of insertion.steps) assert.notEqual(momentOf(step), undefined, String(step.line));
    }
  }
  const moments = recording22710.insertions[2].steps.map(momentOf);
  assert.deepEqual(moments.slice(6), [MOMENT.reorient, MOMENT.flipped, MOMENT.returns]);
});
