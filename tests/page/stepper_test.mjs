// The stepper page made by rbtree-show, in a real browser: every step shows
// the explanation, cursors and rules of the recording that rbtree-show
// writes as JSON for the same keys (titles and why lines too, a double
// rotation's first half, the key being inserted beside current), the code
// panel lights the line that wrote each step (in a first half, the rotation
// at the parent), scrolled into view; the controls, keys, slider and
// addresses move where they should; a rotation moves nodes smoothly; the
// page fits 400 px; practice mode's answers are the recorded events; no
// console errors.
//
// usage: node stepper_test.mjs RBTREE_SHOW
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { axeViolations, newPage, openBrowser, shown } from './browser.mjs';

const show = process.argv[2];
const KEYS = [50, 20, 80, 10, 30, 70, 90, 25, 2, 1, 3, 4];
const errors = [];
let browser;
let dir;

function recording(keys) {
  return JSON.parse(execFileSync(show, ['--format', 'json', '--', ...keys.map(String)]));
}

function makePage(keys, name) {
  const file = join(dir, name);
  writeFileSync(file, execFileSync(show, ['--format', 'html', '--', ...keys.map(String)],
    { maxBuffer: 1 << 30 }));
  return file;
}

// The steps of a recording in one list, as the page numbers them.
function flatten(data) {
  return data.insertions.flatMap((insertion, i) =>
    insertion.steps.map((step, j) => ({ i, j, step, key: insertion.key })));
}

// What the drawing must tag for a step's cursors.
function expectedTags(data, step) {
  const tags = {};
  for (const name of ['current', 'parent', 'grand', 'great']) {
    const node = step.cursors[name];
    tags[name] = node !== null ? String(data.keys[node])
      : name === 'current' ? 'empty link' : 'above the root';
  }
  return tags;
}

// Whether the code panel shows its lit row and the rows that changed the
// tree (all of them when they fit in the list together, else the changed
// rows), and the trace list its current line, once the next frame is
// painted: the lists scroll in the frame that paints the step.
function litInView(page) {
  return page.evaluate(async () => {
    await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted, 0)));
    const inView = (list) => (row) => {
      const box = list.getBoundingClientRect();
      return row.top >= box.top - 1 && row.bottom <= box.bottom + 1;
    };
    const code = document.querySelector('#code-lines');
    const changed = Array.from(code.querySelectorAll('li[data-change]'), (li) => li.getBoundingClientRect());
    const rows = [code.querySelector('li.now').getBoundingClientRect(), ...changed];
    const fit = Math.max(...rows.map((r) => r.bottom)) - Math.min(...rows.map((r) => r.top)) <= code.clientHeight;
    const trace = document.querySelector('#trace');
    return [(fit ? rows : changed).every(inView(code)),
      inView(trace)(trace.querySelector('li.now').getBoundingClientRect())];
  });
}

before(async () => {
  browser = await openBrowser();
  dir = mkdtempSync(join(tmpdir(), 'rbtree-page-'));
});

after(async () => {
  await browser?.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
  assert.deepEqual(errors, [], 'console errors');
});

test('every step shows what the recording says, stepping with the arrow key', async () => {
  const data = recording(KEYS);
  const steps = flatten(data);
  const page = await newPage(browser, errors);
  await page.goto('file://' + makePage(KEYS, 'steps.html'));
  let halves = 0;
  for (let at = 0; at < steps.length; ++at) {
    const { i, j, step, key } = steps[at];
    const where = `step ${at + 1} (insertion ${i + 1}, line ${j + 1})`;
    if (step.event?.kind === 'double') {
      // First the tree between the two rotations, with parent on the node lifted.
      const half = await shown(page);
      assert.equal(half.title, `Double rotation at ${data.keys[step.event.node]}, first half`, where);
      assert.equal(half.title, step.event.firstTitle, where);
      assert.equal(half.explain, step.event.firstExplain, where);
      assert.ok(half.where.endsWith(', first half'), where);
      assert.deepEqual(half.tags, expectedTags(data, { cursors: step.event.firstCursors }), where);
      assert.equal(half.tags.parent, half.tags.current, where);
      assert.equal(half.slider, at, where);
      await page.keyboard.press('ArrowRight');
      halves += 1;
    }
    const now = await shown(page);
    assert.equal(now.explain, step.explain, where);
    assert.equal(now.title, step.title, where);
    assert.equal(now.why, step.why || '', where);
    assert.equal(now.label, `Insert ${key} \u00b7 step ${j + 1} of ${data.insertions[i].steps.length} \u00b7 ` +
      (step.line === null ? 'return' : step.line), where);
    assert.equal(now.now, step.line === null ? 'return' : step.line, where);
    assert.equal(now.nowTitle, step.title, where);
    assert.deepEqual(now.tags, expectedTags(data, step), where);
    assert.deepEqual(now.broken, step.broken ? [step.broken.rule] : [], where);
    assert.equal(now.slider, at, where);
    // The key being inserted stands beside current until its node is linked.
    const node = data.insertions[i].node;
    const linkedAt = data.insertions[i].steps.findIndex((s) => s.root === node ||
      s.changes.some((c) => c.left === node || c.right === node));
    const badge = await page.$eval('#marks', (marks) => marks.querySelector('.new-key text')?.textContent ?? null);
    assert.equal(badge, j < linkedAt ? String(key) : null, where);
    await page.keyboard.press('ArrowRight');
  }
  assert.equal((await shown(page)).slider, steps.length - 1, 'the last step stays put');
  assert.ok(halves > 0, 'the keys make a double rotation');
  await page.close();
});

