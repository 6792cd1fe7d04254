// The code panel's pure parts: which line wrote a step, and the rows with a
// gap between two marked regions.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { changedLinesOf, codeLineOf, codeRows, functionOf, scrollTopShowing } from '../../web/page/code.js';

const code = {
  file: 'src/RedBlackTree.cpp',
  lines: [[10, 'void f() {'], [11, '    line("1\\n");'], [12, '}'], [20, 'void Insert() {'], [21, '}']],
  writes: { 1: 11 },
  returns: 21,
  firstHalf: 12,
};

test('a step is written by the line of its trace line, the return by the line that closes Insert', () => {
  assert.equal(codeLineOf(code, { line: '1' }), 11);
  assert.equal(codeLineOf(code, { line: null }), 21);
  assert.equal(codeLineOf(code, { line: null, half: true }), 12, "a first half: the rotation's line");
  assert.equal(codeLineOf(code, { line: 'while' }), null, 'a trace line no marked line writes');
  assert.equal(codeLineOf({ ...code, returns: undefined }, { line: null }), null);
});

test('the rows are the lines, with a gap where the numbers jump', () => {
  assert.deepEqual(codeRows(code).map((row) => (row.gap ? '...' : row.number)), [10, 11, 12, '...', 20, 21]);
});

test('a line stands in the function whose head comes last before it', () => {
  const functions = { functions: [[10, 'f'], [20, 'RedBlackTree::Insert']] };
  assert.equal(functionOf(functions, 9), null);
  assert.equal(functionOf(functions, 11), 'f');
  assert.equal(functionOf(functions, 21), 'RedBlackTree::Insert');
});

// The statements that changed the tree, from what the step records: its
// event, its changes and its new root; node 7 is the one being inserted.
test('a step marks the statements that changed the tree since the step before', () => {
  const changing = {
    flip: 30, 'first-rotation': 31, 'second-rotation': 32, 'rotation-at-root': 33,
    'root-black': 34, 'link-root': 35, 'link-left': 36, 'link-right': 37,
  };
  const marked = { ...code, changing };
  const red = (node, left = null, right = null) => ({ node, color: 1, left, right });
  const cases = [
    ['nothing changed', { line: 'while', changes: [] }, []],
    ['a flip', { line: 'if oncesi', changes: [red(3)], event: { kind: 'flip', node: 3 } }, [[30, 'flip']]],
    ['a single rotation below the root', { line: 'while sonu', changes: [red(3)], event: { kind: 'single', node: 3 } },
      [[32, 'rotation']]],
    ['a single rotation at the root', { line: null, changes: [red(3)], root: 4, event: { kind: 'single', node: 3 } },
      [[33, 'rotation']]],
    ['a double rotation: both halves', { line: 'while sonu', changes: [red(3)], event: { kind: 'double', node: 3 } },
      [[31, 'rotation'], [32, 'rotation']]],
    ["a double rotation's first half", { line: 'while sonu', half: true, changes: [red(3)] }, [[31, 'rotation']]],
    ['the root black again', { line: 'while', changes: [{ node: 0, color: 0, left: 1, right: 2 }] },
      [[34, 'root']]],
    ['the new node left of its parent', { line: 'handle basi', changes: [red(3, 7), red(7)] }, [[36, 'link']]],
    ['the new node right of its parent', { line: 'handle basi', changes: [red(3, 1, 7), red(7)] }, [[37, 'link']]],
    ['the new node as the root', { line: null, changes: [{ node: 7, color: 0, left: null, right: null }], root: 7 },
      [[35, 'link']]],
  ];
  for (const [name, step, expected] of cases) assert.deepEqual(changedLinesOf(marked, step, 7), expected, name);
  assert.deepEqual(changedLinesOf(code, { line: 'if oncesi', changes: [red(3)], event: { kind: 'flip' } }, 7), [],
    'code with no changing lines marks none');
});

test('the code list scrolls to show the lit row and the changed rows, else the changed rows', () => {
  const row = (top) => ({ top, bottom: top + 20 });
  // [why, scrollTop, lit, changed, expected scrollTop]; the list is 300 px high.
  const cases = [
    ['nothing lit stays put', 50, null, [], 50],
    ['all in view stays put', 100, row(150), [row(350)], 100],
    ['the lit row alone, at a third', 0, row(1000), [], 900],
    ['both fit: the lit row at a third, the changed row still in view', 0, row(1000), [row(1200)], 920],
    ['both fit, the changed row above: the lit row at a third', 0, row(1000), [row(950)], 900],
    ['both fit only with the lit row low', 0, row(1000), [row(720)], 720],
    ['too far apart: the changed row at a third', 0, row(100), [row(1500)], 1400],
    ['too far apart, the changed row already in view stays put', 1400, row(100), [row(1500)], 1400],
    ['two changed rows and the lit row far above: both changed rows', 0, row(100), [row(1500), row(1560)], 1400],
    ['changed rows that do not fit together: the first at the top', 0, row(100), [row(1000), row(1500)], 1000],
    ['no lit row: the changed rows', 0, null, [row(800)], 700],
  ];
  for (const [why, scrollTop, lit, changed, expected] of cases) {
    assert.equal(scrollTopShowing(scrollTop, 300, lit, changed), expected, why);
  }
});
