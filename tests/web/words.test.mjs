// The interface's words: every word in every language, with the same slots
// and, for words that hold markup, the same elements.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { LANGUAGES, WORDS, counted, language, say, slotsOf, speak } from '../../web/page/words.js';

const [first, ...others] = LANGUAGES;
const tagsOf = (text) => [...text.matchAll(/<\/?([a-z]+)[^>]*>/g)].map((match) => match[0].replace(/>.*/, '>')).sort();

test('every word has a form in every language, with the same slots and markup', () => {
  for (const lang of others) {
    assert.deepEqual(Object.keys(WORDS[lang]).sort(), Object.keys(WORDS[first]).sort(), `the keys of ${lang}`);
    for (const [key, text] of Object.entries(WORDS[first])) {
      const other = WORDS[lang][key];
      assert.ok(other.trim() !== '', `${key} is empty in ${lang}`);
      assert.deepEqual(slotsOf(other).sort(), slotsOf(text).sort(), `the slots of ${key} in ${lang}`);
      if (key.endsWith('.html')) assert.deepEqual(tagsOf(other), tagsOf(text), `the markup of ${key} in ${lang}`);
      else assert.doesNotMatch(other + text, /[<>]/, `${key} holds markup but its key does not say so`);
    }
  }
});

test('a word is said with its slots filled, in the language spoken or the one asked for', () => {
  const table = { en: { 'test.two': 'a {x} and {y}, {x}' }, tr: { 'test.two': '{y} ile {x}' } };
  for (const lang of LANGUAGES) Object.assign(WORDS[lang], table[lang]);
  try {
    assert.equal(say('test.two', { x: 1, y: 'b' }, 'en'), 'a 1 and b, 1');
    assert.equal(say('test.two', { x: 1, y: 'b' }, 'tr'), 'b ile 1');
    speak('tr');
    assert.equal(language(), 'tr');
    assert.equal(say('test.two', { x: 0, y: '' }), ' ile 0');
  } finally {
    speak('en');
    for (const lang of LANGUAGES) delete WORDS[lang]['test.two'];
  }
});

test('a missing word, a missing slot or an unknown language throws', () => {
  const cases = [
    () => say('no.such.word'),
    () => say('controls.play', {}, 'de'),
    () => speak('de'),
  ];
  for (const attempt of cases) assert.throws(attempt);
  WORDS.en['test.slot'] = 'at {node}';
  try {
    assert.throws(() => say('test.slot', {}), /slot node/);
  } finally {
    delete WORDS.en['test.slot'];
  }
  assert.equal(language(), 'en');
});

test('counts take the form for one or for many, their numbers written as each language writes them', () => {
  const cases = [
    ['en', 0, 'count.key', '0 keys'], ['en', 1, 'count.key', '1 key'], ['en', 10000, 'count.key', '10,000 keys'],
    ['en', 2, 'address.empty-keys', 'The address holds 2 empty keys between commas; they are left out.'],
    ['tr', 1, 'count.key', '1 anahtar'], ['tr', 10000, 'count.key', '10.000 anahtar'],
  ];
  for (const [lang, count, key, expected] of cases) {
    speak(lang);
    try {
      assert.equal(counted(count, key), expected);
    } finally {
      speak('en');
    }
  }
});