test('the flip that reddens the root and the link under a red parent break rules', async () => {
  const data = recording(KEYS);
  const broken = flatten(data).filter(({ step }) => step.broken).map(({ step }) => step.broken.rule);
  assert.ok(broken.includes('black-root'), 'a root flip shows the root red');
  assert.ok(broken.includes('red-red'), 'a red node linked under a red parent');
});

test('addresses open the step they name, and moving updates the address', async () => {
  const data = recording(KEYS);
  const steps = flatten(data);
  const page = await newPage(browser, errors);
  const file = makePage(KEYS, 'steps.html');
  const lastOf = (i) => steps.findLastIndex((s) => s.i === i);
  const cases = [
    ['', 0],
    ['#step=8.9', steps.findIndex((s) => s.i === 7 && s.j === 8)],
    ['#step=3', lastOf(2)],
    ['#step=99', lastOf(KEYS.length - 1)],
    ['#step=0', lastOf(0)],
    ['#step=2.999', lastOf(1)],
    ['#nonsense', 0],
  ];
  for (const [hash, at] of cases) {
    await page.goto('about:blank');
    await page.goto('file://' + file + hash);
    const now = await shown(page);
    assert.equal(now.slider, at, `opened at ${hash || 'no address'}`);
    assert.equal(now.explain, steps[at].step.explain, hash);
  }
  await page.goto('file://' + file + '#step=8.9');
  const at89 = await shown(page);
  assert.deepEqual(at89.tags, { current: 'empty link', parent: '30', grand: '20', great: '50' });
  assert.equal(at89.hash, '#step=8.9');
  await page.keyboard.press('ArrowLeft');
  assert.equal((await shown(page)).hash, '#step=8.8');
  await page.close();
});

// 3 2 1: insertions of 3, 7 and 9 steps.
test('what an address holds that the page cannot take as written is said beside the tree', async () => {
  const page = await newPage(browser, errors);
  const file = makePage([3, 2, 1], 'address.html');
  const said = () => page.$eval('#address-message', (p) => ({ role: p.getAttribute('role'), text: p.textContent }));
  const cases = [
    ['#step=2.3', 5, ''],
    ['#step=abc', 0, 'The address\u2019s \u201cstep=abc\u201d names no step; the first step is shown.'],
    ['#step=-1', 2, 'The address\u2019s \u201cstep=-1\u201d names no insertion; insertion 1, the first, is shown.'],
    ['#step=2.0', 3, 'The address\u2019s \u201cstep=2.0\u201d names no step: insertion 2 has 7 steps; its first is shown.'],
    ['#step=4', 18, 'The address\u2019s \u201cstep=4\u201d names no insertion; insertion 3, the last, is shown.'],
    ['#step=2&step=3', 9, 'The address gives \u201cstep=\u201d 2 times; the first is used.'],
    ['#step=2.3a', 5, 'The address\u2019s \u201cstep=2.3a\u201d names the first half of a step that is no double ' +
      'rotation; the whole step is shown.'],
  ];
  for (const [hash, at, text] of cases) {
    await page.goto('about:blank');
    await page.goto('file://' + file + hash);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal((await shown(page)).slider, at, hash);
    assert.deepEqual(await said(), { role: 'status', text }, hash);
  }
  // An address changed by hand is read again: said, then nothing to say.
  await page.evaluate(() => { location.hash = '#step=1.9'; });
  await page.waitForFunction(() => document.getElementById('address-message').textContent !== '');
  assert.equal((await said()).text,
    'The address\u2019s \u201cstep=1.9\u201d names no step: insertion 1 has 3 steps; its last is shown.');
  assert.equal((await shown(page)).slider, 2);
  await page.evaluate(() => { location.hash = '#step=3.1'; });
  await page.waitForFunction(() => document.getElementById('address-message').textContent === '');
  assert.equal((await shown(page)).slider, 10);
  await page.close();
});

