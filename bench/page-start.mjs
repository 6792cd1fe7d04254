// Measures where the stepper page's time to ready goes, in Chromium at a
// small and at larger trees of random keys, opened near the end of the
// recording: from navigation until the page's script runs (loading and
// parsing the HTML, the islands all but whole of it), then until the
// recording's index is read (the page's own set-up first), until the
// insertion shown is at hand (a large page decodes its member), and until
// the step is drawn and the page says it is ready (the marks main.js
// sets).
//
// The page sizes, and the builds if several are given, are measured in
// turn within each run, a fresh tab each, so that they meet the same load;
// printed are the median and the range of each phase over the runs, and
// the ratio of the time to ready to the smallest page's of the same build
// in the same run. With --cpu each load is traced (Chromium's
// devtools.timeline) and the page's main thread's CPU time from its first
// task of parsing until the page is ready is printed too, and of it the
// garbage collection's: on a machine that others load, the wall-clock
// phases count the time the page waited for a core, the CPU time not.
//
// usage: node bench/page-start.mjs [RBTREE_SHOW...] [--sizes 8,10000] [--runs N] [--cpu]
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
const sizes = option('--sizes', '8,10000').split(',').map(Number);
const runs = Number(option('--runs', '7'));
const cpuAt = args.indexOf('--cpu');
const cpu = cpuAt >= 0 && args.splice(cpuAt, 1).length > 0;
const builds = args.length > 0 ? args : ['build/test/rbtree-show'];
const require = createRequire(new URL('../tests/page/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const PHASES = [['html', 'rbtree-script'], ['index', 'rbtree-index'], ['insertion', 'rbtree-insertion'],
  ['draw', 'rbtree-ready']];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const cell = (values, digits = 1) =>
  `${median(values).toFixed(digits)} (${Math.min(...values).toFixed(digits)}-${Math.max(...values).toFixed(digits)})`.padEnd(20);

// The times the page marked, from the start of navigation.
async function marksOf(page) {
  await page.waitForFunction(() => document.body && document.body.dataset.ready === 'true', { timeout: 0, polling: 20 });
  return page.evaluate((names) => Object.fromEntries(names.map((name) =>
    [name, performance.getEntriesByName(name, 'mark')[0].startTime])), PHASES.map(([, mark]) => mark));
}

// The main thread's CPU time (ms) in a trace of a load, from the first task
// that parses the page until the page marks itself ready, and of it the
// garbage collection's. Tasks are counted at the top level only, as they
// hold the rest.
function cpuOf(trace) {
  const events = JSON.parse(Buffer.from(trace).toString('utf8')).traceEvents;
  const { pid, tid } = events.find((e) => e.name === 'ParseHTML');
  const ready = events.find((e) => e.name === 'rbtree-ready').ts;
  const tasks = events.filter((e) => e.pid === pid && e.tid === tid && e.ph === 'X' && e.ts <= ready)
    .sort((a, b) => a.ts - b.ts);
  const parsing = Math.min(...tasks.filter((e) => e.name === 'ParseHTML').map((e) => e.ts));
  const first = tasks.findIndex((e) => e.ts + e.dur >= parsing);
  let end = 0;
  let main = 0;
  let gc = 0;
  for (const e of tasks.slice(first)) {
    if (e.ts >= end) {
      main += e.tdur ?? 0;
      end = e.ts + e.dur;
    }
    if (e.name === 'MinorGC' || e.name === 'MajorGC') gc += e.tdur ?? 0;
  }
  return { main: main / 1000, gc: gc / 1000 };
}

const dir = mkdtempSync(join(tmpdir(), 'rbtree-page-start-'));
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu'] });
try {
  const files = writePages(builds, sizes, dir);
  const results = builds.map(() => sizes.map(() => ({ phases: PHASES.map(() => []), ready: [], ratio: [],
    main: [], gc: [] })));
  const loads = [];
  for (let run = 0; run < runs; ++run) {
    loads.push(loadavg()[0]);
    for (let s = 0; s < sizes.length; ++s) {
      for (let b = 0; b < builds.length; ++b) {
        const page = await browser.newPage();
        await page.setViewport({ width: 1200, height: 900 });
        if (cpu) await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'v8'] });
        await page.goto(`file://${files[b][s]}#step=${Math.max(1, sizes[s] - 2)}.1`, { timeout: 0 });
        const marks = await marksOf(page);
        const trace = cpu ? await page.tracing.stop() : null;
        await page.close();
        const result = results[b][s];
        if (cpu) {
          const { main, gc } = cpuOf(trace);
          result.main.push(main);
          result.gc.push(gc);
        }
        PHASES.forEach(([, mark], p) => result.phases[p].push(marks[mark] - (p === 0 ? 0 : marks[PHASES[p - 1][1]])));
        result.ready.push(marks['rbtree-ready']);
        result.ratio.push(marks['rbtree-ready'] / results[b][0].ready[run]);
      }
    }
  }
  console.log(`${runs} runs; load average ${Math.min(...loads).toFixed(1)}-${Math.max(...loads).toFixed(1)}; ms, median (range)`);
  builds.forEach((show, b) => {
    console.log(`${show}\nkeys    MB     ${PHASES.map(([name]) => name.padEnd(20)).join(' ')} ready                x smallest` +
      `${cpu ? '           main thread CPU      of it GC' : ''}`);
    sizes.forEach((n, s) => {
      const r = results[b][s];
      console.log(`${String(n).padEnd(7)} ${(statSync(files[b][s]).size / 1e6).toFixed(2).padEnd(6)} ` +
        `${r.phases.map((values) => cell(values)).join(' ')} ${cell(r.ready)} ${cell(r.ratio, 2)}` +
        `${cpu ? ` ${cell(r.main)} ${cell(r.gc)}` : ''}`);
    });
  });
} finally {
  await browser.close();
  rmSync(dir, { recursive: true, force: true });
}
