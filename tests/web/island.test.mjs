// unpack(): an insertion of an encoded island's member back into the form
// the JSON has, the one the replay and the panels read.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { bytesOf, splitIndex, unpack } from '../../web/page/island.js';

const KEYS = [40, -7, 40, 1234, 5, 6];  // by node; 40 twice, as a repeated key

// A member as island.cpp writes it, of steps given by their facts and
// their English and Turkish words (texts, held once as the writer holds
// them); columns a step does not fill are null.
function memberOf(steps, checked = [true]) {
  const texts = [];
  const number = (text) => {
    if (text === undefined) return null;
    if (!texts.includes(text)) texts.push(text);
    return texts.indexOf(text);
  };
  const names = ['title', 'explain', 'why', 'firstTitle', 'firstExplain'];
  const phrases = steps.map(({ en = {}, tr = {} }) => [...names.map((n) => number(en[n])), ...names.map((n) => number(tr[n]))]);
  const column = (name, none = null) => steps.map((step) => (name in step ? step[name] : none));
  return { translations: ['tr'], checked, line: column('line', 'while'), cursors: column('cursors'),
    changes: column('changes', []), root: column('root'), stale: column('stale'), broken: column('broken'),
    event: column('event'), words: phrases.map((_, i) => i), phrases, texts };
}

const words = (title, explain = title) => ({ en: { title, explain }, tr: { title, explain } });

test('the words get their numbers back from the references, in every language', () => {
  const cases = [
    // [words as written, cursors, the inserted node, words as read, in Turkish if not the same]
    ['Step down left from ^p to ^c (^k < ^p).', [1, 0, null, null], 4, 'Step down left from 40 to -7 (5 < 40).'],
    ['^g and ^G: grand and great', [null, null, 3, 1], 4, '1234 and -7: grand and great'],
    ['^k^c', [2, null, null, null], 5, '640'],
    ['the tree holds ^n keys', [0, null, null, null], 4, 'the tree holds 5 keys'],
    ['a ^^ stays, ^^c is no reference', [0, null, null, null], 4, 'a ^ stays, ^c is no reference'],
    ['numbers not given stay: 12, -12', [0, null, null, null], 4, 'numbers not given stay: 12, -12'],
    // 40 is held twice: node 0 is its first, node 2 its second; -7 once.
    ['^c (^#c) under ^p (^#p)', [0, 2, null, null], 4, '40 (1st) under 40 (2nd)', '40 (1.) under 40 (2.)'],
    ['^g (^#g), ^G (^#G)', [1, null, 2, 0], 4, '40 (2nd), 40 (1st)', '40 (2.), 40 (1.)'],
    ['^k (^#k) at ^c', [1, null, null, null], 2, '40 (2nd) at -7', '40 (2.) at -7'],
    ['^^#c and ^#x are no references', [0, null, null, null], 4, '^#c and ^#x are no references'],
  ];
  for (const [written, cursors, node, read, readTurkish = read] of cases) {
    const member = memberOf([{ cursors, ...words(written) }]);
    const [step] = unpack(member, node, node, { keys: KEYS, steps: { [node]: 1 } }).steps;
    assert.equal(step.explain, read, written);
    assert.equal(step.title, read, written);
    assert.deepEqual(step.tr, { title: readTurkish, explain: readTurkish }, written);
  }
});

test('a place is written as each language writes it, English by its last two digits', () => {
  const keys = new Array(113).fill(7);  // node i is the (i + 1)th 7
  const cases = [
    [0, '1st', '1.'], [1, '2nd', '2.'], [2, '3rd', '3.'], [3, '4th', '4.'], [10, '11th', '11.'],
    [11, '12th', '12.'], [12, '13th', '13.'], [20, '21st', '21.'], [21, '22nd', '22.'], [22, '23rd', '23.'],
    [100, '101st', '101.'], [110, '111th', '111.'], [111, '112th', '112.'], [112, '113th', '113.'],
  ];
  for (const [node, english, turkish] of cases) {
    const member = memberOf([{ cursors: [node, null, null, null], ...words('^c (^#c), ^k (^#k)') }]);
    const [step] = unpack(member, 112, 112, { keys, steps: { 112: 1 } }).steps;
    assert.equal(step.title, `7 (${english}), 7 (113th)`, english);
    assert.equal(step.tr.title, `7 (${turkish}), 7 (113.)`, turkish);
  }
});

test('cursors come back from all four, from the new current alone, and from the step before\'s', () => {
  const member = memberOf([
    { cursors: [0, null, null, 2] },
    { cursors: 1 },
    { cursors: [] },
    { cursors: 3 },
    { cursors: null },
    { cursors: [null, null, null, null] },
  ].map((step) => ({ ...step, ...words('') })));
  const { steps } = unpack(member, 4, 4, { keys: KEYS, steps: { 4: 6 } });
  assert.deepEqual(steps.map((s) => Object.values(s.cursors)), [
    [0, null, null, 2],
    [1, 0, null, null],
    [1, 0, null, null],
    [3, 1, 0, null],
    [null, 3, 1, 0],
    [null, null, null, null],
  ]);
  assert.deepEqual(Object.keys(steps[0].cursors), ['current', 'parent', 'grand', 'great']);
});

