// The lessons page that rbtree-show --lessons writes, in a real browser:
// each lesson opens the stepper at its own step (and the 2-3-4 view where it
// asks for it), names its nodes as the recording does, draws its pictures,
// its step buttons move the stepper there, in view, and the keys step on
// from it; each practice button asks the practice question of its
// insertion, and the recorded answer is taken as right, another as wrong;
// the Turkish page is Turkish and its switch keeps the step; axe-core finds
// no violation at 1200 and 400 px; no console errors, no request for
// anything but the page itself.
//
// usage: node lessons_test.mjs RBTREE_SHOW
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { axeViolations, newPage, openBrowser } from './browser.mjs';

const show = process.argv[2];
const errors = [];
let browser;
let dir;
const pages = {};   // lang -> the page's file
const islands = {}; // lang -> its island

before(async () => {
  browser = await openBrowser();
  dir = mkdtempSync(join(tmpdir(), 'rbtree-lessons-'));
  for (const lang of ['en', 'tr']) {
    const html = execFileSync(show, ['--lessons', '--lang', lang], { encoding: 'utf8' });
    pages[lang] = join(dir, `lessons-${lang}.html`);
    writeFileSync(pages[lang], html);
    islands[lang] = JSON.parse(/<script type="application\/json" id="rbtree-steps">([\s\S]*?)<\/script>/.exec(html)[1]);
  }
});

after(async () => {
  await browser?.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
  assert.deepEqual(errors, [], 'console errors');
  assert.deepEqual(requests, [], 'the page works from disk alone');
});

const requests = [];  // every request for anything but the page's own file

async function open(lang, hash = '', width = 1280) {
  const page = await newPage(browser, errors, width);
  page.on('request', (request) => {
    if (!request.url().startsWith('file://' + pages[lang])) requests.push(request.url());
  });
  await page.goto('file://' + pages[lang] + hash);
  await page.waitForSelector('body[data-ready]');
  return page;
}

// The name the recording gives `node` once all its insertions are made.
function nameOf(recording, node) {
  let name = String(recording.keys[node]);
  for (const insertion of recording.insertions) {
    for (const [named, given] of insertion.names || []) if (named === node) name = given;
  }
  return name;
}

// The flat step that "I", "I.J" or "I.Ja" names in `recording`, and
// whether its first half.
function placeOf(recording, written) {
  const [, i, j, half] = /^(\d+)(?:\.(\d+)(a?))?$/.exec(written);
  const before = recording.insertions.slice(0, Number(i) - 1).reduce((sum, made) => sum + made.steps.length, 0);
  const index = j === undefined ? recording.insertions[Number(i) - 1].steps.length : Number(j);
  return { at: before + index - 1, half: half === 'a' };
}

const state = (page) => page.evaluate(() => ({
  hash: location.hash,
  view: !document.getElementById('view234').hidden,
  title: document.getElementById('lesson-title').textContent,
  nodes: Array.from(document.querySelectorAll('#lesson-text .lesson-node'), (span) => span.textContent),
  steps: Array.from(document.querySelectorAll('#lesson-text .lesson-step'), (button) => button.dataset.step),
  at: Number(document.getElementById('slider').value),
  half: /step=[\d.]+a/.test(location.hash),
  focused: document.activeElement.id,
  pictures: Array.from(document.querySelectorAll('#lesson-figure:not([hidden]) svg[role="img"] title'), (t) => t.textContent),
}));

