// The stepper's drawing in a real browser: with the whole tree shown, no
// node or tag falls outside the drawing at any step; following the cursors,
// nodes are drawn at least 24 px high and current stays in view; folded
// about the cursors, a large tree draws every node a step works on; the
// broken-rule mark leaves the "changed" ring in view; the colors meet the
// contrast thresholds (computed here with the WCAG formula); the keyboard,
// the slider's spoken value and reduced motion behave as they should.
//
// usage: node view_test.mjs RBTREE_SHOW
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { axeViolations, newPage, openBrowser, shown } from './browser.mjs';
import { makeRecording, missingAt, workingNodes } from './working.mjs';
import { randomKeys } from '../web/fixture.mjs';

const show = process.argv[2];
const errors = [];
let browser;
let dir;

function makePage(keys, name) {
  const file = join(dir, name);
  writeFileSync(file, execFileSync(show, ['--format', 'html', '--', ...keys.map(String)],
    { maxBuffer: 1 << 30 }));
  return file;
}

before(async () => {
  browser = await openBrowser();
  dir = mkdtempSync(join(tmpdir(), 'rbtree-view-'));
});

after(async () => {
  await browser?.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
  assert.deepEqual(errors, [], 'console errors');
});

// Opens `file` at `hash` and waits until the page has read its recording.
async function open(page, file, hash = '') {
  await page.goto('file://' + file + hash);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
}

// Goes through the steps `at` (all when omitted) with the slider and runs
// `check` in the page at each; returns what the checks returned, flattened.
function eachStep(page, check, every = 1) {
  return page.evaluate(async (source, every) => {
    const look = new Function(`return (${source})`)();
    const slider = document.getElementById('slider');
    const where = document.getElementById('where');
    const found = [];
    for (let at = 0; at <= Number(slider.max); at += every) {
      slider.value = String(at);
      slider.dispatchEvent(new Event('input'));
      // A compressed page unpacks an insertion before it shows its steps.
      while (!where.textContent.includes(` step ${at + 1} of `)) {
        await new Promise((resolve) => setTimeout(resolve, 5));
      }
      found.push(...look(at));
    }
    return found;
  }, check.toString(), every);
}

test('with the whole tree shown, every node and tag is inside the drawing at every step', async () => {
  const keys = randomKeys(60, 1000, 11);
  const file = makePage(keys, 'sixty.html');
  for (const width of [1200, 400]) {
    const page = await newPage(browser, errors, width);
    await open(page, file);
    await page.click('#whole-tree');
    const outside = await eachStep(page, (at) => {
      const drawing = document.getElementById('tree').getBoundingClientRect();
      const out = [];
      for (const element of document.querySelectorAll('#nodes g.node, #tags g.tag, #tags rect.ring')) {
        if (element.style.display === 'none') continue;
        const box = element.getBoundingClientRect();
        if (box.left < drawing.left - 0.5 || box.right > drawing.right + 0.5 ||
            box.top < drawing.top - 0.5 || box.bottom > drawing.bottom + 0.5) {
          out.push(`step ${at + 1}: ${element.dataset.cursor || element.dataset.node || 'a ring'}`);
        }
      }
      return out;
    });
    assert.deepEqual(outside.slice(0, 10), [], `${width} px`);
    await page.close();
  }
});

test('at 400 px the drawing starts on the first screen and stays put from step to step', async () => {
  const page = await newPage(browser, errors, 400);
  await open(page, makePage(randomKeys(30, 100, 4), 'narrow.html'));
  const tops = await eachStep(page, () => [document.getElementById('tree').getBoundingClientRect().top], 7);
  assert.ok(tops[0] + 200 < 900, `the drawing starts ${tops[0]} px down a 900 px screen`);
  assert.deepEqual([...new Set(tops)], [tops[0]], 'the same place at every step');
  await page.close();
});

