// The 2-3-4 view of the stepper page made by rbtree-show, in a real
// browser: at every step of random recordings with repeated keys, and at
// sampled steps of a 1,000-key one, both halves of double rotations among
// them, the 2-3-4 nodes drawn are the grouping of the tree at that step
// (replayed here from rbtree-show's JSON, grouped here by the rule: a red
// node joins its nearest black ancestor's 2-3-4 node), each of one to three
// keys; a flip's step says split, a rotation keeps every 2-3-4 node's keys;
// the address and the button open the view, and stepping keeps it open; it
// stands beside the tree at 1200 px and under it at 400 px; hovering links
// both views, and so does focusing, with one node of each drawing in the
// Tab order and the arrows moving between nodes; in 1,000 and 10,000 keys the 2-3-4 nodes a step works on are
// in the view's box at a readable size, the rest folded as the tree's
// drawing folds; axe-core finds no violation with the view open; no console
// errors.
//
// usage: node tree234_test.mjs RBTREE_SHOW
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { axeViolations, newPage, openBrowser } from './browser.mjs';
import { makeRecording, missingAt, workingNodes } from './working.mjs';
import { randomKeys } from '../web/fixture.mjs';

const show = process.argv[2];
const errors = [];
let browser;
let dir;

function run(format, keys) {
  return execFileSync(show, ['--format', format, '--', ...keys.map(String)], { maxBuffer: 1 << 30 });
}

function makePage(keys, name) {
  const file = join(dir, name);
  writeFileSync(file, run('html', keys));
  return file;
}

// Deterministic keys in [1, range], so that keys repeat.
function keysFrom(seed, count, range) {
  let state = seed;
  return Array.from({ length: count }, () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return 1 + ((state >> 16) % range);
  });
}

// Every moment the page shows, in order, with the tree at it: each step,
// a double rotation's first half before its step. The tree is replayed
// from the recording's changes.
function* moments(data) {
  const n = data.keys.length;
  const tree = { root: null, color: new Array(n).fill(0), left: new Array(n).fill(null), right: new Array(n).fill(null) };
  const apply = (target, changes) => {
    for (const { node, color, left, right } of changes) {
      target.color[node] = color;
      target.left[node] = left;
      target.right[node] = right;
    }
  };
  for (const [i, insertion] of data.insertions.entries()) {
    for (const [j, step] of insertion.steps.entries()) {
      if (step.event?.kind === 'double') {
        const half = { root: tree.root, color: [...tree.color], left: [...tree.left], right: [...tree.right] };
        apply(half, step.event.first);
        yield { i, j, step, half: true, tree: half };
      }
      apply(tree, step.changes);
      if ('root' in step) tree.root = step.root;
      yield { i, j, step, half: false, tree };
    }
  }
}

// The 2-3-4 nodes of `tree` as "I J K" strings, sorted: each node joins
// the group of its nearest black ancestor, or heads one when it is black,
// the root, or the grandparent `head` of a first half (colored red for
// its rotation).
function groups(tree, head) {
  const parent = new Map();
  const order = [];
  const visit = (node, above) => {
    if (node === null) return;
    parent.set(node, above);
    visit(tree.left[node], node);
    order.push(node);
    visit(tree.right[node], node);
  };
  visit(tree.root, null);
  const byHead = new Map();
  for (const node of order) {
    let top = node;
    while (tree.color[top] === 1 && parent.get(top) !== null && top !== head) top = parent.get(top);
    if (!byHead.has(top)) byHead.set(top, []);
    byHead.get(top).push(node);
  }
  return [...byHead.values()].map((nodes) => nodes.join(' ')).sort();
}

// What the view shows now.
function drawnNow() {
  return {
    groups: Array.from(document.querySelectorAll('#tree234 g[data-nodes]'), (g) => g.dataset.nodes).sort(),
    marked: document.querySelector('#tree234 g.marked')?.dataset.nodes ?? null,
    said: document.getElementById('tree234-said').textContent,
    where: document.getElementById('where').textContent,
    hash: location.hash,
  };
}

const drawn = (page) => page.evaluate(drawnNow);

// What the view shows at this moment and at each of the next `count`,
// stepping with the arrow key: one call into the page for all of them.
const drawnOnwards = (page, count) => page.evaluate((source, count) => {
  const read = new Function(`return (${source})();`);
  const seen = [read()];
  for (let k = 0; k < count; ++k) {
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));
    seen.push(read());
  }
  return seen;
}, drawnNow.toString(), count);

before(async () => {
  browser = await openBrowser();
  dir = mkdtempSync(join(tmpdir(), 'rbtree-234-'));
});

after(async () => {
  await browser?.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
  assert.deepEqual(errors, [], 'console errors');
});

