// The pages in Turkish, in a real browser: a page made with --lang tr opens
// in Turkish and shows at every step the words --lang tr gives; the
// language switch and "&lang=" in the address keep the step shown, and the
// document's language follows; no accessibility violations in Turkish.
//
// usage: node language_test.mjs RBTREE_SHOW
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { axeViolations, newPage, openBrowser, shown } from './browser.mjs';

const show = process.argv[2];
const errors = [];
let browser;
let dir;

// 24 keys from 1 to 12: many repeats, so nodes are named apart ("5 (2.)").
let seed = 30;
const KEYS = Array.from({ length: 24 }, () => 1 + ((seed = (seed * 1103515245 + 12345) % 2147483648) % 12));

const run = (format, keys, ...options) =>
  execFileSync(show, ['--format', format, ...options, '--', ...keys.map(String)], { maxBuffer: 1 << 30 });

function makePage(keys, name, ...options) {
  const file = join(dir, name);
  writeFileSync(file, run('html', keys, ...options));
  return file;
}

async function open(file, hash = '', width = undefined) {
  const page = await newPage(browser, errors, width);
  await page.goto(`file://${file}${hash}`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  return page;
}

const language = (page) => page.evaluate(() => [document.documentElement.lang, document.getElementById('language').value]);

before(async () => {
  browser = await openBrowser();
  dir = mkdtempSync(join(tmpdir(), 'rbtree-language-'));
});

after(async () => {
  await browser?.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
  assert.deepEqual(errors, [], 'console errors');
});

test('a page made with --lang tr shows every step in the words of --lang tr', async () => {
  const turkish = JSON.parse(run('json', KEYS, '--lang', 'tr'));
  const page = await open(makePage(KEYS, 'tr.html', '--lang', 'tr'));
  assert.deepEqual(await language(page), ['tr', 'tr']);
  let halves = 0;
  let named = 0;
  const steps = turkish.insertions.flatMap((insertion, i) => insertion.steps.map((step, j) => ({ i, j, step })));
  for (const { i, j, step } of steps) {
    const where = `insertion ${i + 1}, line ${j + 1}`;
    if (step.event?.kind === 'double') {
      const half = await shown(page);
      assert.deepEqual([half.title, half.explain], [step.event.firstTitle, step.event.firstExplain], where);
      await page.keyboard.press('ArrowRight');
      halves += 1;
    }
    const now = await shown(page);
    assert.deepEqual([now.title, now.explain, now.why], [step.title, step.explain, step.why || ''], where);
    assert.equal(now.nowTitle, step.title, where);
    if (/\(\d+\.\)/.test(now.explain)) named += 1;
    await page.keyboard.press('ArrowRight');
  }
  assert.ok(halves > 0 && named > 0, `double rotations ${halves}, steps naming equal keys apart ${named}`);
  await page.close();
});

test('the switch and the address change the language and keep the step', async () => {
  const keys = [22, 7, 10, 5, 5, 30, 1];
  const [english, turkish] = [[], ['--lang', 'tr']].map((options) => JSON.parse(run('json', keys, ...options)));
  const file = makePage(keys, 'en.html');
  const page = await open(file, '#step=4.3');
  assert.deepEqual(await language(page), ['en', 'en']);
  const sayTurkish = async () => {
    await page.select('#language', 'tr');
    return shown(page);
  };
  let now = await sayTurkish();
  assert.deepEqual([now.hash, now.title], ['#step=4.3&lang=tr', turkish.insertions[3].steps[2].title]);
  assert.deepEqual(await language(page), ['tr', 'tr']);
  assert.equal(await page.$eval('#first', (b) => b.getAttribute('aria-label')), '\u0130lk ad\u0131m');
  await page.keyboard.press('ArrowRight');
  now = await shown(page);
  assert.deepEqual([now.hash, now.title], ['#step=4.4&lang=tr', turkish.insertions[3].steps[3].title]);
  await page.select('#language', 'en');
  now = await shown(page);
  assert.deepEqual([now.hash, now.title], ['#step=4.4', english.insertions[3].steps[3].title]);
  assert.deepEqual(await language(page), ['en', 'en']);
  // A double rotation's first half stays a first half.
  const count = english.insertions[2].steps.length;
  await page.goto(`file://${file}#step=3.${count}a`);
  now = await sayTurkish();
  assert.deepEqual([now.hash, now.title], [`#step=3.${count}a&lang=tr`, turkish.insertions[2].steps[count - 1].event.firstTitle]);
  assert.match(now.where, /, ilk yar\u0131$/);
  await page.close();
  // An address opens a page in the language it names, whichever the page was made in.
  const cases = [[file, '#step=2&lang=tr', 'tr', ''], [makePage(keys, 'tr.html', '--lang', 'tr'), '#step=2&lang=en', 'en', ''],
    [file, '#step=2&lang=de', 'en', 'The address\u2019s \u201clang=de\u201d names no language of the page (en, tr); it is left out.']];
  for (const [made, hash, lang, message] of cases) {
    const opened = await open(made, hash);
    assert.deepEqual(await language(opened), [lang, lang], hash);
    const title = (lang === 'tr' ? turkish : english).insertions[1].steps.at(-1).title;
    assert.equal((await shown(opened)).title, title, hash);
    assert.equal(await opened.$eval('#address-message', (p) => p.textContent), message, hash);
    await opened.close();
  }
});

test('no accessibility violations in Turkish at 1200 and 400 px', async () => {
  const file = makePage(KEYS, 'tr.html', '--lang', 'tr');
  for (const width of [1200, 400]) {
    const page = await open(file, '#step=8.5&view=234', width);
    await page.$eval('#legend', (legend) => { legend.open = true; });
    assert.deepEqual(await axeViolations(page), [], `a step, the 2-3-4 view and the legend at ${width} px`);
    await page.click('#practice-on');
    await page.keyboard.press('Home');
    await page.waitForFunction(() => !document.getElementById('question').hidden);
    assert.deepEqual(await axeViolations(page), [], `practice at ${width} px`);
    await page.close();
  }
});
