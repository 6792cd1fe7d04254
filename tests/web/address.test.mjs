// Addresses: #step=I and #step=I.J name steps and come back from them; what
// an address holds that the page cannot take as written comes back as a
// warning, and the page still opens what it can; a #keys= part that is not
// valid percent-encoding is reported, not thrown.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { addressedInsertion, noFirstHalf, openAddress, readAddress, stepAddress, stepless } from '../../web/page/address.js';
import { speak } from '../../web/page/words.js';
import { Replay } from '../../web/page/replay.js';
import { recording321 } from './fixture.mjs';

const replay = new Replay(recording321);  // insertions of 3, 7 and 9 steps
const stepOf = (hash, of = replay) => openAddress(hash, of).at;

test('an address names the step it says, ends taken as the nearest end, unreadable steps the first', () => {
  const cases = [
    ['#step=1', 2],
    ['#step=2', 9],
    ['#step=3', 18],
    ['#step=1.1', 0],
    ['#step=2.3', 5],
    ['#step=3.9', 18],
    ['#step=0', 2],
    ['#step=-1', 2],
    ['#step=99', 18],
    ['#step=2.0', 3],
    ['#step=2.999', 9],
    ['#keys=3,2,1&step=3.4', 13],
    ['#step=3.4&keys=3,2,1', 13],
    ['', null],
    ['#nonsense', null],
    ['#xstep=2', null],
    ['#step=', 0],
    ['#step=abc', 0],
    ['#step=1.2.3', 0],
    ['#step=2x', 0],
    ['#step=+2', 0],
  ];
  for (const [hash, at] of cases) {
    assert.equal(stepOf(hash), at, hash || 'no address');
  }
});

// A large page decodes the insertion an address opens before its steps are
// at hand: from the address and the number of insertions alone, it must be
// the insertion of the step openAddress then opens.
test('the insertion an address opens is known before the steps are', () => {
  const hashes = ['#step=1', '#step=2', '#step=3.9', '#step=0', '#step=-1', '#step=99', '#step=2.0', '#step=2.999',
    '#step=0.8', '#keys=3,2,1&step=3.4', '', '#nonsense', '#step=', '#step=abc', '#step=1.2.3', '#step=3.9a',
    '#step=2x', '#lang=tr&step=3'];
  for (const hash of hashes) {
    const at = openAddress(hash, replay).at ?? 0;
    assert.equal(addressedInsertion(hash, replay.insertions.length), replay.insertionAt(at), hash || 'no address');
  }
});

test('no address names a step of an empty recording', () => {
  assert.equal(stepOf('#step=1', new Replay({ keys: [], insertions: [], trees: [] })), null);
});

test('every step has an address that names it, with nothing to say', () => {
  for (const prefix of ['', 'keys=3,2,1']) {
    for (let at = 0; at < replay.steps.length; ++at) {
      const address = stepAddress(replay, at, prefix);
      assert.deepEqual(openAddress(address, replay), { at, half: false, warnings: [] }, address);
    }
  }
  // A step's first half (a double rotation's) has an address of its own.
  assert.equal(stepAddress(replay, 18, '', true), '#step=3.9a');
  assert.deepEqual(openAddress('#step=3.9a', replay), { at: 18, half: true, warnings: [] });
  assert.equal(noFirstHalf(replay, 13), 'The address\u2019s \u201cstep=3.4a\u201d names the first half of a step ' +
    'that is no double rotation; the whole step is shown.');
  assert.deepEqual(openAddress('#step=3a', replay).warnings,
    ['The address\u2019s \u201cstep=3a\u201d names no step; the first step is shown.']);
  assert.equal(stepAddress(replay, 18, ''), '#step=3', 'the last step of an insertion');
  assert.equal(stepAddress(replay, 13, 'keys=3,2,1'), '#keys=3,2,1&step=3.4');
});

