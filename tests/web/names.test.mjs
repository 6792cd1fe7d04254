// Node names as the recording gives them: the key, until an insertion of
// the same key names its nodes apart.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { NodeNames, ordinalsOf } from '../../web/page/names.js';
import { speak } from '../../web/page/words.js';

test('a node keeps its key as its name until the recording names it apart', () => {
  const data = {
    keys: [5, 3, 5, 5],
    insertions: [
      { key: 5 }, { key: 3 },
      { key: 5, names: [[0, '5 (1st)'], [2, '5 (2nd)']] },
      { key: 5, names: [[3, '5 (3rd)']] },
    ],
  };
  const names = new NodeNames(data);
  const cases = [
    [0, 0, '5'], [0, 1, '5'], [0, 2, '5 (1st)'], [0, 3, '5 (1st)'],
    [1, 3, '3'], [2, 2, '5 (2nd)'], [3, 3, '5 (3rd)'],
  ];
  for (const [node, at, name] of cases) {
    assert.equal(names.name(node, at), name, `node ${node} at insertion ${at}`);
  }
});

test('nodes of a key that occurs more than once are numbered in the order inserted', () => {
  assert.deepEqual(ordinalsOf([5, 3, 5, 7, 5, 3]), [1, 1, 2, 0, 3, 2]);
  assert.deepEqual(ordinalsOf([1, 2]), [0, 0], 'no key repeated');
  assert.deepEqual(ordinalsOf([]), []);
  assert.deepEqual(ordinalsOf([-3, 8, 0, -3, 8, 8, 100]), [1, 1, 0, 2, 2, 3, 0], 'repeated keys apart, others between');
});

test('in Turkish a name writes its place as Turkish does', () => {
  const data = { keys: [5, 5], insertions: [{ key: 5 }, { key: 5, names: [[0, '5 (1st)'], [1, '5 (2nd)']] }] };
  const names = new NodeNames(data);
  speak('tr');
  try {
    assert.deepEqual([names.name(0, 0), names.name(0, 1), names.name(1, 1)], ['5', '5 (1.)', '5 (2.)']);
  } finally {
    speak('en');
  }
});