test('buttons, keys and the slider move by steps and insertions', async () => {
  const data = recording(KEYS);
  const steps = flatten(data);
  const startOf = (i) => steps.findIndex((s) => s.i === i);
  const page = await newPage(browser, errors);
  await page.goto('file://' + makePage(KEYS, 'steps.html'));
  const at = async () => (await shown(page)).slider;
  const moves = [
    ['click', '#next-step', 1],
    ['click', '#next-step', 2],
    ['click', '#prev-step', 1],
    ['click', '#next-insertion', startOf(1)],
    ['click', '#next-insertion', startOf(2)],
    ['key', 'PageDown', startOf(3)],
    ['key', 'ArrowDown', startOf(4)],
    ['click', '#prev-insertion', startOf(3)],
    ['key', 'ArrowRight', startOf(3) + 1],
    ['key', 'PageUp', startOf(3)],
    ['key', 'ArrowUp', startOf(2)],
    ['click', '#last', steps.length - 1],
    ['click', '#next-insertion', steps.length - 1],
    ['key', 'Home', 0],
    ['key', 'End', steps.length - 1],
    ['click', '#first', 0],
    ['click', '#prev-step', 0],
  ];
  for (const [how, what, expected] of moves) {
    if (how === 'click') await page.click(what);
    else await page.keyboard.press(what);
    assert.equal(await at(), expected, `${how} ${what}`);
  }
  await page.$eval('#slider', (slider, value) => {
    slider.value = String(value);
    slider.dispatchEvent(new Event('input'));
  }, 20);
  assert.equal(await at(), 20, 'the slider');
  assert.equal((await shown(page)).explain, steps[20].step.explain);
  await page.click('#trace li:first-child');
  assert.equal(await at(), startOf(steps[20].i), 'a click on a trace line');

  await page.select('#speed', '8');
  await page.click('#play');
  await new Promise((done) => setTimeout(done, 900));
  await page.keyboard.press(' ');
  const played = await at();
  assert.ok(played > startOf(steps[20].i) + 2, `playing moved on (to ${played})`);
  await new Promise((done) => setTimeout(done, 400));
  assert.equal(await at(), played, 'pausing stops');
  await page.close();
});

test('a rotation moves the nodes smoothly to their new places', async () => {
  const page = await newPage(browser, errors);
  await page.goto('file://' + makePage([3, 2, 1], 'rotation.html') + '#step=3.8');
  // From "if oncesi" to the return of Insert: the single rotation at 3.
  const path = await page.evaluate(() => new Promise((done) => {
    const node3 = document.querySelector('#nodes g[data-node="0"]');
    const ys = [];
    document.getElementById('next-step').click();
    const sample = () => {
      ys.push(Number(/translate\([^,]+,([^)]+)\)/.exec(node3.getAttribute('transform'))[1]));
      if (ys.length < 45) requestAnimationFrame(sample); else done(ys);
    };
    requestAnimationFrame(sample);
  }));
  const first = path[0];
  const last = path[path.length - 1];
  assert.ok(last > first, `3 moves down (${first} to ${last})`);
  const between = path.filter((y) => y > first + 1 && y < last - 1);
  assert.ok(between.length >= 3, `3 passes through places in between: ${path.join(' ')}`);
  assert.match((await shown(page)).explain, /^Single rotation at 3: red 1 under red 2/);
  await page.close();
});

test('the page fits 400 px with the root and the explanation in view', async () => {
  const page = await newPage(browser, errors, 400);
  await page.goto('file://' + makePage(KEYS, 'steps.html') + '#step=12');
  await page.click('#whole-tree');  // the camera follows the cursors until told otherwise
  await page.waitForSelector('#tree[aria-busy="false"]');
  const fit = await page.evaluate(() => {
    const nodes = Array.from(document.querySelectorAll('#nodes g.node'))
      .filter((g) => g.style.display !== 'none').map((g) => g.getBoundingClientRect());
    return {
      overflow: document.documentElement.scrollWidth - window.innerWidth,
      left: Math.min(...nodes.map((r) => r.left)),
      right: Math.max(...nodes.map((r) => r.right)),
      explain: document.getElementById('explain').getBoundingClientRect().width,
    };
  });
  assert.ok(fit.overflow <= 0, `no sideways scrolling (${fit.overflow} px too wide)`);
  assert.ok(fit.left >= 0 && fit.right <= 400, `every node in view (${fit.left} to ${fit.right})`);
  assert.ok(fit.explain > 300, 'the explanation takes the width');
  await page.close();
});

