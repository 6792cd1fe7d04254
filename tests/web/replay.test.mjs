// Replay: the tree at every step is the changes of the steps before it
// applied in order, whichever way the replay got there.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Replay, flatTrees } from '../../web/page/replay.js';
import { recording22710, recording321 } from './fixture.mjs';

const state = (replay) => ({
  at: replay.at,
  root: replay.root,
  color: Array.from(replay.color),
  left: Array.from(replay.left),
  right: Array.from(replay.right),
});

test('the insertions flatten into one list of steps', () => {
  const replay = new Replay(recording321);
  assert.equal(replay.steps.length, 3 + 7 + 9);
  assert.deepEqual(replay.starts, [0, 3, 10]);
  assert.deepEqual(replay.steps[12], { insertion: 2, index: 2, step: recording321.insertions[2].steps[2] });
  assert.equal(replay.at, -1);
  assert.equal(replay.root, null);
});

test('an empty recording has no steps', () => {
  const replay = new Replay({ keys: [], insertions: [], trees: [] });
  assert.deepEqual(replay.steps, []);
  assert.deepEqual(replay.starts, []);
});

test('the trees of 3 2 1: the root, a red left child, then the rotation, reached in any order', () => {
  const cases = [
    // [flat step, root, colors (1 red), left, right]
    [1, null, [1, 1, 1], [null, null, null], [null, null, null]],
    [2, 0, [0, 1, 1], [null, null, null], [null, null, null]],
    [7, 0, [0, 1, 1], [1, null, null], [null, null, null]],
    [17, 0, [0, 1, 1], [1, 2, null], [null, null, null]],
    [18, 1, [1, 0, 1], [null, 2, null], [null, 0, null]],
  ];
  // Forward, then back and forth across the insertions, each jump starting
  // the insertion from the trees of those before it.
  for (const order of [[0, 1, 2, 3, 4], [4, 0, 3, 1, 2, 0, 4]]) {
    const replay = new Replay(recording321);
    for (const [at, root, color, left, right] of order.map((i) => cases[i])) {
      replay.goTo(at);
      assert.deepEqual(state(replay), { at, root, color, left, right }, `step ${at} in ${order}`);
    }
  }
});

test('the trees, one array an insertion, become one run of numbers, -1 for no node', () => {
  const cases = [
    // [trees, run]
    [[], []],
    [[[null]], [-1, 0]],
    [[[0, 0, 0, null, null], [0, 1, 1, null, null, 0, 0, 1, null]],
      [0, 1, 0, 0, -1, -1, 0, 2, 1, 1, -1, -1, 0, 0, 1, -1]],
    [[[2, 2, 1, 0, 1, 0, 1, null, null]], [2, 2, 2, 1, 0, 1, 0, 1, -1, -1]],
  ];
  for (const [trees, run] of cases) {
    assert.deepEqual(Array.from(flatTrees(trees)), run, JSON.stringify(trees));
  }
  const given = Int32Array.of(-1, 0);
  assert.equal(flatTrees(given), given, 'a run is kept as it is');
});

test('every step reached backward is the step reached forward', () => {
  const forward = new Replay(recording321);
  const back = new Replay(recording321);
  const last = forward.steps.length - 1;
  const seen = [];
  for (let at = 0; at <= last; ++at) {
    forward.goTo(at);
    seen.push(state(forward));
  }
  back.goTo(last);
  for (let at = last; at >= 0; --at) {
    back.goTo(at);
    assert.deepEqual(state(back), seen[at], `step ${at}`);
  }
  back.goTo(-1);
  assert.deepEqual(state(back), state(new Replay(recording321)), 'before the first step');
});

test('between the halves of a double rotation: 10 over 7 under 22, then any move leaves it', () => {
  const replay = new Replay(recording22710);
  const last = replay.steps.length - 1;
  replay.goToFirstHalf(last);
  // 22 red (colored before the first rotation), its left child 10, whose left child is 7.
  assert.deepEqual(state(replay), { at: last - 1, root: 0, color: [1, 1, 1], left: [2, null, 1], right: [null, null, null] });
  const direct = new Replay(recording22710);
  for (const target of [last, last - 1, 0]) {
    replay.goToFirstHalf(last);
    replay.goTo(target);
    direct.goTo(target);
    assert.deepEqual(state(replay), state(direct), `to step ${target}`);
  }
});

// The loader brings insertions in pairs, as the page unpacks them in groups.
test('a recording whose steps come when asked replays as the whole one, jumps included', () => {
  const whole = new Replay(recording321);
  const asked = [];
  const insertions = recording321.insertions.map(({ key, node, steps }) => ({ key, node, steps: new Array(steps.length) }));
  const lazy = new Replay({
    keys: recording321.keys,
    insertions,
    counts: insertions.map((insertion) => insertion.steps.length),
    trees: whole.trees,
    load(i) {
      asked.push(i);
      for (const k of [i - (i % 2), i - (i % 2) + 1].filter((k) => k < insertions.length)) {
        insertions[k].steps = recording321.insertions[k].steps;
      }
    },
  });
  assert.equal(lazy.steps.length, whole.steps.length);
  for (const at of [18, 0, 12, 3, 17, 2, 9, 10, 1, 18, 4]) {
    const insertion = lazy.insertionAt(at);
    assert.equal(lazy.load(insertion), null);
    assert.ok(lazy.loaded(insertion));
    lazy.goTo(at);
    whole.goTo(at);
    assert.deepEqual(state(lazy), state(whole), `step ${at}`);
    assert.deepEqual(lazy.steps[at], whole.steps[at]);
  }
  assert.deepEqual(asked, [2, 0], 'each pair loaded once');
});

test('what is kept of the tree is never stale, and is kept over steps that change nothing', () => {
  const replay = new Replay(recording22710);
  const last = replay.steps.length - 1;
  let computed = 0;
  const kept = () => replay.ofTree('state', () => {
    ++computed;
    return JSON.stringify(state({ ...replay, at: null }));
  });
  const moves = [0, 1, 2, last, 3, last - 1, 0, -1, 5, 4, last, 1];
  for (const target of moves) {
    for (const half of [false, true]) {
      if (half && !replay.steps[target]?.step.event?.first) continue;
      if (half) replay.goToFirstHalf(target);
      else replay.goTo(target);
      assert.equal(kept(), JSON.stringify(state({ ...replay, at: null })), `step ${target}${half ? ', first half' : ''}`);
    }
  }
  // Within an insertion, steps that change nothing keep it.
  const { starts } = replay;
  const quiet = replay.steps.findIndex((entry, at) => at > starts[1] && entry.insertion === 1 &&
    entry.step.changes.length === 0 && !('root' in entry.step));
  replay.goTo(quiet - 1);
  kept();
  const before = computed;
  replay.goTo(quiet);
  replay.goTo(quiet - 1);
  kept();
  assert.equal(computed, before);
});
