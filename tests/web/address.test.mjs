// Addresses: #step=I and #step=I.J name steps and come back from them;
// a #keys= part that is not valid percent-encoding is reported, not thrown.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { keysFromHash, stepAddress, stepFromHash } from '../../web/page/address.js';
import { Replay } from '../../web/page/replay.js';
import { recording321 } from './fixture.mjs';

const replay = new Replay(recording321);  // insertions of 3, 7 and 9 steps

test('an address names the step it says, ends taken as the nearest end', () => {
  const cases = [
    ['#step=1', 2],
    ['#step=2', 9],
    ['#step=3', 18],
    ['#step=1.1', 0],
    ['#step=2.3', 5],
    ['#step=3.9', 18],
    ['#step=0', 2],
    ['#step=99', 18],
    ['#step=2.0', 3],
    ['#step=2.999', 9],
    ['#keys=3,2,1&step=3.4', 13],
    ['#step=3.4&keys=3,2,1', 13],
    ['', null],
    ['#nonsense', null],
    ['#xstep=2', null],
    ['#step=', null],
    ['#step=-1', null],
    ['#step=1.2.3', null],
    ['#step=2x', null],
  ];
  for (const [hash, at] of cases) {
    assert.equal(stepFromHash(hash, replay), at, hash || 'no address');
  }
});

test('no address names a step of an empty recording', () => {
  assert.equal(stepFromHash('#step=1', new Replay({ keys: [], insertions: [], trees: [] })), null);
});

test('every step has an address that names it', () => {
  for (const prefix of ['', 'keys=3,2,1']) {
    for (let at = 0; at < replay.steps.length; ++at) {
      const address = stepAddress(replay, at, prefix);
      assert.equal(stepFromHash(address, replay), at, address);
    }
  }
  assert.equal(stepAddress(replay, 18, ''), '#step=3', 'the last step of an insertion');
  assert.equal(stepAddress(replay, 13, 'keys=3,2,1'), '#keys=3,2,1&step=3.4');
});

test('the keys of an address, decoded; broken encodings are reported', () => {
  const cases = [
    ['', { raw: '', text: '' }],
    ['#step=3', { raw: '', text: '' }],
    ['#keys=3,2,1', { raw: '3,2,1', text: '3,2,1' }],
    ['#keys=3%2C2%20-1&step=2', { raw: '3%2C2%20-1', text: '3,2 -1' }],
    ['#step=2&keys=7', { raw: '7', text: '7' }],
    ['#keys=', { raw: '', text: '' }],
    ['#keys=%F0%9F%8C%B3', { raw: '%F0%9F%8C%B3', text: '\u{1F333}' }],
    ['#keys=%', { raw: '%', text: null }],
    ['#keys=%E0%A4%A', { raw: '%E0%A4%A', text: null }],
    ['#keys=%FF', { raw: '%FF', text: null }],
    ['#keys=1%2', { raw: '1%2', text: null }],
  ];
  for (const [hash, keys] of cases) {
    assert.deepEqual(keysFromHash(hash), keys, hash || 'no address');
  }
});