// The code panel shows the code the page embeds; the line it lights at a
// step must be the one that writes the step's trace line: the only line
// of that code holding the line's literal ("while" is written by the line
// with "while\n"), and at the return of Insert the brace that closes
// RedBlackTree::Insert.
test('at every step the code panel lights the source line that writes the trace line, in view with the changed rows', async () => {
  let seed = 19;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) % 40) - 20;
  const keys = Array.from({ length: 30 }, random);  // equal keys among them
  const steps = flatten(recording(keys));
  const page = await newPage(browser, errors);
  await page.goto('file://' + makePage(keys, 'code.html'));
  const lines = await page.evaluate(() => JSON.parse(document.getElementById('rbtree-code').textContent).lines);
  const panel = await page.$$eval('#code-lines li[data-line]', (items) => items.map((li) => [Number(li.dataset.line), li.querySelector('code').textContent]));
  assert.deepEqual(panel, lines, 'the panel shows the embedded code');
  const insertAt = lines.findIndex(([, text]) => text.startsWith('void RedBlackTree::Insert('));
  const closesInsert = lines.slice(insertAt).find(([, text]) => text === '}');
  assert.ok(insertAt >= 0 && closesInsert, 'the code holds RedBlackTree::Insert');
  // A double rotation's first half: the rotation at the parent.
  const rotation = lines.filter(([, text]) => text.includes('= tree.rotate(item, chain.grand);'));
  assert.equal(rotation.length, 1, 'one line rotates at the parent');
  const writer = (line) => {
    const holding = lines.filter(([, text]) => text.includes(`"${line}\\n"`));
    assert.equal(holding.length, 1, `one line writes "${line}"`);
    return holding[0][0];
  };
  for (let at = 0; at < steps.length; ++at) {
    const { step } = steps[at];
    const expected = step.line === null ? closesInsert[0] : writer(step.line);
    for (let half = step.event?.kind === 'double' ? 2 : 1; half > 0; --half) {
      assert.equal((await shown(page)).code, half === 2 ? rotation[0][0] : expected, `step ${at + 1}: ${step.line}`);
      assert.deepEqual(await litInView(page), [true, true], `step ${at + 1}: the code line and the trace line in view`);
      await page.keyboard.press('ArrowRight');
    }
  }
  await page.close();
});

// Beside the trace line, the rows of the statements that changed the tree
// carry data-change: what each step's event implies, told from the
// recording (the step after "5" links the new node; a step that changes
// the tree with no event and not after "5" turns the root black), and
// checked against the text of the rows the page lights.
test('at every step the code panel marks the statements that changed the tree', async () => {
  let seed = 23;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) % 30) - 15;
  const keys = Array.from({ length: 40 }, random);  // equal keys among them
  const data = recording(keys);
  const steps = flatten(data);
  const page = await newPage(browser, errors);
  await page.goto('file://' + makePage(keys, 'changes.html'));
  const marked = () => page.$$eval('#code-lines li[data-change]', (items) => items.map((li) =>
    [li.dataset.change, li.querySelector('code').textContent, li.querySelector('.change')?.textContent]));
  const rotation = /= (tree\.)?rotate\w*\(/;
  const seen = {};
  for (let at = 0; at < steps.length; ++at) {
    const { step, j, key } = steps[at];
    const where = `step ${at + 1}: ${step.line}`;
    const afterDescent = j > 0 && steps[at - 1].step.line === '5';
    const kind = step.event?.kind
      ?? (afterDescent ? 'link' : step.changes.length > 0 ? 'root' : 'none');
    for (let half = kind === 'double' ? 2 : 1; half > 0; --half) {
      await shown(page);
      const rows = await marked();
      for (const [change, , tag] of rows) assert.ok(tag.endsWith(change), `${where}: the tag says ${change}`);
      const texts = rows.map(([, text]) => text.trim());
      const is = (changes) => assert.deepEqual(rows.map(([change]) => change), changes, where);
      const name = half === 2 ? 'first half' : kind;
      seen[name] = (seen[name] || 0) + 1;
      assert.deepEqual(await litInView(page), [true, true], `${where}: the lit and changed rows in view`);
      if (name === 'none') is([]);
      else if (name === 'flip') {
        is(['flip']);
        assert.match(texts[0], /^chain\.current->setColor\(kRed\);$/, where);
      } else if (name === 'first half' || name === 'single') {
        is(['rotation']);
        assert.match(texts[0], rotation, where);
      } else if (name === 'double') {
        is(['rotation', 'rotation']);
        assert.ok(texts.every((text) => rotation.test(text)) && texts[0] !== texts[1], `${where}: ${texts}`);
      } else if (name === 'root') {
        is(['root']);
        assert.match(texts[0], /^rootOf<Exact>\(tree\)->setColor\(kBlack\);/, where);
      } else {
        is(['link']);
        // Under its parent, on its key's side; or the root of an empty tree.
        const parent = step.cursors.parent;
        const link = parent === null ? 'makeRoot<Exact>(tree, yeni);'
          : key < data.keys[parent] ? 'chain.parent->SolYap(yeni);' : 'chain.parent->SagYap(yeni);';
        assert.equal(texts[0], link, where);
      }
      await page.keyboard.press('ArrowRight');
    }
  }
  for (const name of ['none', 'flip', 'single', 'double', 'first half', 'root', 'link']) {
    assert.ok(seen[name] > 0, `the recording holds a step of ${name}: ${JSON.stringify(seen)}`);
  }
  await page.close();
});