// The step's box, at 400 and 1200 px, in English and Turkish, at every
// step of 8 keys and of 16 keys with many repeats (long texts that make the
// narrow box scroll): read at its top, scrolled a little and scrolled to
// its end, the box cuts none of its lines at its edges, the camera's
// buttons cover none of them, and a text longer than the box can scroll.
test('the step box cuts no line and the camera buttons cover none, scrolled or not', async () => {
  const cases = [
    ['eight.html', [5, 3, 8, 1, 4, 7, 9, 2]],
    ['repeats.html', [3, 1, 2, 1, 3, 2, 2, 1, 3, 1, 2, 3, 2, 1, 1, 3]],
  ];
  for (const [name, keys] of cases) {
    const file = makePage(keys, name);
    for (const width of [400, 1200]) {
      for (const lang of ['en', 'tr']) {
        const page = await newPage(browser, errors, width);
        await open(page, file, `#step=1&lang=${lang}`);
        const faults = await page.evaluate(async () => {
          const box = document.getElementById('now');
          const slider = document.getElementById('slider');
          const where = document.getElementById('where');
          const buttons = () => Array.from(document.querySelectorAll('#camera button'), (b) => b.getBoundingClientRect())
            .filter((b) => b.width > 0);
          const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
          // Each line of each text in the box that shows at all must show whole
          // and uncovered.
          const faultsNow = (at, scrolled) => {
            const inner = box.getBoundingClientRect();
            const top = inner.top + box.clientTop;
            const bottom = top + box.clientHeight;
            const covering = buttons();
            const found = [];
            const texts = document.createTreeWalker(box, NodeFilter.SHOW_TEXT);
            for (let text = texts.nextNode(); text; text = texts.nextNode()) {
              const range = document.createRange();
              range.selectNodeContents(text);
              for (const line of range.getClientRects()) {
                if (line.height === 0 || line.bottom <= top + 0.5 || line.top >= bottom - 0.5) continue;
                const said = `step ${at + 1} ${scrolled} "${text.data.slice(0, 24)}"`;
                if (line.top < top - 0.5 || line.bottom > bottom + 0.5) found.push(`${said} cut`);
                if (covering.some((button) => meets(button, line))) found.push(`${said} covered`);
              }
            }
            if (box.scrollHeight > box.clientHeight && !['auto', 'scroll'].includes(getComputedStyle(box).overflowY)) {
              found.push(`step ${at + 1}: a longer text than the box does not scroll`);
            }
            return found;
          };
          const found = [];
          for (let at = 0; at <= Number(slider.max); ++at) {
            if (at > 0) {
              const before = where.textContent;
              slider.value = String(at);
              slider.dispatchEvent(new Event('input'));
              while (where.textContent === before) await new Promise((resolve) => setTimeout(resolve, 5));
            }
            // The page scrolls the box to where it may stop at once.
            for (const [scrolled, scrollTop] of [['at the top', 0], ['a little down', 30], ['at the end', box.scrollHeight]]) {
              box.scrollTop = scrollTop;
              found.push(...faultsNow(at, scrolled));
            }
          }
          return found;
        });
        assert.deepEqual(faults.slice(0, 6), [], `${name}, ${width} px, ${lang}: ${faults.length} faults`);
        await page.close();
      }
    }
  }
});

