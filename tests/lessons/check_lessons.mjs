// The lessons page that rbtree-show --lessons writes, in each language,
// held against its own recordings: every node and event a lesson's words
// name is in the lesson's recording (an event at the very step and node
// the words give), both languages name the same ones, and the steps a
// lesson opens at and practises on are in it. A change in the library that
// changes a lesson's tree fails here rather than leaving words that no
// longer say what the page shows.
//
// usage: node check_lessons.mjs RBTREE_SHOW
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { EVENT_KINDS, lessonParts, nodeOfKey } from '../../web/lessons/references.js';

const show = process.argv[2];
const LANGUAGES = ['en', 'tr'];

function islandOf(lang) {
  const page = execFileSync(show, ['--lessons', '--lang', lang], { encoding: 'utf8' });
  const match = /<script type="application\/json" id="rbtree-steps">([\s\S]*?)<\/script>/.exec(page);
  assert.ok(match, 'the page has no #rbtree-steps island');
  return JSON.parse(match[1]);
}

// The tree after each step of the recording, replayed from its changes:
// calls visit(insertion, index, step, before), `before` the colors and
// root before the step.
function replay(recording, visit) {
  const color = new Map();
  let root = null;
  recording.insertions.forEach((insertion, i) => {
    insertion.steps.forEach((step, j) => {
      visit(i + 1, j + 1, step, { color: new Map(color), root });
      for (const change of step.changes) color.set(change.node, change.color);
      if ('root' in step) root = step.root;
    });
  });
}

// Whether step `index` of insertion `insertion` does `kind` at `node`.
function happens(recording, { kind, insertion, index }, node) {
  let found = false;
  replay(recording, (i, j, step, before) => {
    if (i !== insertion || j !== index) return;
    const inserted = recording.insertions[i - 1].node;
    if (kind === 'link') {
      found = node === inserted && step.changes.some((c) => c.left === node || c.right === node);
    } else if (kind === 'blacken') {
      const change = step.changes.find((c) => c.node === node);
      found = before.root === node && before.color.get(node) === 1 && change !== undefined && change.color === 0;
    } else {
      found = step.event !== undefined && step.event.kind === kind && step.event.node === node;
    }
  });
  return found;
}

// What a lesson's paragraphs name, as text, in order: "node 5#2",
// "flip 20 at 4.3".
function namedIn(paragraphs) {
  return paragraphs.flatMap(lessonParts).flatMap((part) => {
    if (part.node) return [`node ${part.node.key}#${part.node.nth}`];
    if (part.event) {
      const { kind, key, nth, insertion, index } = part.event;
      return [`${kind} ${key}#${nth} at ${insertion}.${index}`];
    }
    return part.figures ? ['figures'] : [];
  });
}

function checkReferences(lesson, recording, lang) {
  for (const part of lesson.text[lang].flatMap(lessonParts)) {
    const reference = part.node || part.event;
    if (!reference) continue;
    const node = nodeOfKey(recording.keys, reference.key, reference.nth);
    const written = `${lesson.id} (${lang}): ${JSON.stringify(reference)}`;
    assert.notEqual(node, -1, `${written}: no node holds that key`);
    if (part.event) {
      assert.ok(EVENT_KINDS.includes(part.event.kind));
      assert.ok(happens(recording, part.event, node), `${written}: the recording does not do that there`);
    }
  }
}

// "I", "I.J" or "I.Ja" (the first half of a double rotation): in the recording.
function checkOpens(lesson, recording) {
  const match = /^(\d+)(?:\.(\d+)(a?))?$/.exec(lesson.open);
  assert.ok(match, `${lesson.id}: opens at "${lesson.open}", not a step`);
  const insertion = recording.insertions[Number(match[1]) - 1];
  assert.ok(insertion, `${lesson.id}: opens at an insertion it does not make`);
  if (match[2] !== undefined) {
    const step = insertion.steps[Number(match[2]) - 1];
    assert.ok(step, `${lesson.id}: opens at a step its insertion does not have`);
    if (match[3]) assert.equal(step.event?.kind, 'double', `${lesson.id}: opens at a first half of no double rotation`);
  }
  for (const number of lesson.practice) {
    assert.ok(number >= 1 && number <= recording.insertions.length, `${lesson.id}: practises on insertion ${number}`);
  }
  assert.ok(lesson.view === undefined || lesson.view === '234', `${lesson.id}: view "${lesson.view}"`);
  assert.ok(lesson.figure === undefined || lesson.figure === 'updown', `${lesson.id}: figure "${lesson.figure}"`);
}

for (const pageLang of LANGUAGES) {
  test(`the lessons page in ${pageLang} names only what its recordings hold`, () => {
    const island = islandOf(pageLang);
    assert.equal(island.lang, pageLang);
    const { lessons } = island.lessons;
    for (const recordingLang of LANGUAGES) {
      const recordings = island.recordings[recordingLang];
      assert.equal(recordings.length, lessons.length, `recordings in ${recordingLang}`);
      for (const [i, lesson] of lessons.entries()) {
        const { recording } = recordings[i];
        assert.deepEqual(recording.keys, lesson.keys, `${lesson.id}: recorded other keys than its own`);
        for (const lang of LANGUAGES) checkReferences(lesson, recording, lang);
        checkOpens(lesson, recording);
      }
    }
  });
}

test('each lesson says the same in both languages: a title, as many paragraphs, the same things named', () => {
  const { lessons } = islandOf('en').lessons;
  assert.equal(lessons.length, 8);
  for (const lesson of lessons) {
    for (const lang of LANGUAGES) assert.ok(lesson.title[lang], `${lesson.id}: no title in ${lang}`);
    assert.equal(lesson.text.tr.length, lesson.text.en.length, `${lesson.id}: paragraphs`);
    lesson.text.en.forEach((paragraph, p) => {
      assert.deepEqual(namedIn([lesson.text.tr[p]]).sort(), namedIn([paragraph]).sort(),
        `${lesson.id}, paragraph ${p + 1}: the Turkish names other nodes or events than the English`);
    });
    assert.ok(namedIn(lesson.text.en).some((named) => !named.startsWith('node') && named !== 'figures'),
      `${lesson.id}: names no event, so nothing ties its words to its steps`);
  }
});
