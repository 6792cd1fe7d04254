// Measures the stepper page in Chromium at a small and at larger trees of
// random keys: the time until the page is ready (from navigation until the
// page says data-ready) and, near the end of the recording where the tree is
// largest, one step at a time: the key handler's time and the time until
// the step is painted (until the line under the controls is written, then
// the next animation frame and the task after it, which runs once that
// frame is painted). Steps go forward and back in turn, each once the one
// before has settled; with "--view whole" the whole tree is shown.
//
// The page sizes are measured in turn within each run, a fresh tab each,
// so that they meet the same load; printed are the median and the range of
// the runs' medians, and the ratio of each size's ready time to the
// smallest page's of the same build in the same run. Given several builds
// (an earlier rbtree-show, say), their pages are measured in turn too. With --trace, the steps of the last run
// are traced (Chromium's devtools.timeline) and the main thread's time per
// step is printed by kind of work (self time: script, style, layout, paint,
// ...), which says what the frame spends. With --cpu, every run's steps at
// the largest size are traced and each step's main-thread CPU time (the
// thread time of all it ran from the key press until the step was painted)
// is printed too: unlike the wall-clock times, it does not grow with the
// time the thread waits for a core on a loaded machine.
//
// usage: node bench/page-step.mjs [RBTREE_SHOW...] [--sizes 8,10000] [--runs N]
//          [--steps N] [--view follow|whole] [--trace] [--cpu]
// Needs puppeteer-core (npm ci --prefix tests/page) and Chromium.
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { writePages } from './pages.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
const flag = (name) => {
  const at = args.indexOf(name);
  if (at >= 0) args.splice(at, 1);
  return at >= 0;
};
const sizes = option('--sizes', '8,10000').split(',').map(Number);
const runs = Number(option('--runs', '5'));
const stepsPerRun = Number(option('--steps', '30'));
const view = option('--view', 'follow');
const trace = flag('--trace');
const cpu = flag('--cpu');
const builds = args.length > 0 ? args : ['build/test/rbtree-show'];
const require = createRequire(new URL('../tests/page/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const range = (values) => `${Math.min(...values).toFixed(1)}-${Math.max(...values).toFixed(1)}`;

// Notes the time the page says it is ready, from the start of navigation.
function watchReady() {
  new MutationObserver((_, observer) => {
    if (document.body && document.body.dataset.ready === 'true') {
      window.readyAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
}

// In the page: `count` steps, each timed from the key press until its
// handler returns and until it is painted.
async function stepTimes(count, wanted) {
  const toggle = document.getElementById('whole-tree');
  if ((toggle.getAttribute('aria-pressed') === 'true') !== (wanted === 'whole')) toggle.click();
  const where = document.getElementById('where');
  const tree = document.getElementById('tree');
  const settled = async () => {
    while (tree.getAttribute('aria-busy') === 'true') await new Promise((r) => setTimeout(r, 20));
    await new Promise((r) => setTimeout(r, 50));
  };
  const found = [];
  for (let i = 0; i < count; ++i) {
    await settled();
    const before = where.textContent;
    const written = new Promise((resolve) => {
      const observer = new MutationObserver(() => {
        observer.disconnect();
        resolve();
      });
      observer.observe(where, { childList: true, characterData: true, subtree: true });
    });
    console.timeStamp('step pressed');
    const start = performance.now();
    document.dispatchEvent(new KeyboardEvent('keydown', { key: i % 2 === 0 ? 'ArrowRight' : 'ArrowLeft', bubbles: true }));
    const handler = performance.now() - start;
    if (where.textContent === before) await written;
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
    found.push({ handler, painted: performance.now() - start });
    console.timeStamp('step painted');
  }
  await settled();
  return found;
}

// The main thread's self time per kind of work in a devtools.timeline
// trace, from each press of a step's key until it was painted: the thread
// that ran the page's script (the browser's own pages have renderers too);
// and each step's CPU time on that thread, in ms (the self thread time of
// all that ran in its window).
function selfTimes(events) {
  const ran = new Map();
  for (const e of events) {
    if (e.name === 'FunctionCall' && String(e.args?.data?.url).startsWith('file:')) {
      ran.set(`${e.pid}/${e.tid}`, (ran.get(`${e.pid}/${e.tid}`) || 0) + 1);
    }
  }
  const main = [...ran].sort((a, b) => b[1] - a[1])[0][0];
  const marks = events.filter((e) => e.name === 'TimeStamp' && `${e.pid}/${e.tid}` === main)
    .sort((a, b) => a.ts - b.ts);
  const windows = [];
  marks.forEach((mark, i) => {
    const next = marks[i + 1];
    if (mark.args.data.message === 'step pressed' && next) windows.push([mark.ts, next.ts]);
  });
  const windowOf = (e) => windows.findIndex(([from, to]) => e.ts >= from && e.ts < to);
  const slices = events.filter((e) => `${e.pid}/${e.tid}` === main && e.ph === 'X' && e.dur !== undefined && windowOf(e) >= 0)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const self = new Map();
  const cpu = windows.map(() => 0);
  const stack = [];
  for (const e of slices) {
    while (stack.length && stack[stack.length - 1].ts + stack[stack.length - 1].dur <= e.ts) stack.pop();
    const parent = stack[stack.length - 1];
    if (parent) self.set(parent.name, (self.get(parent.name) || 0) - e.dur);
    self.set(e.name, (self.get(e.name) || 0) + e.dur);
    // Thread time is that of the outermost slices alone, which hold the rest.
    if (!parent) cpu[windowOf(e)] += (e.tdur ?? e.dur) / 1000;
    stack.push(e);
  }
  return { self, cpu };
}

const dir = mkdtempSync(join(tmpdir(), 'rbtree-page-step-'));
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu'] });
try {
  const files = writePages(builds, sizes, dir);
  const results = builds.map(() => sizes.map(() => ({ ready: [], readyRatio: [], handler: [], painted: [], worst: [], cpu: [] })));
  const traced = builds.map(() => null);
  const loads = [];
  for (let run = 0; run < runs; ++run) {
    loads.push(loadavg()[0]);
    for (let s = 0; s < sizes.length; ++s) {
      for (let b = 0; b < builds.length; ++b) {
        const result = results[b][s];
        const page = await browser.newPage();
        await page.setViewport({ width: 1200, height: 900 });
        await page.evaluateOnNewDocument(watchReady);
        // Near the end of the recording, where the tree is largest.
        await page.goto(`file://${files[b][s]}#step=${Math.max(1, sizes[s] - 2)}.1`, { timeout: 0 });
        await page.waitForFunction(() => window.readyAt !== undefined, { timeout: 0, polling: 50 });
        const ready = await page.evaluate(() => window.readyAt);
        result.ready.push(ready);
        result.readyRatio.push(ready / results[b][0].ready[run]);
        const largest = s === sizes.length - 1;
        const tracing = largest && ((trace && run === runs - 1) || cpu);
        if (tracing) await page.tracing.start({ categories: ['devtools.timeline', 'v8.execute'] });
        const times = await page.evaluate(stepTimes, stepsPerRun, view);
        if (tracing) {
          const spent = selfTimes(JSON.parse(new TextDecoder().decode(await page.tracing.stop())).traceEvents);
          if (trace && run === runs - 1) traced[b] = spent.self;
          if (cpu) result.cpu.push(median(spent.cpu));
        }
        result.handler.push(median(times.map((t) => t.handler)));
        result.painted.push(median(times.map((t) => t.painted)));
        result.worst.push(Math.max(...times.map((t) => t.painted)));
        await page.close();
      }
    }
  }
  console.log(`${runs} runs, ${stepsPerRun} steps each, view ${view}; load average ${range(loads)}`);
  builds.forEach((show, b) => {
    console.log(`${show}\nkeys    MB     ready ms (range)      x smallest (range)   handler ms (range)   painted ms (range)   worst ms`);
    sizes.forEach((n, s) => {
      const r = results[b][s];
      const cell = (values, digits = 1) => `${median(values).toFixed(digits)} (${range(values)})`.padEnd(21);
      console.log(`${String(n).padEnd(7)} ${(statSync(files[b][s]).size / 1e6).toFixed(2).padEnd(6)} ` +
        `${cell(r.ready)} ${cell(r.readyRatio, 2)} ${cell(r.handler)} ${cell(r.painted)} ${median(r.worst).toFixed(1)}`);
    });
    if (cpu) {
      const { cpu: spent } = results[b][sizes.length - 1];
      console.log(`main thread CPU per step at ${sizes[sizes.length - 1]} keys: ${median(spent).toFixed(2)} ms (${range(spent)})`);
    }
    if (traced[b]) {
      console.log(`main thread per step at ${sizes[sizes.length - 1]} keys (self time, ms, last run):`);
      const rows = [...traced[b]].filter(([, us]) => us / stepsPerRun >= 50).sort((x, y) => y[1] - x[1]);
      for (const [name, us] of rows) console.log(`  ${name.padEnd(28)} ${(us / 1000 / stepsPerRun).toFixed(2)}`);
    }
  });
} finally {
  await browser.close();
  rmSync(dir, { recursive: true, force: true });
}