test('following the cursors in 1,000 keys: nodes at least 24 px high, current in view, nothing under the overview', async () => {
  const file = makePage(randomKeys(1000, 1000000, 5), 'thousand.html');
  for (const width of [1200, 400]) {
    const page = await newPage(browser, errors, width);
    await open(page, file);
    const found = await eachStep(page, (at) => {
      const drawing = document.getElementById('tree').getBoundingClientRect();
      const heights = Array.from(document.querySelectorAll('#nodes g.node'))
        .filter((g) => g.style.display !== 'none').map((g) => g.firstChild.getBoundingClientRect().height);
      const current = document.querySelector('#tags g.tag[data-cursor="current"]').getBoundingClientRect();
      const inView = current.left >= drawing.left && current.right <= drawing.right &&
        current.top >= drawing.top && current.bottom <= drawing.bottom;
      const overview = document.getElementById('overview');
      const box = overview.getBoundingClientRect();
      // What the drawing shows of each node and tag: its box clipped to the drawing.
      const shown = Array.from(document.querySelectorAll('#nodes g.node, #tags g.tag'))
        .filter((g) => g.style.display !== 'none').map((g) => g.getBoundingClientRect()).map((r) => ({
          left: Math.max(r.left, drawing.left), right: Math.min(r.right, drawing.right),
          top: Math.max(r.top, drawing.top), bottom: Math.min(r.bottom, drawing.bottom) }));
      const covered = !overview.hidden && shown.some((r) => r.left < r.right && r.top < r.bottom &&
        r.left < box.right && r.right > box.left && r.top < box.bottom && r.bottom > box.top);
      return heights.length > 0 ? [{ at, least: Math.min(...heights), inView, covered }] : [];
    }, 151);
    assert.ok(found.length > 150, `${found.length} steps checked`);
    for (const { at, least, inView, covered } of found) {
      assert.ok(least >= 24, `${width} px, step ${at + 1}: a node ${least} px high`);
      assert.ok(inView, `${width} px, step ${at + 1}: current's tag out of view`);
      // At 400 px the overview stands under the drawing, never over it.
      if (width === 400) assert.ok(!covered, `400 px, step ${at + 1}: the overview covers a node or tag`);
    }
    await page.close();
  }
});

// Folded about the cursors, a large tree shows every node a step works on
// inside the drawing and at least 24 px high, at a dozen steps spread over
// the recording; the folds keep axe-core content at its start and middle.
// A small tree keeps the whole-tree view at 400 px too: nothing folded,
// and every node in the tree (those of the insertions before the step's,
// and the step's working nodes) drawn inside the drawing at 24 px or more.
test('a 13-key tree is drawn whole, at 24 px or more, at 1200 and 400 px', async () => {
  const { file, json } = makeRecording(show, randomKeys(13, 100, 5), dir, 'small.html');
  const starts = [];
  json.insertions.reduce((at, insertion) => { starts.push(at); return at + insertion.steps.length; }, 0);
  const samples = workingNodes(json, 30).map(({ at, nodes }) => {
    const before = starts.filter((start) => start <= at).length - 1;
    return { at, nodes: [...new Set([...nodes, ...Array.from({ length: before }, (_, node) => node)])] };
  });
  for (const width of [1200, 400]) {
    const page = await newPage(browser, errors, width);
    await open(page, file);
    const results = await missingAt(page, samples);
    assert.deepEqual(results.filter((result) => result.missing.length > 0), [], `${width} px`);
    assert.equal(await page.$$eval('#nodes g.fold', (folds) => folds.length), 0, `${width} px: nothing folded`);
    await page.close();
  }
});

// The "inserting" badge beside current on the way down covers no fold
// triangle, no fold's or node's label and no cursor's tag, at 400 px, at
// every step of the descent of sampled insertions into 1,000 keys.
test('at 400 px the inserting badge covers no fold, label or tag', async () => {
  const { file, json } = makeRecording(show, randomKeys(1000, 1000000, 9), dir, 'badge.html');
  const page = await newPage(browser, errors, 400);
  await open(page, file);
  let checked = 0;
  for (const insertion of [100, 400, 700, 999]) {
    const { steps } = json.insertions[insertion];
    for (let step = 0; step < steps.length && steps[step].line !== 'handle basi'; ++step) {
      await open(page, file, `#step=${insertion + 1}.${step + 1}`);
      await page.waitForSelector('#tree[aria-busy="false"]');
      const covered = await page.evaluate(() => {
        const badge = document.querySelector('#marks g.new-key');
        if (!badge) return null;
        const own = badge.getBoundingClientRect();
        const meets = (b) => own.left < b.right && b.left < own.right && own.top < b.bottom && b.top < own.bottom;
        const others = document.querySelectorAll('#nodes g.fold polygon, #nodes g.fold text, #nodes g.node text, #tags g');
        return Array.from(others).filter((element) => {
          const box = element.getBoundingClientRect();
          return box.width > 0 && getComputedStyle(element).display !== 'none' && meets(box);
        }).map((element) => element.textContent || element.tagName);
      });
      if (covered === null) continue;
      ++checked;
      assert.deepEqual(covered, [], `#step=${insertion + 1}.${step + 1}`);
    }
  }
  assert.ok(checked > 20, `${checked} steps with the badge`);
  await page.close();
});

