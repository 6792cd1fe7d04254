// The code panel's pure parts: which line wrote a step, and the rows with a
// gap between two marked regions.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { codeLineOf, codeRows, functionOf } from '../../web/page/code.js';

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
