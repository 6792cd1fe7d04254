// The two halves of a double rotation: which steps have them, and the
// first half as a step of its own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Replay } from '../../web/page/replay.js';
import { firstHalf, isDouble } from '../../web/page/phases.js';
import { recording22710, recording321 } from './fixture.mjs';

test('only the step of a double rotation has two halves', () => {
  const double = new Replay(recording22710);
  const last = double.steps.length - 1;
  assert.deepEqual(double.steps.map((_, at) => isDouble(double, at)).map((yes, at) => yes && at),
    double.steps.map((_, at) => at === last && at));
  const single = new Replay(recording321);
  assert.ok(single.steps.every((_, at) => !isDouble(single, at)));
});

test('the first half keeps the cursors of the step before and names the three nodes', () => {
  const replay = new Replay(recording22710);
  const last = replay.steps.length - 1;
  const half = firstHalf(replay, last, (node) => String(recording22710.keys[node]));
  assert.deepEqual(half.cursors, replay.steps[last - 1].step.cursors);
  assert.deepEqual(half.changes, replay.steps[last].step.event.first);
  assert.equal(half.title, 'Double rotation at 22, first half');
  assert.match(half.explain, /^The rotation at 7 moves 10 up over 7, .*; 22 turns red\. .* at 22 moves 10 up again/);
  assert.deepEqual(half.broken, { rule: 'red-red', node: null });
});