test('the nodes a step works on are on screen at 24 px or more in 200, 1,000 and 10,000 keys', async () => {
  for (const count of [200, 1000, 10000]) {
    const { file, json } = makeRecording(show, randomKeys(count, 1000000, 7), dir, `work-${count}.html`);
    const samples = workingNodes(json, 12);
    for (const width of [1200, 400]) {
      const page = await newPage(browser, errors, width);
      await open(page, file);
      const results = await missingAt(page, samples);
      assert.equal(results.length, samples.length);
      assert.deepEqual(results.filter((result) => result.missing.length > 0), [], `${count} keys, ${width} px`);
      if (count === 1000) {
        const folds = await page.$$eval('#nodes g.fold', (folds) => folds.map((fold) => fold.getAttribute('aria-label')));
        assert.ok(folds.length > 0 && folds.every((name) => /^\d+ keys? folded, black height \d+$/.test(name)), String(folds));
        assert.deepEqual(await axeViolations(page), [], `the last step at ${width} px`);
        for (const [state, hash] of [['start', '#step=1.1'], ['mid-recording', `#step=${count / 2}.3`]]) {
          await open(page, file, hash);
          assert.deepEqual(await axeViolations(page), [], `${state} at ${width} px`);
        }
      }
      await page.close();
    }
  }
});

test('the zoom buttons and the wheel zoom, a drag pans, and the overview shows a large tree', async () => {
  const page = await newPage(browser, errors, 1200);
  await open(page, makePage(randomKeys(200, 1000, 9), 'two-hundred.html'), '#step=150.5');
  const viewBox = () => page.$eval('#tree', (svg) => svg.getAttribute('viewBox').split(' ').map(Number));
  assert.equal(await page.$eval('#overview', (canvas) => canvas.hidden), false, 'the overview is shown');
  const before = await viewBox();
  await page.click('#zoom-in');
  const zoomed = await viewBox();
  assert.ok(Math.abs(zoomed[2] - before[2] / 1.25) < 1e-6, `zoomed in: ${before} to ${zoomed}`);
  const box = await page.$eval('#tree', (svg) => { const r = svg.getBoundingClientRect(); return [r.left, r.top]; });
  await page.mouse.move(box[0] + 300, box[1] + 300);
  await page.mouse.wheel({ deltaY: 200 });
  const wheeled = await viewBox();
  assert.ok(wheeled[2] > zoomed[2], 'the wheel zooms out');
  await page.mouse.down();
  await page.mouse.move(box[0] + 200, box[1] + 250, { steps: 4 });
  await page.mouse.up();
  const dragged = await viewBox();
  assert.ok(dragged[0] > wheeled[0] && dragged[1] > wheeled[1], `a drag left and up pans right and down: ${wheeled} to ${dragged}`);
  assert.equal(dragged[2], wheeled[2], 'a drag does not zoom');
  await page.click('#whole-tree');
  assert.equal(await page.$eval('#overview', (overview) => overview.hidden), true, 'no overview of the whole tree shown whole');
  await page.close();
});