test('each lesson opens the stepper at its step, names nodes as its recording does, and its buttons move it', async () => {
  const { lessons } = islands.en.lessons;
  const page = await open('en');
  for (const [i, lesson] of lessons.entries()) {
    await page.click(`#lesson-list button[data-lesson="${i + 1}"]`);
    const { recording } = islands.en.recordings.en[i];
    const seen = await state(page);
    assert.match(seen.hash, new RegExp(`^#lesson=${i + 1}&step=[^&]*${lesson.view === '234' ? '&view=234' : ''}$`));
    assert.deepEqual({ at: seen.at, half: seen.half }, placeOf(recording, lesson.open), `${lesson.id}: opens`);
    assert.equal(seen.view, lesson.view === '234', lesson.id);
    assert.equal(seen.title, lesson.title.en);
    assert.equal(seen.focused, 'lesson-title', 'the keyboard follows to the lesson chosen');
    assert.equal(seen.pictures.length, lesson.figure ? 2 : 0, `${lesson.id}: its pictures, each named`);
    assert.ok(seen.pictures.every((name) => name.length > 40), `${lesson.id}: the pictures say what they show`);
    const named = lesson.text.en.join(' ').matchAll(/\{node:(-?\d+)(?:#(\d+))?\}/g);
    const expected = Array.from(named, ([, key, nth]) => {
      const holding = recording.keys.flatMap((k, node) => (k === Number(key) ? [node] : []));
      return nameOf(recording, holding[(Number(nth) || 1) - 1]);
    });
    assert.deepEqual(seen.nodes, expected, `${lesson.id}: the nodes named`);
    for (const [s, step] of seen.steps.entries()) {
      await page.evaluate((n) => document.querySelectorAll('#lesson-text .lesson-step')[n].click(), s);
      assert.equal((await state(page)).at, placeOf(recording, step).at, `${lesson.id}: step ${step}`);
      assert.ok(await page.$eval('#tree-box', (box) => box.getBoundingClientRect().top < innerHeight),
        `${lesson.id}: step ${step} brings the tree into view`);
    }
  }
  // Stepping on from where a lesson opens, with the keys.
  await page.click('#lesson-list button[data-lesson="3"]');
  await page.focus('#now');
  await page.keyboard.press('ArrowRight');
  assert.equal((await state(page)).hash, '#lesson=3&step=6.5&view=234');
  await page.close();
});

test('an address opens its lesson at its step; the next and previous buttons turn the lessons', async () => {
  const page = await open('en', '#lesson=4&step=3.2');
  let seen = await state(page);
  assert.equal(seen.title, islands.en.lessons.lessons[3].title.en);
  assert.equal(seen.hash, '#lesson=4&step=3.2');
  assert.equal(await page.$eval('#address-message', (p) => p.textContent), '');
  await page.click('#lesson-next');
  seen = await state(page);
  assert.equal(seen.title, islands.en.lessons.lessons[4].title.en);
  await page.click('#lesson-previous');
  await page.click('#lesson-previous');
  assert.equal((await state(page)).title, islands.en.lessons.lessons[2].title.en);
  await page.close();
});

test('each practice button asks about its insertion; the recorded answer is right, another wrong', async () => {
  const { lessons } = islands.en.lessons;
  for (const [i, lesson] of lessons.entries()) {
    for (const insertion of lesson.practice) {
      const steps = islands.en.recordings.en[i].recording.insertions[insertion - 1].steps;
      const event = steps.find((step) => step.event)?.event ?? { kind: 'nothing', node: null };
      for (const right of [false, true]) {
        const page = await open('en', `#lesson=${i + 1}`);
        await page.click(`#lesson-practice button[data-insertion="${insertion}"]`);
        const asked = await page.evaluate(() => [document.getElementById('question').hidden, document.activeElement.id]);
        assert.deepEqual(asked, [false, 'question'], `${lesson.id}: asks at insertion ${insertion}`);
        const kind = right ? event.kind : (event.kind === 'nothing' ? 'flip' : 'nothing');
        await page.click(`#question [data-kind="${kind}"]`);
        if (kind !== 'nothing') await page.select('#question-node', String(right ? event.node : 0));
        await page.click('#question-check');
        const feedback = await page.$eval('#question-feedback', (p) => p.textContent);
        assert.ok(feedback.startsWith(right ? '\u2713' : '\u2717'), `${lesson.id}, insertion ${insertion}: ${feedback}`);
        await page.close();
      }
    }
  }
});

test('the Turkish page speaks Turkish, and its switch turns the page and the lesson to English at the same step', async () => {
  const page = await open('tr', '#lesson=6');
  const lesson = islands.tr.lessons.lessons[5];
  const [i, j] = lesson.open.split('.').map(Number);
  const seen = () => page.evaluate(() => ({
    lang: document.documentElement.lang,
    heading: document.getElementById('lessons-heading').textContent,
    title: document.getElementById('lesson-title').textContent,
    explain: document.getElementById('explain').textContent,
    at: document.getElementById('slider').value,
    hash: location.hash,
  }));
  const before = await seen();
  assert.equal(before.lang, 'tr');
  assert.equal(before.title, lesson.title.tr);
  assert.equal(before.explain, islands.tr.recordings.tr[5].recording.insertions[i - 1].steps[j - 1].explain);
  await page.select('#language', 'en');
  const after = await seen();
  assert.equal(after.lang, 'en');
  assert.equal(after.title, lesson.title.en);
  assert.notEqual(after.heading, before.heading);
  assert.equal(after.explain, islands.tr.recordings.en[5].recording.insertions[i - 1].steps[j - 1].explain);
  assert.notEqual(after.explain, before.explain);
  assert.equal(after.at, before.at, 'the step is kept');
  assert.match(after.hash, /^#lesson=6&lang=en&step=/);
  // The address keeps the language: opened again, the page speaks it.
  const again = await open('tr', after.hash);
  assert.equal(await again.evaluate(() => document.documentElement.lang), 'en');
  await again.close();
  await page.close();
});

test('axe-core finds no violation at 1200 and 400 px, in both languages, the 2-3-4 view and a question open', async () => {
  for (const [lang, hash, width] of [['en', '', 1200], ['en', '#lesson=2', 400], ['tr', '#lesson=5', 1200],
    ['tr', '#lesson=8', 400]]) {
    const page = await open(lang, hash, width);
    assert.deepEqual(await axeViolations(page), [], `${lang} ${hash} at ${width} px`);
    await page.click('#lesson-practice button');
    assert.deepEqual(await axeViolations(page), [], `${lang} ${hash} at ${width} px, asking`);
    await page.close();
  }
});
