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

test('the first half is the recorded one, with the rule of the step before still broken', () => {
  const replay = new Replay(recording22710);
  const last = replay.steps.length - 1;
  const half = firstHalf(replay, last);
  const { event } = replay.steps[last].step;
  assert.ok(half.half);
  assert.deepEqual(half.changes, event.first);
  assert.deepEqual(half.cursors, event.firstCursors);
  assert.deepEqual(half.stale, event.firstStale);
  assert.equal(half.title, event.firstTitle);
  assert.equal(half.explain, event.firstExplain);
  assert.deepEqual(half.broken, { rule: 'red-red', node: null });
});