test('an insertion further into its member starts at its own steps, with all four cursors', () => {
  const member = memberOf([
    { cursors: [0, null, null, null], ...words('first of 4') },
    { cursors: [1, 0, null, null], ...words('first of 5') },
    { cursors: 2, ...words('second of 5') },
  ], [true, false]);
  const index = { keys: KEYS, steps: { 4: 1, 5: 2 } };
  const fifth = unpack(member, 4, 5, index);
  assert.equal(fifth.checked, false);
  assert.deepEqual(fifth.steps.map((s) => [s.title, s.cursors.current, s.cursors.parent]),
    [['first of 5', 1, 0], ['second of 5', 2, 1]]);
  assert.equal('checked' in unpack(member, 4, 4, index), false);
});

test('facts a step has come back as the JSON has them, and those it has not stay away', () => {
  const member = memberOf([
    { cursors: [2, 1, 0, null], changes: [[2, 0, 1, null], [0, 1, null, null]], root: 2, stale: ['parent'],
      broken: { rule: 'red-red', node: 2 },
      event: { kind: 'double', node: 0, first: [[2, 1, null, 1]], firstCursors: [2, 2, 0, null], firstStale: ['parent'] },
      en: { title: 'Rotate', explain: 'Rotate at ^g.', why: '^p and ^c are both red.', firstTitle: 'Rotate at ^p',
        firstExplain: '^c rises.' },
      tr: { title: 'D\u00f6n', explain: '^g d\u00f6ner.', firstTitle: '^p d\u00f6ner', firstExplain: '^c y\u00fckselir.' } },
    { cursors: [], event: { kind: 'flip', node: 2 }, ...words('Flip') },
  ]);
  const [rotation, flip] = unpack(member, 4, 4, { keys: KEYS, steps: { 4: 2 } }).steps;
  assert.deepEqual(rotation, {
    line: 'while',
    cursors: { current: 2, parent: 1, grand: 0, great: null },
    changes: [{ node: 2, color: 0, left: 1, right: null }, { node: 0, color: 1, left: null, right: null }],
    root: 2,
    stale: ['parent'],
    broken: { rule: 'red-red', node: 2 },
    title: 'Rotate',
    explain: 'Rotate at 40.',
    why: '-7 and 40 are both red.',
    event: { kind: 'double', node: 0, first: [{ node: 2, color: 1, left: null, right: 1 }],
      firstCursors: { current: 2, parent: 2, grand: 0, great: null }, firstStale: ['parent'],
      firstTitle: 'Rotate at -7', firstExplain: '40 rises.' },
    tr: { title: 'D\u00f6n', explain: '40 d\u00f6ner.', firstTitle: '-7 d\u00f6ner', firstExplain: '40 y\u00fckselir.' },
  });
  assert.deepEqual(flip.event, { kind: 'flip', node: 2 });
  for (const name of ['root', 'stale', 'broken', 'why']) assert.equal(name in flip, false, name);
  assert.equal('why' in flip.tr, false);
});

// Every byte value, and the lengths that end in one, two or no padding.
test('base64 text comes back as the bytes it was made of', () => {
  const every = Uint8Array.from({ length: 256 }, (_, i) => i);
  for (const bytes of [every, every.subarray(0, 1), every.subarray(250, 252), every.subarray(253), new Uint8Array()]) {
    assert.deepEqual(bytesOf(Buffer.from(bytes).toString('base64')), bytes);
  }
});

// An encoded index's bytes as island.cpp writes them: the count, the
// words as 32-bit little-endian integers, then the JSON.
function indexBytes(words, json) {
  const head = Buffer.alloc(4 + 4 * words.length);
  head.writeUInt32LE(words.length, 0);
  words.forEach((word, i) => head.writeInt32LE(word, 4 + 4 * i));
  const bytes = Buffer.concat([head, Buffer.from(json, 'utf8')]);
  return bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length);
}

test('an encoded index splits into its trees, read as signed numbers, and its JSON', () => {
  const cases = [
    // [words, JSON]
    [[0, 1, 0, 0, -1, -1], '{"group":128}'],
    [[-1, 0, 2, 2, 1, 1, 0, 3, 123456789, -1], '{"keys":[3,2,1]}'],
    [[], '{}'],
    [[7, 0], '{"names":{"1":[[0,"5 (2nd)"]]},"t":"T\u00fcrk\u00e7e, Türkçe"}'],
  ];
  for (const [words, json] of cases) {
    const split = splitIndex(indexBytes(words, json));
    assert.deepEqual(Array.from(split.trees), words, json);
    assert.equal(split.json, json);
  }
});