test('nodes of an equal key are named apart in the step box, the cursor list and the drawing', async () => {
  const page = await newPage(browser, errors);
  await page.goto('file://' + makePage([5, 5, 5], 'equal.html') + '#step=3.9');
  const now = await shown(page);
  assert.equal(now.title, 'Single rotation at 5 (1st); Insert returns');
  assert.deepEqual(now.cursors, ['current: 5 (2nd)', 'parent: 5 (2nd) (stale)', 'grand: 5 (1st) (stale)',
    'great: above the root (stale)']);
  await page.goto('file://' + makePage([5, 5, 5], 'equal.html') + '#step=2.9');
  assert.deepEqual((await shown(page)).cursors.slice(0, 2), ['current: 5 (2nd)', 'parent: 5 (1st)']);
  // On the drawing: the key, and its number among the equal keys, if any.
  await page.goto('file://' + makePage([5, 7, 5], 'equal-drawn.html') + '#step=3');
  await page.waitForSelector('#tree[aria-busy="false"]');
  const drawn = await page.$$eval('#nodes g.node', (nodes) => Object.fromEntries(nodes.map((g) =>
    [g.dataset.node, [g.querySelector('text').firstChild.data, g.querySelector('.ordinal')?.textContent ?? '']])));
  assert.deepEqual(drawn, { 0: ['5', '1'], 1: ['7', ''], 2: ['5', '2'] });
  await page.keyboard.press('ArrowUp');  // the tree of 5 and 7: no key repeated yet
  await page.waitForSelector('#tree[aria-busy="false"]');
  assert.equal(await page.$eval('#nodes g.node[data-node="0"] .ordinal', (t) => t.textContent), '');
  // A folded drawing numbers its equal keys as the whole tree counts them.
  const keys = Array.from({ length: 400 }, (_, i) => (i * 37) % 250);
  await page.goto('file://' + makePage(keys, 'equal-folded.html') + '#step=400');
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await page.waitForSelector('#tree[aria-busy="false"]');
  const numbers = await page.$$eval('#nodes g.node', (nodes) => nodes.filter((g) => g.style.display !== 'none')
    .map((g) => [Number(g.dataset.node), g.querySelector('.ordinal').textContent]));
  assert.ok(await page.$eval('#nodes', (layer) => layer.querySelector('g.fold') !== null), 'the drawing is folded');
  const ordinal = (node) => {
    const equal = keys.filter((key) => key === keys[node]);
    return equal.length > 1 ? String(keys.slice(0, node + 1).filter((key) => key === keys[node]).length) : '';
  };
  assert.ok(numbers.some(([node]) => ordinal(node) !== ''), 'equal keys drawn');
  assert.deepEqual(numbers, numbers.map(([node]) => [node, ordinal(node)]));
  await page.close();
});

