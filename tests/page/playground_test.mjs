// The playground page in a real browser: the library compiled to
// WebAssembly records exactly what rbtree-show records for the same keys;
// typing, Enter, Undo, Reset and random keys do what they say; bad input is
// refused with a message and changes nothing; the 2-3-4 view folds a large
// tree as the tree's drawing does and keeps the 2-3-4 nodes a step works on
// in view, and focus links both drawings; no network, no console errors.
//
// usage: node playground_test.mjs PLAYGROUND_HTML RBTREE_SHOW LIBRARY_QUERIES
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { axeViolations, newPage, openBrowser, shown, withTurkish } from './browser.mjs';
import { missingAt, workingNodes } from './working.mjs';
import { randomKeys } from '../web/fixture.mjs';

const [playground, show, queries] = process.argv.slice(2);
const errors = [];
const requests = [];
let browser;

// The recording of `keys` as the page carries it, in both languages.
function recording(keys) {
  const run = (...options) => JSON.parse(execFileSync(show, ['--format', 'json', ...options, '--', ...keys.map(String)],
    { maxBuffer: 1 << 30 }));
  return withTurkish(run(), run('--lang', 'tr'));
}

async function open(hash = '', width = undefined) {
  const page = await newPage(browser, errors, width);
  page.on('request', (request) => {
    if (!/^(file|data|about):/.test(request.url())) requests.push(request.url());
  });
  await page.goto(`file://${playground}${hash}`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  return page;
}

const pageRecording = (page) =>
  page.$eval('#rbtree-steps', (script) => JSON.parse(script.textContent));
const message = (page) => page.$eval('#input-message', (p) => ({ text: p.textContent, error: p.className === 'error' }));

async function type(page, text) {
  await page.$eval('#keys-input', (input) => { input.value = ''; });
  await page.type('#keys-input', text);
  await page.keyboard.press('Enter');
}

before(async () => {
  browser = await openBrowser();
});

after(async () => {
  await browser?.close();
  assert.deepEqual(errors, [], 'console errors');
  assert.deepEqual(requests, [], 'requests to the network');
});

test('a #keys address builds the tree the library builds for rbtree-show', async () => {
  const keys = [50, 20, 80, 10, 30, 70, 90, 25, 25, -7, 2147483647, -2147483648];
  const page = await open('#keys=' + keys.join(','));
  assert.deepEqual(await pageRecording(page), recording(keys));
  const now = await shown(page);
  assert.match(now.where, /^Insertion 12 of 12/);
  assert.ok(now.hash.startsWith('#keys=' + keys.join(',') + '&step=12'), now.hash);
  await page.close();
});

test('typed keys are inserted, shown from their first step, and kept in the address', async () => {
  const page = await open('#keys=3,2');
  await type(page, '1');
  assert.deepEqual(await pageRecording(page), recording([3, 2, 1]));
  let now = await shown(page);
  assert.ok(now.label.startsWith('Insert 1 \u00b7 step 1 of 9'), now.label);
  assert.ok(now.hash.startsWith('#keys=3,2,1&'), now.hash);
  assert.equal(await page.$eval('#keys-input', (input) => input.value), '');

  await type(page, '5, 4 +6,7');
  assert.deepEqual(await pageRecording(page), recording([3, 2, 1, 5, 4, 6, 7]));
  now = await shown(page);
  assert.ok(now.label.startsWith('Insert 5 \u00b7 step 1'), now.label);
  await page.click('#last');  // End would move the caret in the box, which has the focus
  assert.equal((await shown(page)).explain, recording([3, 2, 1, 5, 4, 6, 7]).insertions[6].steps.at(-1).explain);

  await page.click('#undo');
  assert.deepEqual(await pageRecording(page), recording([3, 2, 1, 5, 4, 6]));
  assert.ok((await shown(page)).hash.startsWith('#keys=3,2,1,5,4,6&step=6'));

  await type(page, '9');  // shows the first step of an insertion, where practice mode asks
  await page.click('#reset');
  assert.deepEqual(await pageRecording(page), { keys: [], insertions: [] });
  assert.equal((await shown(page)).hash, '');
  // Practice mode over the empty tree has nothing to ask of the tree reset.
  await page.click('#practice-on');
  assert.equal(await page.$eval('#question', (question) => question.hidden), true);
  await page.click('#practice-on');

  await page.click('#random-keys');
  const random = await pageRecording(page);
  assert.equal(random.keys.length, 10);
  assert.deepEqual(random, recording(random.keys));
  await page.close();
});

test('bad input is named in a message and nothing is inserted', async () => {
  const page = await open('#keys=3,2');
  const before = await pageRecording(page);
  const long = '9'.repeat(60) + 'x';
  const cases = [
    ['12 abc 3', '\u201cabc\u201d is not a whole number'],
    ['1.5', '\u201c1.5\u201d is not a whole number'],
    ['0x10', '\u201c0x10\u201d is not a whole number'],
    ['2147483648', '\u201c2147483648\u201d is out of range'],
    ['-2147483649', '\u201c-2147483649\u201d is out of range'],
    [long, `\u201c${long.slice(0, 40)}\u2026\u201d is not a whole number`],
    ['<b>7</b>', '\u201c<b>7</b>\u201d is not a whole number'],
    ['   ', 'Type one or more keys'],
  ];
  for (const [input, says] of cases) {
    await type(page, input);
    const said = await message(page);
    assert.ok(said.error && said.text.startsWith(says), `${input}: ${said.text}`);
    assert.deepEqual(await pageRecording(page), before, input);
  }
  assert.equal(await page.$$eval('#input-message b', (bold) => bold.length), 0, 'input is shown as text');

  const tooMany = Array.from({ length: 10001 }, (_, i) => i).join(' ');
  await page.$eval('#keys-input', (input, text) => { input.value = text; }, tooMany);
  await page.keyboard.press('Enter');
  const said = await message(page);
  assert.ok(said.error && /at most 10,000/.test(said.text), said.text);
  assert.deepEqual(await pageRecording(page), before);
  await page.close();
});

test('an address whose keys cannot be inserted says so, is left in place, and the playground still works', async () => {
  const cannot = 'The address holds keys that cannot be inserted: ';
  const cases = [
    ['#keys=3,x', cannot + '\u201cx\u201d is not a whole number: keys are integers such as 27 or -3.'],
    ['#keys=%', cannot + '\u201c%\u201d is not valid percent-encoded text.'],
    ['#keys=%E0%A4%A&step=2', cannot + '\u201c%E0%A4%A\u201d is not valid percent-encoded text.'],
  ];
  for (const [hash, says] of cases) {
    const page = await open(hash);
    assert.deepEqual(await message(page), { text: says, error: true }, hash);
    assert.equal(await page.evaluate(() => location.hash), hash, 'the address is left as it was');
    await type(page, '4 5');
    assert.deepEqual(await pageRecording(page), recording([4, 5]), hash);
    await page.close();
  }
});

test('an address the playground cannot take as written opens what it can and says what it left out', async () => {
  const cases = [
    ['#keys=1,,2', [1, 2], /^Insertion 2 of 2 /, 'The address holds 1 empty key between commas; it is left out.'],
    ['#keys=,5&step=abc', [5], /^Insertion 1 of 1 \u00b7 step 1 of/,
      'The address holds 1 empty key between commas; it is left out. ' +
      'The address\u2019s \u201cstep=abc\u201d names no step; the first step is shown.'],
    ['#keys=3,2,1&step=2.0', [3, 2, 1], /^Insertion 2 of 3 \u00b7 step 4 of/,
      'The address\u2019s \u201cstep=2.0\u201d names no step: insertion 2 has 7 steps; its first is shown.'],
    ['#keys=3,2,1&step=-1', [3, 2, 1], /^Insertion 1 of 3 \u00b7 step 3 of/,
      'The address\u2019s \u201cstep=-1\u201d names no insertion; insertion 1, the first, is shown.'],
    ['#keys=3,2,1&keys=4', [3, 2, 1], /^Insertion 3 of 3 /,
      'The address gives \u201ckeys=\u201d 2 times; the first is used.'],
    ['#keys=3,2,1&step=2.3a', [3, 2, 1], /^Insertion 2 of 3 \u00b7 step 6 of/,
      'The address\u2019s \u201cstep=2.3a\u201d names the first half of a step that is no double rotation; ' +
      'the whole step is shown.'],
  ];
  for (const [hash, keys, where, says] of cases) {
    const page = await open(hash);
    assert.deepEqual((await pageRecording(page)).keys, keys, hash);
    assert.match((await shown(page)).where, where, hash);
    assert.deepEqual(await page.$eval('#address-message', (p) => [p.getAttribute('role'), p.textContent]),
      ['status', says], hash);
    assert.deepEqual(await message(page),
      { text: `The tree from the address: ${keys.length} key${keys.length === 1 ? '' : 's'}.`, error: false }, hash);
    await page.close();
  }
});

// Past 1,000 keys the playground inserts quietly and records an insertion
// when it is shown: each one recorded, wherever the learner went, is
// exactly what rbtree-show records for it, and the island says it holds
// only those.
test('10,000 keys pasted at once: inserted in slices with a busy sign; each insertion shown is recorded as rbtree-show records it', async () => {
  const page = await open();
  const keys = Array.from({ length: 10000 }, (_, i) => ((i * 7919) % 20011) - 10000);
  keys[5000] = keys[4000];  // an equal key, named apart
  await page.$eval('#keys-input', (input, text) => { input.value = text; }, keys.join(' '));
  await page.keyboard.press('Enter');
  // Slice by slice, with a busy sign, the page answering between slices.
  const during = await page.evaluate(() => [document.getElementById('input-message').textContent,
    document.getElementById('insert-form').getAttribute('aria-busy'), document.getElementById('keys-input').disabled]);
  assert.deepEqual([/^Inserting 10,000 keys: [\d,]+ done/.test(during[0]), during[1], during[2]], [true, 'true', true],
    during[0]);
  await page.waitForFunction(() => document.getElementById('insert-form').getAttribute('aria-busy') === 'false');
  const said = await message(page);
  assert.ok(said.text.startsWith('Inserted 10000 keys.'), said.text);
  const moves = [['#last'], ['#prev-insertion'], ['#prev-insertion'], ['#prev-step'], ['#first'],
    ['#step=5001.3'], ['#next-step'], ['#step=4001'], ['#next-insertion']];
  for (const [move] of moves) {
    if (move.startsWith('#step')) {
      await page.evaluate((step) => { location.hash = location.hash.replace(/step=[\d.]+/, step.slice(1)); }, move);
    } else {
      await page.click(move);
    }
  }
  await page.waitForFunction(() => /^Insertion 4002 of/.test(document.getElementById('where').textContent));
  const inPage = await pageRecording(page);
  assert.deepEqual(inPage.keys, keys);
  assert.equal(inPage.complete, false);
  const expected = recording(keys);
  const shownNodes = inPage.insertions.map((insertion) => insertion.node);
  for (const node of [0, 9999, 9998, 9997, 5000, 4000, 4001]) assert.ok(shownNodes.includes(node), `insertion ${node + 1}`);
  for (const insertion of inPage.insertions) {
    assert.deepEqual(insertion, expected.insertions[insertion.node], `insertion ${insertion.node + 1}`);
  }
  await page.close();
});

// Each query's marked node and each listing, for a random tree with equal
// keys, against the library run natively on the same keys
// (rbtree-library-queries): probes in the tree, between its keys and
// beyond both ends.
test('the queries mark the node the library returns and show its listings as written', async () => {
  let seed = 11;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) % 60) - 30;
  const keys = Array.from({ length: 40 }, random);
  const probes = [...new Set([-99, 99, ...keys.slice(0, 8), ...Array.from({ length: 8 }, random)])];
  const native = JSON.parse(execFileSync(queries, [...keys.map(String), '--', ...probes.map(String)]));
  const page = await open('#keys=' + keys.join(','));
  const ask = async (query, key) => {
    if (key !== undefined) await page.$eval('#query-key', (input, text) => { input.value = text; }, String(key));
    await page.click(`#query-form button[data-query="${query}"]`);
    return page.evaluate(() => ({
      node: Number(document.querySelector('#marks g.found')?.dataset.node ?? -1),
      text: document.getElementById('query-result').textContent,
      listing: document.querySelector('#query-result code.listing')?.textContent,
    }));
  };
  for (const [query, expected] of [['minimum', native.minimum], ['maximum', native.maximum]]) {
    assert.equal((await ask(query)).node, expected, query);
  }
  for (const query of ['search', 'successor', 'predecessor']) {
    for (const [i, key] of probes.entries()) {
      const got = await ask(query, key);
      assert.equal(got.node, native[query][i], `${query}(${key}): ${got.text}`);
      if (got.node === -1) assert.match(got.text, /returns nullptr/);
      const missed = query === 'search' && keys[got.node] !== key;
      assert.equal(/No node holds/.test(got.text), missed, got.text);
    }
  }
  for (const [i, query] of ['preorder', 'inorder', 'postorder'].entries()) {
    assert.equal((await ask(query)).listing, native.listings[i], query);
  }
  assert.equal((await shown(page)).slider, (await pageRecording(page)).insertions.flatMap((x) => x.steps).length - 1,
    'the queries ask the tree after every insertion');
  await page.close();
});