test('the broken-rule mark leaves the gold ring of a node that just turned red in view', async () => {
  const page = await newPage(browser, errors, 1200);
  await open(page, makePage([1, 2, 3, 4, 5, 6, 7, 8], 'flip.html'), '#step=4.3');
  const marks = await page.evaluate(() => {
    const node = document.querySelector('#nodes g.node[data-node="1"]');  // key 2
    const mark = document.querySelector('#tags g.broken-mark');
    const ring = node.querySelector('rect');
    return {
      classes: node.getAttribute('class'),
      ring: getComputedStyle(ring).stroke,
      changed: getComputedStyle(document.documentElement).getPropertyValue('--changed').trim(),
      mark: mark && mark.style.display !== 'none' ? mark.getBoundingClientRect().toJSON() : null,
      node: ring.getBoundingClientRect().toJSON(),
    };
  });
  assert.match(marks.classes, /\bred\b.*\bchanged\b.*\bbroken\b/);
  assert.notEqual(marks.mark, null, 'the mark is drawn');
  const middle = { x: (marks.mark.left + marks.mark.right) / 2, y: (marks.mark.top + marks.mark.bottom) / 2 };
  assert.ok(middle.x > marks.node.left && middle.x < marks.node.right + 10 && middle.y < marks.node.top + 10,
    'the mark sits on the node\'s upper corner');
  assert.ok(marks.mark.width < marks.node.width, 'the mark covers only a corner of the ring');
  await page.close();
});

