// Pacing: what a step changes, as the recording says.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { changesNothing, changesTree, isFlipOrRotation } from '../../web/page/pacing.js';
import { recording321 } from './fixture.mjs';

// 3 2 1: the third insertion links 1 and rotates at 3.
const steps = recording321.insertions[2].steps;

test('a step changes the tree by its changes or a new root, and flips or rotates by its event', () => {
  const found = steps.map((step) => [step.title, changesTree(step), isFlipOrRotation(step)]);
  assert.deepEqual(found.filter(([, changes]) => changes).map(([title]) => title),
    ['Link 1 as the left child of 2', 'Single rotation at 3; Insert returns']);
  assert.deepEqual(found.filter(([, , event]) => event).map(([title]) => title),
    ['Single rotation at 3; Insert returns']);
  assert.equal(changesTree({ changes: [], root: 0, cursors: {} }), true, 'a new root alone');
});

test('a step changes nothing when the tree and every cursor stay as the step before left them', () => {
  const nothing = steps.map((step, i) => changesNothing(step, steps[i - 1]));
  // End of the pass and of the descent, the descent's end, and "if oncesi" after the link.
  assert.deepEqual(steps.filter((_, i) => nothing[i]).map((step) => step.title),
    ['End of the pass at 2', 'End of the descent', 'The descent is over: 1 goes left of 2', 'Red 1 under red 2']);
  assert.equal(changesNothing(steps[0], undefined), false, 'the first step');
});