// Search's path: the nodes it examined, numbered on the tree in order, are
// the walk the library's own tree implies (from the root, a step to the
// child on the key's side until the key or an empty link), ending at the
// node the library returns; the answer in the drawing's view, with as much
// of its path above it as fits, on a 1,000-key tree drawn folded.
test('a search shows the nodes the library\'s Search examined and its answer in view', async () => {
  let seed = 7;
  const random = () => Math.floor((seed = (seed * 1103515245 + 12345) % 2147483648) / 65536) % 4000;
  const keys = Array.from({ length: 1000 }, random);
  const probes = [keys[0], keys[999], keys[500], -1, 5000, 1999];
  const native = JSON.parse(execFileSync(queries, [...keys.map(String), '--', ...probes.map(String)]));
  const walk = (key) => {
    const path = [];
    for (let at = native.root; at !== -1;) {
      path.push(at);
      if (key === keys[at]) break;
      at = (key < keys[at] ? native.left : native.right)[at];
    }
    return path;
  };
  for (const width of [1200, 400]) {
    const page = await open('#keys=' + keys.join(','), width);
    await page.$eval('#queries', (details) => { details.open = true; });  // closed at first on a narrow screen
    for (const [i, key] of probes.entries()) {
      await page.$eval('#query-key', (input, text) => { input.value = text; }, String(key));
      await page.click('#query-form button[data-query="search"]');
      await page.waitForSelector('#tree[aria-busy="false"]');
      const got = await page.evaluate(() => {
        // In the drawing, and the drawing's part of the window.
        const svg = document.getElementById('tree').getBoundingClientRect();
        const tree = { left: Math.max(svg.left, 0), top: Math.max(svg.top, 0),
          right: Math.min(svg.right, window.innerWidth), bottom: Math.min(svg.bottom, window.innerHeight) };
        const inView = (element) => {
          const box = element.getBoundingClientRect();
          return box.left >= tree.left && box.right <= tree.right && box.top >= tree.top && box.bottom <= tree.bottom;
        };
        const found = document.querySelector('#marks g.found');
        const examined = Array.from(document.querySelectorAll('#marks g.examined'));
        return {
          node: Number(found.dataset.node),
          path: examined.map((mark) => Number(mark.dataset.node)),
          numbers: examined.map((mark) => mark.textContent),
          answerInView: inView(found),
          pathInView: examined.map(inView),
          text: document.getElementById('query-result').textContent,
        };
      });
      const where = `Search(${key}) at ${width} px`;
      assert.equal(got.node, native.search[i], where);
      assert.deepEqual(got.path, walk(key), where);
      assert.equal(got.path.at(-1), got.node, `${where}: the answer examined last`);
      assert.deepEqual(got.numbers, got.path.map((_, at) => String(at + 1)), where);
      // The answer in view, and of its path as much as fits, up from the answer.
      assert.ok(got.answerInView, `${where}: the answer in view`);
      const shownFrom = got.pathInView.indexOf(true);
      assert.ok(shownFrom >= 0 && got.pathInView.slice(shownFrom).every(Boolean), `${where}: ${got.pathInView}`);
      assert.ok(got.pathInView.length - shownFrom >= Math.min(3, got.path.length), `${where}: ${got.pathInView}`);
      assert.match(got.text, new RegExp(`examined ${got.path.length} nodes`), where);
    }
    await page.close();
  }
});