test('at every step of random recordings with repeats the 2-3-4 nodes are the tree\u2019s grouping', async () => {
  // Wide enough for the tree's drawing, and so this view, to show every node.
  const page = await newPage(browser, errors, 3000);
  let flips = 0;
  let doubles = 0;
  for (const seed of [1, 2, 3]) {
    const keys = keysFrom(seed, 24, 12);
    const data = JSON.parse(run('json', keys));
    await page.goto('file://' + makePage(keys, `random-${seed}.html`) + '#step=1.1&view=234');
    await page.waitForSelector('body[data-ready]');
    const expected = Array.from(moments(data), ({ i, j, step, half, tree }) =>
      ({ i, j, step, half, root: tree.root, groups: groups(tree, half ? step.event.node : null) }));
    const seen = await drawnOnwards(page, expected.length - 1);
    let before = null;
    for (const [k, { i, j, step, half, root }] of expected.entries()) {
      const where = `keys ${keys}: insertion ${i + 1}, step ${j + 1}${half ? ', first half' : ''}`;
      const now = seen[k];
      assert.equal(now.where.endsWith(', first half'), half, where);
      assert.ok(now.hash.endsWith('&view=234'), `${where}: the view stays open (${now.hash})`);
      assert.deepEqual(now.groups, expected[k].groups, where);
      for (const group of now.groups) {
        const count = group.split(' ').length;
        assert.ok(count >= 1 && count <= 3, `${where}: ${group}`);
      }
      const kind = step.event?.kind;
      if (kind === 'flip' && !half) {
        flips += 1;
        assert.match(now.said, root === step.event.node ? /^The root splits: the tree grows one level\./ : /^Split: the middle key /, where);
        assert.ok(now.marked.split(' ').includes(String(step.event.node)), `${where}: the split key's node is marked`);
      }
      if (kind === 'single' || kind === 'double') {
        if (kind === 'double') doubles += half ? 1 : 0;
        assert.match(now.said, half ? /^First half of the double rotation: same keys \(.*\), redrawn\./
          : /^Same keys \(.*\), redrawn\./, where);
        assert.deepEqual(now.groups, before, `${where}: a rotation keeps every 2-3-4 node's keys`);
      }
      before = now.groups;
    }
  }
  assert.ok(flips > 0 && doubles > 0, `flips ${flips}, double rotations ${doubles}`);
  await page.close();
});

test('a 1,000-key recording, sampled: the 2-3-4 nodes drawn are groups of the tree, those of the cursors not stale among them', async () => {
  const keys = keysFrom(7, 1000, 400);
  const data = JSON.parse(run('json', keys));
  const page = await newPage(browser, errors);
  await page.goto('file://' + makePage(keys, 'large.html') + '#step=1&view=234');
  await page.waitForSelector('body[data-ready]');
  let sampled = 0;
  let halves = 0;
  let count = 0;
  for (const { i, j, step, half, tree } of moments(data)) {
    count += 1;
    const wanted = half || count % 997 === 0 || (step.event && i > 900 && count % 5 === 0);
    if (!wanted || (half && halves >= 3)) continue;
    const address = `#step=${i + 1}.${j + 1}&view=234`;
    await page.evaluate((hash) => { location.hash = hash; }, address);
    await page.waitForFunction((text) => document.getElementById('slider').getAttribute('aria-valuetext').startsWith(text),
      {}, `insertion ${i + 1}, step ${j + 1} of`);
    if (half) {
      await page.keyboard.press('ArrowLeft');
      halves += 1;
    }
    const now = await drawn(page);
    const where = `insertion ${i + 1}, step ${j + 1}${half ? ', first half' : ''}`;
    assert.equal(now.where.endsWith(', first half'), half, where);
    const expected = new Set(groups(tree, half ? step.event.node : null));
    for (const group of now.groups) assert.ok(expected.has(group), `${where}: ${group} is a 2-3-4 node of the tree`);
    assert.ok(now.groups.length < 30, `${where}: ${now.groups.length} drawn; the rest is folded`);
    const cursors = half ? step.event.firstCursors : step.cursors;
    const stale = (half ? step.event.firstStale : step.stale) || [];
    for (const name of ['current', 'parent', 'grand', 'great']) {
      const node = cursors[name];
      if (node === null || stale.includes(name)) continue;
      assert.ok(now.groups.some((group) => group.split(' ').includes(String(node))), `${where}: ${name}'s 2-3-4 node is drawn`);
    }
    sampled += 1;
  }
  assert.ok(sampled > 10 && halves > 0, `${sampled} steps sampled, ${halves} first halves`);
  await page.close();
});

