// Where a cursor stands: the words the drawing's tags and the panel share.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cursorAt } from '../../web/page/cursors.js';

test('a cursor stands on a node, above the root, or on the empty link', () => {
  const keys = [30, 10, 20];
  const step = { cursors: { current: null, parent: 2, grand: 0, great: null }, stale: ['grand'] };
  const cases = [
    ['current', { name: 'current', node: null, stale: false, where: 'empty link' }],
    ['parent', { name: 'parent', node: 2, stale: false, where: '20' }],
    ['grand', { name: 'grand', node: 0, stale: true, where: '30' }],
    ['great', { name: 'great', node: null, stale: false, where: 'above the root' }],
  ];
  for (const [name, place] of cases) {
    assert.deepEqual(cursorAt(step, name, keys), place, name);
  }
  assert.equal(cursorAt({ cursors: { current: 0 } }, 'parent', keys).where, 'above the root',
    'a recording that leaves a cursor out');
});