// A page past 100 keys carries its recording compressed, and unpacks each
// group of insertions when one of them is shown: across the groups, by
// address and by key, every step still shows what the recording says.
test('a compressed page shows the recording step for step across its groups', async () => {
  const keys = Array.from({ length: 150 }, (_, i) => (i * 7919) % 61);  // equal keys among them
  const data = recording(keys);
  // A node's name at insertion i, as the recording gives it.
  const name = (node, i) => {
    let given = String(data.keys[node]);
    data.insertions.slice(0, i + 1).forEach((insertion) => {
      for (const [named, as] of insertion.names || []) if (named === node) given = as;
    });
    return given;
  };
  const steps = flatten(data);
  const file = makePage(keys, 'compressed.html');
  const page = await newPage(browser, errors);
  const expect = async (at, how) => {
    await page.waitForFunction((want) => Number(document.getElementById('slider').value) === want
      && !document.getElementById('explain').textContent.startsWith('There are no'), {}, at);
    const { i, j, step, key } = steps[at];
    const now = await shown(page);
    assert.equal(now.explain, step.explain, `${how}: step ${at + 1}`);
    assert.equal(now.title, step.title, how);
    assert.deepEqual(now.cursors, ['current', 'parent', 'grand', 'great'].map((cursor) => {
      const node = step.cursors[cursor];
      const where = node !== null ? name(node, i) : cursor === 'current' ? 'empty link' : 'above the root';
      return `${cursor}: ${where}${(step.stale || []).includes(cursor) ? ' (stale)' : ''}`;
    }), how);
    assert.ok(now.label.startsWith(`Insert ${key} \u00b7 step ${j + 1} of ${data.insertions[i].steps.length}`), how);
  };
  await page.goto(`file://${file}#step=40.2`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  const at = steps.findIndex(({ i, j }) => i === 39 && j === 1);
  await expect(at, '#step=40.2');
  await page.keyboard.press('PageDown');
  await expect(steps.findIndex(({ i, j }) => i === 40 && j === 0), 'the next insertion');
  await page.keyboard.press('End');
  await expect(steps.length - 1, 'the last step');
  await page.keyboard.press('Home');
  await expect(0, 'the first step');
  const before = steps.findIndex(({ i }) => i === 128) - 1;  // the last step of insertion 128, in the first group
  await page.goto(`file://${file}#step=128`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await expect(before, '#step=128');
  await page.keyboard.press('ArrowRight');
  await expect(before + 1, 'into the second group');
  await page.close();
});

test('1,000 random keys make a page of at most 1 MB that opens at its last step', async () => {
  let seed = 7;
  const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) - 1073741824;
  const keys = Array.from({ length: 1000 }, random);
  const file = makePage(keys, 'large.html');
  // About 6 MB of JSON, compressed in the island, with every step's words
  // in two languages.
  assert.ok(statSync(file).size <= 1024 * 1024, `${statSync(file).size} bytes`);
  const page = await newPage(browser, errors);
  await page.goto('file://' + file + '#step=1000');
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  const now = await shown(page);
  assert.match(now.where, /^Insertion 1000 of 1000/);
  await page.click('#whole-tree');
  await page.waitForSelector('#tree[aria-busy="false"]');
  const nodes = await page.$$eval('#nodes g.node', (all) => all.filter((g) => g.style.display !== 'none').length);
  assert.equal(nodes, 1000);
  await page.close();
});

// Practice mode, walked with the keys through a random recording: questions
// wait at each insertion's start and before each reorientation, and the
// answer each gives is the recorded event: of the insertion's first flip
// or rotation, of the flip the reorientation makes, or of the step after
// its "if oncesi" (a rotation, or nothing). No flip or rotation is shown
// unasked. Half the questions are answered from the recording (the node
// picked from the list or clicked on the drawing), half with "nothing", and
// the score counts what was right.
test('practice mode asks before every flip and rotation and answers with the recorded event', async () => {
  let seed = 5;
  const keys = Array.from({ length: 40 }, (_, i) => i + 1)
    .sort(() => ((seed = (seed * 1103515245 + 12345) % 2147483648) % 3) - 1).slice(0, 30);
  const data = recording(keys);
  const steps = flatten(data);
  const KINDS = ['nothing', 'flip', 'single', 'double', 'link'];
  const KIND_WORDS = { flip: 'a color flip', single: 'a single rotation', double: 'a double rotation', link: 'the link' };
  const said = (event) => (event ? `${KIND_WORDS[event.kind]} ${event.kind === 'link' ? 'under' : 'at'} ${data.keys[event.node]}`
    : 'nothing');
  const page = await newPage(browser, errors);
  await page.goto('file://' + makePage(keys, 'practice.html'));
  await page.click('#practice-on');
  const asking = () => page.$eval('#question', (q) => !q.hidden);
  const covered = new Set();
  let questions = 0;
  let right = 0;
  const ways = { clicked: 0, typed: 0, firstHalf: 0, links: 0 };
  for (let moves = 0; moves < 4 * steps.length; ++moves) {
    const before = await shown(page);
    const listed = await page.$$eval('#trace li', (items) => items.filter((li) => li.getClientRects().length > 0).length);
    assert.equal(listed, steps[before.slider].j + 1, `step ${before.slider + 1}: the trace lines written so far, no more`);
    if (!(await asking())) {
      if (before.slider === steps.length - 1 && !before.where.endsWith('first half')) break;
      await page.keyboard.press('ArrowRight');
      continue;
    }
    const text = await page.$eval('#question-text', (p) => p.textContent);
    const at = before.slider;
    let answers;  // the flat step whose event answers the question
    let expected;
    if (text.startsWith('Inserting')) {
      const first = steps.findIndex((s) => s.i === steps[at].i && s.step.event);
      answers = first === -1 ? null : first;
    } else {
      const h = at + 1;  // the reorientation held back
      assert.equal(steps[h].step.line, 'handle basi', text);
      if (steps[at].step.line === '5' && !text.startsWith('And after the link')) {
        expected = { kind: 'link', node: steps[h].step.cursors.parent };  // the new node's link comes next
        answers = null;
        ways.links += 1;
      } else {
        answers = text.startsWith('And after the flip') || !steps[h + 1].step.event ? h + 2 : h + 1;
      }
    }
    if (answers !== null) expected = steps[answers].step.event;
    questions += 1;
    let firstHalf = false;
    if (questions % 2 === 0 && expected) {
      // The kind by its key, or clicked, and then Enter from the button.
      if (questions % 4 === 0) await page.click(`#question [data-kind="${expected.kind}"]`);
      else await page.keyboard.press(String(KINDS.indexOf(expected.kind) + 1));
      await page.waitForFunction(() => document.getElementById('tree').getAttribute('aria-busy') === 'false');
      let node = expected.node;
      if (expected.kind === 'double' && ways.firstHalf === 0) {
        node = steps[answers - 1].step.cursors.parent;  // where its first rotation turns
        firstHalf = true;
        ways.firstHalf += 1;
      }
      // A node in sight is picked on the drawing every other time.
      const inSight = await page.$eval('#tree', (svg, node) => {
        const rect = svg.querySelector(`#nodes g.node[data-node="${node}"] rect`)?.getBoundingClientRect();
        return Boolean(rect) && svg.contains(document.elementFromPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
      }, node);
      if (inSight && questions % 4 === 0) {
        await page.click(`#nodes g.node[data-node="${node}"] rect`);
        ways.clicked += 1;
      } else if (questions % 8 === 2) {
        await page.type('#question-key', String(data.keys[node]));
        ways.typed += 1;
      } else {
        await page.select('#question-node', String(node));
      }
      assert.equal(await page.$eval('#question-node', (s) => s.value), String(node), 'the node picked');
      if (questions % 4 === 0) await page.focus(`#question [data-kind="${expected.kind}"]`);
      await page.keyboard.press('Enter');
    } else {
      await page.keyboard.press('1');  // nothing
      await page.keyboard.press('Enter');
    }
    const feedback = await page.$eval('#question-feedback', (p) => p.textContent);
    const where = `question ${questions} at step ${at + 1}: ${feedback}`;
    const rightNow = questions % 2 === 0 || !expected;
    right += rightNow ? 1 : 0;
    assert.ok(feedback.startsWith((rightNow ? '\u2713 Right: ' : '\u2717 Not quite: ') + said(expected)), where);
    assert.equal(feedback.includes('where its first rotation turns'), firstHalf, where);
    if (answers !== null) covered.add(answers);
    const after = await shown(page);
    assert.ok(after.slider === at || (after.slider === at + 1 && !(await asking())), where);
    assert.equal(await page.$eval('#practice-score', (s) => s.textContent), `${right} of ${questions} right`);
  }
  const events = steps.map((s, at) => s.step.event && at).filter((at) => at !== undefined);
  assert.deepEqual(events.filter((at) => !covered.has(at)), [], 'flips and rotations shown unasked');
  assert.ok(right < questions, 'some answers were wrong');
  for (const [way, count] of Object.entries(ways)) assert.ok(count > 0, `${way}: none`);
  await page.close();
});

// axe-core finds nothing to fault at the first step, at a step in the
// middle of the recording, and with a practice question waiting, at both
// widths.
test('no accessibility violations at 1200 and 400 px', async () => {
  const file = makePage(KEYS, 'steps.html');
  for (const width of [1200, 400]) {
    const page = await newPage(browser, errors, width);
    const states = {
      start: '#step=1.1',
      middle: '#step=8.7',
    };
    for (const [state, hash] of Object.entries(states)) {
      await page.goto(`file://${file}${hash}`);
      await page.waitForFunction(() => document.body.dataset.ready === 'true');
      assert.deepEqual(await axeViolations(page), [], `${state} at ${width} px`);
    }
    await page.click('#practice-on');
    await page.keyboard.press('Home');
    await page.waitForFunction(() => !document.getElementById('question').hidden);
    assert.deepEqual(await axeViolations(page), [], `practice at ${width} px`);
    await page.close();
  }
});

// N and P walk the flips and rotations (a double rotation's two halves
// each), and "Changes only" makes the arrow keys walk the steps that change
// the tree, both as the recording says.
test('N and P jump between flips and rotations; "changes only" steps through changes', async () => {
  const steps = flatten(recording(KEYS));
  // The places a walk must stop at: [flat step, whether the first half].
  const stops = (wanted) => steps.flatMap(({ step }, at) => (!wanted(step) ? []
    : step.event?.kind === 'double' ? [[at, true], [at, false]] : [[at, false]]));
  const page = await newPage(browser, errors);
  await page.goto('file://' + makePage(KEYS, 'steps.html') + '#step=1.1');
  const where = async () => {
    const now = await shown(page);
    return [now.slider, now.where.endsWith('first half')];
  };
  const walk = async (key, count) => {
    const seen = [];
    for (let i = 0; i < count; ++i) {
      await page.keyboard.press(key);
      seen.push(await where());
    }
    return seen;
  };
  const events = stops((step) => step.event !== undefined);
  assert.ok(events.length > 4, 'the recording flips and rotates');
  assert.deepEqual(await walk('n', events.length), events, 'N');
  assert.deepEqual(await walk('p', events.length - 1), events.slice(0, -1).reverse(), 'P');
  await page.click('#next-event');
  assert.deepEqual(await where(), events[1], 'the button');

  const changes = stops((step) => step.changes.length > 0 || 'root' in step);
  await page.click('#events-only');
  await page.keyboard.press('Home');
  assert.deepEqual(await walk('ArrowRight', changes.length), changes, 'changes only, forward');
  assert.deepEqual(await walk('ArrowLeft', changes.length - 1), changes.slice(0, -1).reverse(),
    'changes only, back');
  await page.close();
});

// At 400 px the zoom buttons cover no label of the drawing; after a resize
// the lit code line and trace line are still within their lists' view.
test('at 400 px nothing covers the labels, and a resize keeps the lit lines in view', async () => {
  const page = await newPage(browser, errors, 400);
  const file = makePage(KEYS, 'steps.html');
  const covered = () => page.evaluate(() => {
    const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const buttons = Array.from(document.querySelectorAll('#camera button'), (b) => b.getBoundingClientRect());
    return Array.from(document.querySelectorAll('#tree text'))
      .filter((text) => text.getBoundingClientRect().width > 0
        && buttons.some((button) => meets(button, text.getBoundingClientRect())))
      .map((text) => text.textContent);
  });
  for (const hash of ['#step=1.1', '#step=8.7', '#step=12']) {
    await page.goto(`file://${file}${hash}`);
    await page.waitForSelector('#tree[aria-busy="false"]');
    assert.deepEqual(await covered(), [], hash);
  }
  for (const [from, to] of [[1200, 400], [400, 1200]]) {
    await page.setViewport({ width: from, height: 900 });
    await page.goto(`file://${file}#step=12`);  // Insert returns: the last line of Insert, far down
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await page.setViewport({ width: to, height: 900 });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    assert.deepEqual(await litInView(page), [true, true], `from ${from} to ${to} px`);
  }
  // Keys 3 2 1 end on the return of Insert, far below the rotation at the
  // root that made the step's change.
  const far = makePage([3, 2, 1], 'far.html');
  for (const width of [1200, 400]) {
    await page.setViewport({ width, height: 900 });
    await page.goto(`file://${far}#step=3.9`);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal(await page.$eval('#code-lines li[data-change]', (li) => li.dataset.change), 'rotation');
    assert.deepEqual(await litInView(page), [true, true], `${width} px: the rotation's row in view`);
  }
  await page.close();
});

// The two halves of a double rotation have addresses of their own.
test('a double rotation\'s first half has its own address', async () => {
  const keys = [22, 7, 10];  // the last step rotates twice
  const count = recording(keys).insertions[2].steps.length;
  const page = await newPage(browser, errors);
  await page.goto('file://' + makePage(keys, 'double.html') + `#step=3.${count}a`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  let now = await shown(page);
  assert.ok(now.where.endsWith(', first half'), now.where);
  assert.equal(now.hash, `#step=3.${count}a`);
  await page.keyboard.press('ArrowRight');
  now = await shown(page);
  assert.deepEqual([now.where.endsWith(', first half'), now.hash], [false, '#step=3']);
  await page.keyboard.press('ArrowLeft');
  assert.equal((await shown(page)).hash, `#step=3.${count}a`);
  await page.close();
});