test('in 1,000 and 10,000 keys the 2-3-4 nodes a step works on are in view at 24 px or more, the rest folded', async () => {
  for (const count of [1000, 10000]) {
    const { file, json } = makeRecording(show, randomKeys(count, 1000000, 7), dir, `work-${count}.html`);
    const samples = workingNodes(json, 10);
    for (const width of [1200, 400]) {
      const page = await newPage(browser, errors, width);
      await page.goto('file://' + file + '#view=234');
      await page.waitForSelector('body[data-ready]');
      const results = await missingAt(page, samples, true);
      const where = `${count} keys at ${width} px`;
      assert.deepEqual(results.filter((result) => result.missing.length > 0), [], where);
      const folded = await page.evaluate(() => [document.querySelectorAll('#tree234 g[data-nodes]').length,
        Array.from(document.querySelectorAll('#tree234 .fold, #tree234 .above text'),
          (element) => element.getAttribute('aria-label') || element.textContent),
        Array.from(document.querySelectorAll('#tree234 rect.key'), (rect) => [rect.nextSibling.textContent,
          rect.nextSibling.getBBox().width, rect.getBBox().width]).filter(([, text, cell]) => text > cell)]);
      assert.deepEqual(folded[2], [], `${where}: every key fits its cell`);
      assert.ok(folded[0] < 30, `${where}: ${folded[0]} 2-3-4 nodes drawn`);
      assert.ok(folded[1].some((text) => /^[\d,]+ keys? folded$/.test(text)) && folded[1].some((text) => /^[\d,]+ 2-3-4 nodes? above$/.test(text)),
        `${where}: ${folded[1]}`);
      await page.close();
    }
  }
});

test('the button and the address open the view; it stands beside the tree, or under it at 400 px', async () => {
  const keys = [50, 20, 80, 10, 30, 70, 90, 25, 2, 1, 3, 4];
  const file = makePage(keys, 'fixed.html');
  for (const width of [1200, 400]) {
    const page = await newPage(browser, errors, width);
    await page.goto('file://' + file + '#step=4.2');
    await page.waitForSelector('body[data-ready]');
    const closed = await page.evaluate(() => [document.getElementById('view234').hidden,
      document.getElementById('show-234').getAttribute('aria-pressed')]);
    assert.deepEqual(closed, [true, 'false'], `${width} px: closed without view=234`);
    await page.click('#show-234');
    const opened = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      return { pressed: document.getElementById('show-234').getAttribute('aria-pressed'), hash: location.hash,
        tree: box('tree').toJSON(), view: box('view234').toJSON(), now: box('now').toJSON(), scroll: document.documentElement.scrollWidth,
        figures: document.getElementById('figures').textContent };
    });
    assert.equal(opened.pressed, 'true');
    assert.equal(opened.hash, '#step=4.2&view=234');
    assert.match(opened.figures, /^n = 3 \u00b7 height 2 \u00b7 black height 1 \u00b7 height bound 2\u00b7log2\(n\+1\) = 4\.00$/);
    if (width === 1200) {
      assert.ok(opened.view.left >= opened.tree.right - 1, `beside: ${JSON.stringify(opened)}`);
      assert.ok(opened.view.top < opened.tree.bottom, 'beside, not under');
      assert.ok(opened.view.right <= opened.now.left + 1, `the step's words stay on the right: ${JSON.stringify(opened)}`);
    } else {
      assert.ok(opened.view.top >= opened.tree.bottom - 1, `under: ${JSON.stringify(opened)}`);
      assert.ok(opened.scroll <= width, `fits ${width} px: ${opened.scroll}`);
    }
    assert.deepEqual(await axeViolations(page), [], `axe-core with the view open at ${width} px`);
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => location.hash), '#step=4.3&view=234', 'stepping keeps the view');
    // Hovering a 2-3-4 node lights its nodes in the tree; a tree node lights its 2-3-4 node.
    const over = (selector) => page.evaluate((selector) => {
      for (const element of document.querySelectorAll('.linked')) {
        element.dispatchEvent(new MouseEvent('mouseout', { bubbles: true }));
      }
      document.querySelector(selector).dispatchEvent(new MouseEvent('mouseover', { bubbles: true }));
    }, selector);
    await over('#tree234 g[data-nodes] text');
    const lit = await page.evaluate(() => [document.querySelector('#tree234 g[data-nodes]').dataset.nodes,
      Array.from(document.querySelectorAll('#nodes g.node.linked'), (g) => g.dataset.node).sort().join(' ')]);
    assert.equal(lit[1], lit[0].split(' ').sort().join(' '));
    await over('#nodes g.node[data-node="2"] rect');
    const back = await page.evaluate(() => Array.from(document.querySelectorAll('#tree234 g.linked'), (g) => g.dataset.nodes));
    assert.equal(back.length, 1);
    assert.ok(back[0].split(' ').includes('2'));
    await page.click('#show-234');
    assert.deepEqual(await page.evaluate(() => [location.hash, document.getElementById('view234').hidden]),
      ['#step=4.3', true]);
    await page.close();
  }
});