test('what the page cannot take as written is said, one warning each', () => {
  const cases = [
    ['#step=-1', ['The address\u2019s \u201cstep=-1\u201d names no insertion; insertion 1, the first, is shown.']],
    ['#step=99', ['The address\u2019s \u201cstep=99\u201d names no insertion; insertion 3, the last, is shown.']],
    ['#step=abc', ['The address\u2019s \u201cstep=abc\u201d names no step; the first step is shown.']],
    ['#step=2.0', ['The address\u2019s \u201cstep=2.0\u201d names no step: insertion 2 has 7 steps; its first is shown.']],
    ['#step=0.8', ['The address\u2019s \u201cstep=0.8\u201d names no insertion; insertion 1, the first, is shown.',
      'The address\u2019s \u201cstep=0.8\u201d names no step: insertion 1 has 3 steps; its last is shown.']],
    ['#keys=1,,2', ['The address holds 1 empty key between commas; it is left out.']],
    ['#keys=,1', ['The address holds 1 empty key between commas; it is left out.']],
    ['#keys=,1,%20,2,', ['The address holds 3 empty keys between commas; they are left out.']],
    ['#keys=1&step=2&keys=2&keys=3', ['The address gives \u201ckeys=\u201d 3 times; the first is used.']],
    ['#step=1&step=2', ['The address gives \u201cstep=\u201d 2 times; the first is used.']],
    ['#nonsense&step=2', ['The address\u2019s \u201cnonsense\u201d is not understood; it is left out.']],
    ['#' + 's'.repeat(50) + '=1', [`The address\u2019s \u201c${'s'.repeat(40)}\u2026\u201d is not understood; it is left out.`]],
    ['#keys=3,2,1&&step=2', []],
    ['#keys=', []],
    ['#keys=,', ['The address holds 2 empty keys between commas; they are left out.']],
    ['#keys=%20', []],
    ['#keys=%', []],
    ['#step=2&view=234', []],
    ['#view=235&step=2', ['The address\u2019s \u201cview=235\u201d names no view; the tree is shown alone.']],
    ['#step=2&view=', ['The address\u2019s \u201cview=\u201d names no view; the tree is shown alone.']],
  ];
  for (const [hash, warnings] of cases) {
    assert.deepEqual(openAddress(hash, replay).warnings, warnings, hash);
  }
  assert.deepEqual(openAddress('#step=2', new Replay({ keys: [], insertions: [], trees: [] })).warnings,
    ['The address\u2019s \u201cstep=2\u201d names no step: the tree is empty.']);
});

test('the keys of an address, decoded; broken encodings are reported', () => {
  const cases = [
    ['', { raw: '', text: '' }],
    ['#step=3', { raw: '', text: '' }],
    ['#keys=3,2,1', { raw: '3,2,1', text: '3,2,1' }],
    ['#keys=3%2C2%20-1&step=2', { raw: '3%2C2%20-1', text: '3,2 -1' }],
    ['#step=2&keys=7', { raw: '7', text: '7' }],
    ['#keys=7&keys=8', { raw: '7', text: '7' }],
    ['#keys=', { raw: '', text: '' }],
    ['#keys=%F0%9F%8C%B3', { raw: '%F0%9F%8C%B3', text: '\u{1F333}' }],
    ['#keys=%', { raw: '%', text: null }],
    ['#keys=%E0%A4%A', { raw: '%E0%A4%A', text: null }],
    ['#keys=%FF', { raw: '%FF', text: null }],
    ['#keys=1%2', { raw: '1%2', text: null }],
  ];
  for (const [hash, keys] of cases) {
    assert.deepEqual(readAddress(hash).keys, keys, hash || 'no address');
  }
});

test('the view an address opens: the 2-3-4 view or none', () => {
  const cases = [['', null], ['#step=2', null], ['#step=4.2&view=234', '234'], ['#view=234', '234'],
    ['#keys=1,2&view=234&step=2', '234'], ['#view=tree', null], ['#view=234&view=tree', '234']];
  for (const [hash, view] of cases) assert.equal(readAddress(hash).view, view, hash || 'no address');
  assert.equal(stepOf('#step=2.3&view=234'), 5, 'the view leaves the step as it is');
});

test('the language an address opens, and the address of a page that speaks Turkish', () => {
  const cases = [['', null, 0], ['#step=2&lang=tr', 'tr', 0], ['#lang=en', 'en', 0], ['#lang=de&step=2', null, 1],
    ['#lang=TR', null, 1], ['#lang=tr&lang=de', 'tr', 1]];
  for (const [hash, lang, warned] of cases) {
    const read = readAddress(hash);
    assert.equal(read.lang, lang, hash || 'no address');
    assert.equal(read.warnings.length, warned, `${hash}: ${read.warnings}`);
  }
  assert.match(readAddress('#lang=de').warnings[0], /\u201clang=de\u201d names no language of the page \(en, tr\)/);
  assert.equal(stepOf('#step=2.3&lang=tr'), 5, 'the language leaves the step as it is');
  speak('tr');
  try {
    assert.equal(stepAddress(replay, 5, 'keys=1'), '#keys=1&step=2.3&lang=tr');
    assert.deepEqual([stepless(''), stepless('keys=1')], ['#lang=tr', '#keys=1&lang=tr']);
    assert.match(readAddress('#x=1').warnings[0], /^Adresteki \u201cx=1\u201d anla\u015f\u0131lmad\u0131/);
  } finally {
    speak('en');
  }
  assert.equal(stepAddress(replay, 5, 'keys=1'), '#keys=1&step=2.3');
  assert.deepEqual([stepless(''), stepless('keys=1')], ['', '#keys=1']);
});