// WCAG 2 contrast of two colors given as CSS rgb()/rgba(), the first
// blended over `under` when it is see-through.
test('the colors the page uses meet the contrast thresholds', async () => {
  const page = await newPage(browser, errors, 1200);
  await open(page, makePage([1, 2, 3, 4, 5, 6, 7, 8], 'colors.html'), '#step=4.3');
  const pairs = await page.evaluate(() => {
    const style = (selector, property) => getComputedStyle(document.querySelector(selector))[property];
    const opacity = (selector) => Number(getComputedStyle(document.querySelector(selector)).opacity);
    const tag = (name) => `#tags g.tag[data-cursor="${name}"]`;
    const list = [];
    for (const name of ['current', 'parent', 'grand', 'great']) {
      list.push([`${name} tag text`, 'text', style(`${tag(name)} text`, 'fill'), style(`${tag(name)} rect.fill`, 'fill'), 1]);
      const ring = document.querySelector(tag(name)).nextElementSibling;
      list.push([`${name} ring`, 'graphic', getComputedStyle(ring).stroke, 'rgb(255, 255, 255)', 1]);
      list.push([`${name} in the intro`, 'text', style(`.cursor-name.${name}`, 'color'), 'rgb(255, 255, 255)', 1]);
    }
    // A stale tag: its fill faded over the white underlay.
    const stale = document.querySelector(tag('great'));
    stale.classList.add('stale');
    list.push(['stale tag text', 'text', style(`${tag('great')} text`, 'fill'), style(`${tag('great')} rect.fill`, 'fill'), opacity(`${tag('great')} rect.fill`)]);
    stale.classList.remove('stale');
    const red = style('#nodes g.node.red rect', 'fill');
    const black = style('#nodes g.node.black rect', 'fill');
    const panel = style('#now', 'backgroundColor');
    list.push(['key on red', 'text', style('#nodes g.node.red text', 'fill'), red, 1]);
    list.push(['key on black', 'text', style('#nodes g.node.black text', 'fill'), black, 1]);
    list.push(['R on red', 'text', style('#nodes g.node.red text.rb', 'fill'), red, 1]);
    list.push(['red node on the page', 'graphic', red, 'rgb(255, 255, 255)', 1]);
    list.push(['black node on the page', 'graphic', black, 'rgb(255, 255, 255)', 1]);
    list.push(['changed ring on the page', 'graphic', style('#nodes g.node.changed rect', 'stroke'), 'rgb(255, 255, 255)', 1]);
    list.push(['the path on the page', 'graphic', getComputedStyle(document.documentElement).getPropertyValue('--changed').trim(), 'rgb(255, 255, 255)', 1]);
    list.push(['a link on the page', 'graphic', style('#edges line.edge', 'stroke'), 'rgb(255, 255, 255)', 1]);
    list.push(['broken mark on the page', 'graphic', style('#tags g.broken-mark circle', 'stroke'), 'rgb(255, 255, 255)', 1]);
    list.push(['broken mark on red', 'graphic', style('#tags g.broken-mark circle', 'fill'), red, 1]);
    list.push(['broken mark sign', 'text', style('#tags g.broken-mark text', 'fill'), style('#tags g.broken-mark circle', 'fill'), 1]);
    list.push(['labels off the tree', 'text', style('#marks g.above text', 'fill'), 'rgb(255, 255, 255)', 1]);
    list.push(['explanation', 'text', style('#explain', 'color'), panel, 1]);
    const cursor = document.querySelector('#cursors li');
    cursor.classList.add('stale');
    list.push(['stale cursor in the list', 'text', getComputedStyle(cursor).color, panel, Number(getComputedStyle(cursor).opacity)]);
    cursor.classList.remove('stale');
    list.push(['where', 'text', style('#where', 'color'), 'rgb(255, 255, 255)', 1]);
    list.push(['broken rule', 'text', style('#rules li.broken', 'color'), panel, 1]);
    return list;
  });
  const channels = (css) => {
    if (css.startsWith('#')) return [1, 3, 5].map((i) => parseInt(css.slice(i, i + 2), 16));
    return css.match(/[\d.]+/g).slice(0, 3).map(Number);
  };
  const luminance = (rgb) => {
    const [r, g, b] = rgb.map((c) => {
      const s = c / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const blend = (rgb, alpha, under) => rgb.map((c, i) => c * alpha + under[i] * (1 - alpha));
  const contrast = (a, b) => {
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
  };
  const white = [255, 255, 255];
  for (const [what, kind, fore, back, alpha] of pairs) {
    // A see-through color is what it shows over white (the page, or a tag's underlay).
    const backRgb = blend(channels(back), what === 'stale tag text' ? alpha : 1, white);
    const foreRgb = blend(channels(fore), what === 'stale tag text' ? 1 : alpha, channels(back));
    const ratio = contrast(foreRgb, backRgb);
    const least = kind === 'text' ? 4.5 : 3;
    assert.ok(ratio >= least, `${what}: ${ratio.toFixed(2)}:1 < ${least}:1 (${fore} on ${back})`);
  }
  await page.close();
});

test('Space presses a focused button, trace lines take the keyboard, the slider speaks', async () => {
  const page = await newPage(browser, errors, 1200);
  await open(page, makePage([3, 2, 1], 'keys.html'), '#step=2.1');
  const at = async () => (await shown(page)).slider;
  const start = await at();
  await page.focus('#next-step');
  await page.keyboard.press(' ');
  assert.equal(await at(), start + 1, 'Space on "next step" steps');
  assert.equal(await page.$eval('#play', (play) => play.textContent.includes('Play')), true, 'and does not play');
  await page.keyboard.press('Enter');
  assert.equal(await at(), start + 2, 'so does Enter');

  await page.focus('#trace li:nth-child(5) button');
  await page.keyboard.press('Enter');
  assert.equal(await at(), start + 4, 'Enter on the fifth trace line');
  await page.keyboard.press('Tab');
  await page.keyboard.press(' ');
  assert.equal(await at(), start + 5, 'Tab, then Space on the next line');
  assert.equal(await page.$eval('#slider', (slider) => slider.getAttribute('aria-valuetext')), 'insertion 2, step 6 of 7');
  await page.close();
});

// The marks off the tree (the place above the root or the folded path
// above the drawing, the empty link current stands on, the key being
// inserted) are kept from step to step and rewritten where they change:
// stepping, forward and back and across a change of language, must leave
// them as opening the step's address afresh draws them.
test('stepping leaves the marks off the tree and the folds as the step drawn afresh has them', async () => {
  const cases = [
    // [keys, width, the address stepped from, steps forward, steps back],
    // then Home, back to the first step: current on the empty root link,
    // which has no link from a node above.
    [[50, 20, 80, 10, 30, 70, 90, 25, 2, 1, 3, 4], 1200, '#step=1.1', 30, 8],
    [randomKeys(1000, 1000000, 4), 400, '#step=500.1', 20, 4],
  ];
  // Each page in front when it draws, as a page behind another gets no
  // frames. The folds in no particular order, as a step keeps the elements
  // of the folds it leaves alone where they stand; each seen through its
  // subtree, words, place and opacity once the glide is over.
  const marksNow = async (page) => {
    await page.bringToFront();
    await page.waitForSelector('#tree[aria-busy="false"]');
    return page.evaluate(() => [location.hash, document.getElementById('marks').innerHTML,
      Array.from(document.querySelectorAll('#nodes g.fold'), (fold) => [fold.dataset.fold, fold.getAttribute('aria-label'),
        fold.textContent, fold.getAttribute('transform'), getComputedStyle(fold).opacity].join(' | ')).sort()]);
  };
  for (const [keys, width, from, forward, back] of cases) {
    const file = makePage(keys, `marks-${keys.length}.html`);
    const stepping = await newPage(browser, errors, width);
    const fresh = await newPage(browser, errors, width);
    await open(stepping, file, from);
    const moves = [...Array(forward).fill('ArrowRight'), ...Array(back).fill('ArrowLeft'), 'Home'];
    let kinds = new Set();
    let folded = 0;
    for (const [i, key] of moves.entries()) {
      // Halfway forward the page turns to Turkish, which the address keeps.
      await stepping.bringToFront();
      if (i === Math.floor(forward / 2)) await stepping.select('#language', 'tr');
      await stepping.keyboard.press(key);
      const [hash, marks, folds] = await marksNow(stepping);
      await fresh.goto('about:blank');
      await open(fresh, file, hash);
      const [, freshMarks, freshFolds] = await marksNow(fresh);
      assert.equal(marks, freshMarks, `${keys.length} keys, ${hash} reached by ${key}`);
      assert.deepEqual(folds, freshFolds, `folds: ${keys.length} keys, ${hash} reached by ${key}`);
      kinds = new Set([...kinds, ...marks.match(/class="[\w-]+"/g)]);
      if (folds.length > 0) ++folded;
    }
    // The steps walked draw every kind of mark that a step of this tree can.
    const expected = keys.length > 100 ? ['path-above', 'nil', 'new-key'] : ['above', 'nil', 'new-key'];
    assert.deepEqual(expected.filter((kind) => !kinds.has(`class="${kind}"`)), [], `${keys.length} keys`);
    assert.equal(folded > 0, keys.length > 100, `${keys.length} keys: steps with folds`);
    await stepping.close();
    await fresh.close();
  }
});

test('with reduced motion the nodes jump to their places', async () => {
  const page = await newPage(browser, errors, 1200);
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await open(page, makePage([3, 2, 1], 'still.html'), '#step=3.8');
  const places = await page.evaluate(() => new Promise((done) => {
    const node3 = document.querySelector('#nodes g[data-node="0"]');
    const seen = new Set();
    document.getElementById('next-step').click();
    let frames = 0;
    const sample = () => {
      seen.add(node3.getAttribute('transform'));
      if (++frames < 30) requestAnimationFrame(sample); else done([...seen]);
    };
    sample();
  }));
  assert.equal(places.length, 1, `3 is drawn at one place after the rotation: ${places.join(' ')}`);
  await page.close();
});