test('one node of each drawing is in the Tab order, the arrows move the focus, focus links the views, both named', async () => {
  const keys = [50, 20, 80, 10, 30, 70, 90, 25, 2, 1, 3, 4];
  const file = makePage(keys, 'focus.html');
  let tree = null;
  for (const moment of moments(JSON.parse(run('json', keys)))) tree = moment.tree;
  const parentOf = (node) => tree.left.findIndex((left, at) => left === node || tree.right[at] === node);
  const focused = (page) => page.evaluate(() => {
    const element = document.activeElement;
    return { node: element.dataset.node ?? null, nodes: element.dataset.nodes ?? null, name: element.getAttribute('aria-label'),
      linked: Array.from(document.querySelectorAll('.linked'), (g) => g.dataset.node ?? g.dataset.nodes), hash: location.hash };
  });
  for (const width of [1200, 400]) {
    const page = await newPage(browser, errors, width);
    await page.goto('file://' + file + '#step=12&view=234');
    await page.waitForSelector('body[data-ready]');
    const stops = await page.evaluate(() => ['#nodes', '#tree234'].map((drawing) =>
      document.querySelectorAll(`${drawing} [tabindex="0"]`).length));
    assert.deepEqual(stops, [1, 1], `${width} px: one tab stop in each drawing`);
    // Tab from the button before the drawing enters it at one node and leaves it with the next press.
    const lastButton = () => page.evaluate(() => Array.from(document.querySelectorAll('#camera button'))
      .filter((button) => !button.hidden).pop().focus());
    await lastButton();
    await page.keyboard.press('Tab');
    const entered = await focused(page);
    assert.ok(entered.node !== null, `${width} px: Tab reaches a tree node`);
    assert.match(entered.name, /^\d+, (red|black) node(; [a-z, ]+ here)?$/);
    const exposed = await page.accessibility.snapshot({ root: await page.$('#nodes g.node[tabindex="0"]') });
    assert.equal(exposed?.name, entered.name, 'the name reaches the accessibility tree');
    assert.ok(entered.linked.some((nodes) => nodes && nodes.split(' ').includes(entered.node)), 'its 2-3-4 node is lit');
    await page.keyboard.press('Tab');
    assert.equal((await focused(page)).node, null, 'the next Tab leaves the tree');
    await lastButton();
    await page.keyboard.press('Tab');
    // The arrows: up to the parent, across the level, down to a child; no step is taken.
    const node = Number(entered.node);
    const drawn = await page.evaluate(() => Array.from(document.querySelectorAll('#nodes g.node'), (g) => Number(g.dataset.node)));
    const above = parentOf(node);
    const firstChild = [tree.left[above], tree.right[above]].find((child) => drawn.includes(child));
    const walk = [['ArrowUp', above], ['ArrowDown', firstChild]];
    for (const [key, expected] of walk) {
      await page.keyboard.press(key);
      const now = await focused(page);
      assert.equal(now.node, String(expected), `${width} px: ${key}`);
      assert.equal(now.hash, entered.hash, `${key} moves the focus, not the step`);
    }
    // The 2-3-4 view: its stop, a name, the arrows, and the focus kept across a redraw.
    await page.evaluate(() => document.querySelector('#tree234 g[tabindex="0"]').focus());
    const group = await focused(page);
    assert.match(group.name, /^2-3-4 node of \d keys?: /);
    assert.deepEqual(group.linked.filter((linked) => linked !== group.nodes).sort(), group.nodes.split(' ').sort(),
      'focusing a 2-3-4 node lights its nodes in the tree');
    // Current's 2-3-4 node holds the new key, at the bottom: up to its parent and down again.
    await page.keyboard.press('ArrowUp');
    const up = await focused(page);
    await page.keyboard.press('ArrowDown');
    const down = await focused(page);
    assert.ok(up.nodes !== null && up.nodes !== group.nodes, `${width} px: ArrowUp in the 2-3-4 view`);
    assert.ok(down.nodes !== null && down.nodes !== up.nodes, `${width} px: ArrowDown in the 2-3-4 view`);
    assert.equal(down.hash, group.hash, 'the arrows move the focus, not the step');
    await page.keyboard.press('PageUp');
    const after = await focused(page);
    assert.ok(after.hash !== down.hash && after.nodes !== null, `the focus stays in the view when the step changes: ${after.hash}`);
    await page.close();
  }
});
