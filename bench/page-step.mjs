// Measures the stepper page's step in Chromium: the time from a press of
// "next step" (or "previous step") until the step is shown (replay, layout,
// drawing, panels, and the decoding of an insertion where the page waits
// for one), at trees of several sizes, with the camera following
// the cursors and with the whole tree shown. The two views are measured in
// alternation, several runs each, and the ranges and medians over the runs
// of each run's median are printed; the ratio to the smallest tree is what
// to compare between machines.
//
// usage: node bench/page-step.mjs [RBTREE_SHOW] [--sizes N,N,...] [--runs N] [--steps N]
// Needs puppeteer-core (npm ci --prefix tests/page) and Chromium.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
const sizes = option('--sizes', '100,1000,10000').split(',').map(Number);
const runs = Number(option('--runs', '3'));
const stepsPerRun = Number(option('--steps', '40'));
const show = args[0] || 'build/test/rbtree-show';
const require = createRequire(new URL('../tests/page/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// Keys 1..n shuffled by a fixed seed.
function shuffled(n) {
  const keys = Array.from({ length: n }, (_, i) => i + 1);
  let seed = n;
  for (let i = n - 1; i > 0; --i) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    const j = seed % (i + 1);
    [keys[i], keys[j]] = [keys[j], keys[i]];
  }
  return keys;
}

const dir = mkdtempSync(join(tmpdir(), 'rbtree-page-step-'));
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu'] });
try {
  console.log('keys   view    median ms (range of run medians)   ratio to the smallest tree');
  const smallest = {};
  for (const n of sizes) {
    const file = join(dir, `${n}.html`);
    writeFileSync(file, execFileSync(show, ['--format', 'html', '--', ...shuffled(n).map(String)],
      { maxBuffer: 2 ** 31 }));
    const page = await browser.newPage();
    await page.setViewport({ width: 1200, height: 900 });
    // Near the end of the recording, where the tree is largest.
    await page.goto(`file://${file}#step=${Math.max(1, n - 2)}.1`, { timeout: 0 });
    const medians = { follow: [], whole: [] };
    for (let run = 0; run < runs; ++run) {
      for (const view of ['follow', 'whole']) {
        const times = await page.evaluate(async (view, count) => {
          const toggle = document.getElementById('whole-tree');
          if ((toggle.getAttribute('aria-pressed') === 'true') !== (view === 'whole')) toggle.click();
          const next = document.getElementById('next-step');
          const back = document.getElementById('prev-step');
          const where = document.getElementById('where');
          const found = [];
          for (let i = 0; i < count; ++i) {
            // Until the step's line under the controls is written: the end
            // of the step's work, also when part of it waits for data.
            const done = new Promise((resolve) => {
              const observer = new MutationObserver(() => {
                observer.disconnect();
                resolve(performance.now());
              });
              observer.observe(where, { childList: true, characterData: true, subtree: true });
            });
            const start = performance.now();
            (i % 2 === 0 ? next : back).click();
            found.push((await done) - start);
          }
          return found;
        }, view, stepsPerRun);
        medians[view].push(median(times));
      }
    }
    await page.close();
    for (const view of ['follow', 'whole']) {
      const all = medians[view];
      const middle = median(all);
      smallest[view] = smallest[view] || middle;
      console.log(`${String(n).padStart(6)} ${view.padEnd(7)} ${middle.toFixed(2).padStart(8)} ` +
        `(${Math.min(...all).toFixed(2)} to ${Math.max(...all).toFixed(2)})`.padEnd(28) +
        `${(middle / smallest[view]).toFixed(1)}x`);
    }
  }
} finally {
  await browser.close();
  rmSync(dir, { recursive: true, force: true });
}