test('after Insert, ← and → step through the new insertion from the emptied box', async () => {
  const page = await open('#keys=3,2');
  await type(page, '1');
  const start = (await shown(page)).slider;
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowLeft');
  assert.equal((await shown(page)).slider, start + 1);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'keys-input');
  await page.keyboard.type('45');
  await page.keyboard.press('ArrowLeft');  // moves the caret in the typed text
  assert.equal((await shown(page)).slider, start + 1);
  await page.close();
});

// axe-core finds nothing to fault in the empty playground and in the middle
// of a recording, at both widths.
test('the 2-3-4 view of 500 keys: the 2-3-4 nodes a step works on in view, one tab stop each, focus linked', async () => {
  const keys = randomKeys(500, 1000000, 3);
  const samples = workingNodes(recording(keys), 6);
  for (const width of [1200, 400]) {
    const page = await open(`#keys=${keys.join(',')}&view=234`, width);
    const results = await missingAt(page, samples, true);
    assert.deepEqual(results.filter((result) => result.missing.length > 0), [], `${width} px`);
    const linked = await page.evaluate(() => {
      const stops = ['#nodes', '#tree234'].map((drawing) => document.querySelectorAll(`${drawing} [tabindex="0"]`).length);
      const node = document.querySelector('#nodes g.node[tabindex="0"]');
      node.focus();
      const lit = document.querySelector('#tree234 g.linked');
      return { stops, node: node.dataset.node, lit: lit && lit.dataset.nodes.split(' ') };
    });
    assert.deepEqual(linked.stops, [1, 1], `${width} px: one tab stop in each drawing`);
    assert.ok(linked.lit && linked.lit.includes(linked.node), `${width} px: focusing a tree node lights its 2-3-4 node`);
    await page.close();
  }
});

test('no accessibility violations at 1200 and 400 px', async () => {
  for (const width of [1200, 400]) {
    for (const [state, hash] of [['start', ''], ['middle', '#keys=50,20,80,10,30,70,90,25&step=8.7'],
      ['2-3-4 view', '#keys=50,20,80,10,30,70,90,25&step=8.7&view=234']]) {
      const page = await open(hash, width);
      assert.deepEqual(await axeViolations(page), [], `${state} at ${width} px`);
      await page.close();
    }
  }
});
