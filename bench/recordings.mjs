// Measures how recordings scale: rbtree-show --explain, --format json and
// --format html (bytes, seconds, peak memory) at several sizes; the page in
// Chromium (time until ready, and one step: the key handler and until
// painted) at 8 keys against larger pages; the playground (paste of N keys
// until painted, Undo). With --before, an earlier build's rbtree-show and
// playground page run too, alternating with this one's in every run, so that
// both meet the same load; each figure is printed as the range over the runs
// (lowest to highest of the per-run medians) and the page's as ratios to the
// 8-key page within a run.
//
// usage: node bench/recordings.mjs --show BIN --playground HTML
//          [--before-show BIN --before-playground HTML] [--runs N]
//          [--sizes 1000,10000,100000] [--explain-sizes 1000,10000]
//          [--before-explain-sizes 1000] [--page-sizes 1000,10000] [--paste 10,10000,100000]
// Needs puppeteer-core (npm ci --prefix tests/page) and /usr/bin/time.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { newPage, openBrowser } from '../tests/page/browser.mjs';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) =>
  (arg.startsWith('--') ? [...pairs, [arg.slice(2), all[i + 1]]] : pairs), []));
const list = (text) => (text ? text.split(',').map(Number) : []);
const runs = Number(args.runs || 3);
const builds = [{ name: 'after', show: args.show, playground: args.playground,
  explain: list(args['explain-sizes'] || '1000,10000') }];
if (args['before-show']) {
  builds.unshift({ name: 'before', show: args['before-show'], playground: args['before-playground'],
    explain: list(args['before-explain-sizes'] || '1000') });
}
const sizes = list(args.sizes || '1000,10000,100000');
const pageSizes = list(args['page-sizes'] || '1000,10000');
const pastes = list(args.paste || '10,10000');
const dir = mkdtempSync(join(tmpdir(), 'rbtree-recordings-'));

// The same keys for every build: a seeded shuffle of 1..n.
function keysOf(n) {
  const keys = Array.from({ length: n }, (_, i) => i + 1);
  let seed = 20261217;
  for (let i = n - 1; i > 0; --i) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    const j = seed % (i + 1);
    [keys[i], keys[j]] = [keys[j], keys[i]];
  }
  return keys;
}

function keyFile(n) {
  const file = join(dir, `keys-${n}`);
  writeFileSync(file, keysOf(n).join(' '));
  return file;
}

// One run of rbtree-show: its output counted, not kept.
function timeShow(show, options, n) {
  const command = `${JSON.stringify(show)} ${options} < ${keyFile(n)} | wc -c`;
  const done = spawnSync('/usr/bin/time', ['-f', '%e %M', 'sh', '-c', command], { encoding: 'utf8' });
  const [seconds, kilobytes] = done.stderr.trim().split('\n').pop().split(' ').map(Number);
  return { bytes: Number(done.stdout.trim()), seconds, peak: kilobytes * 1024 };
}

// Time from navigation to data-ready, and a few steps from where `hash`
// opens the page: the key handler's time and the time until the next frame is painted.
async function timePage(browser, file, hash) {
  const page = await newPage(browser, []);
  const start = Date.now();
  await page.goto(`file://${file}${hash}`, { timeout: 600000 });
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 600000 });
  const ready = Date.now() - start;
  const steps = [];
  for (let i = 0; i < 12; ++i) {
    steps.push(await page.evaluate(async (key) => {
      const slider = document.getElementById('slider');
      const before = slider.value;
      const t = performance.now();
      document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
      const handler = performance.now() - t;
      while (slider.value === before && performance.now() - t < 10000) await new Promise((r) => setTimeout(r, 1));
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
      return { handler, painted: performance.now() - t };
    }, i % 4 === 3 ? 'ArrowDown' : 'ArrowRight'));
  }
  await page.close();
  return { ready, handler: median(steps.map((s) => s.handler)), painted: median(steps.map((s) => s.painted)),
    worst: Math.max(...steps.map((s) => s.painted)) };
}

// Paste n keys into the playground until the step is painted; then Undo.
async function timePlayground(browser, file, n) {
  const page = await newPage(browser, []);
  await page.goto(`file://${file}`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  const keys = keysOf(n).join(' ');
  const paste = await page.evaluate(async (text, count) => {
    const where = document.getElementById('where');
    const t = performance.now();
    document.getElementById('keys-input').value = text;
    document.querySelector('#insert-form button[type=submit]').click();
    while (!where.textContent.includes(` of ${count.toLocaleString('en')}`) && !where.textContent.includes(` of ${count} `)) {
      if (document.getElementById('input-message').className === 'error') return null;
      await new Promise((r) => setTimeout(r, 1));
    }
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
    return performance.now() - t;
  }, keys, n);
  const undo = paste === null ? null : await page.evaluate(async (count) => {
    const where = document.getElementById('where');
    const t = performance.now();
    document.getElementById('undo').click();
    while (!where.textContent.includes(` of ${count - 1} `) && !where.textContent.includes(` of ${(count - 1).toLocaleString('en')}`)) {
      await new Promise((r) => setTimeout(r, 1));
    }
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
    return performance.now() - t;
  }, n);
  await page.close();
  return { paste, undo };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const results = {};  // "build what" -> [value per run]
const note = (key, value) => { (results[key] ||= []).push(value); };

const browser = await openBrowser();
try {
  for (let run = 0; run < runs; ++run) {
    for (const build of builds) {
      for (const n of sizes) {
        for (const [mode, options] of [['json', '--format json'], ['html', '--format html'], ['explain', '--explain']]) {
          if (mode === 'explain' && !build.explain.includes(n)) continue;
          const t = timeShow(build.show, options, n);
          note(`${build.name} ${mode} ${n} MB`, t.bytes / 1e6);
          note(`${build.name} ${mode} ${n} s`, t.seconds);
          note(`${build.name} ${mode} ${n} peak MB`, t.peak / 1e6);
        }
      }
      const small = join(dir, `${build.name}-8.html`);
      writeFileSync(small, execFileSync(build.show, ['--format', 'html', '--', ...keysOf(8).map(String)]));
      const base = await timePage(browser, small, '#step=1.1');
      note(`${build.name} page 8 ready ms`, base.ready);
      note(`${build.name} page 8 step painted ms`, base.painted);
      for (const n of pageSizes) {
        const file = join(dir, `${build.name}-${n}.html`);
        execFileSync('sh', ['-c', `${JSON.stringify(build.show)} --format html < ${keyFile(n)} > ${file}`]);
        const at = await timePage(browser, file, `#step=${n / 2}`);
        note(`${build.name} page ${n} ready ms`, at.ready);
        note(`${build.name} page ${n} ready x 8-key`, at.ready / base.ready);
        note(`${build.name} page ${n} step handler ms`, at.handler);
        note(`${build.name} page ${n} step painted ms`, at.painted);
        note(`${build.name} page ${n} step worst ms`, at.worst);
      }
      if (build.playground) {
        let ten = null;
        for (const n of pastes) {
          const t = await timePlayground(browser, build.playground, n);
          if (t.paste === null) {
            note(`${build.name} playground paste ${n} ms`, NaN);
            continue;
          }
          note(`${build.name} playground paste ${n} ms`, t.paste);
          note(`${build.name} playground undo ${n} ms`, t.undo);
          if (n === pastes[0]) ten = t;
          else {
            note(`${build.name} playground paste ${n} x ${pastes[0]}`, t.paste / ten.paste);
            note(`${build.name} playground undo ${n} x ${pastes[0]}`, t.undo / ten.undo);
          }
        }
      }
      process.stderr.write(`run ${run + 1}, ${build.name}: done\n`);
    }
  }
} finally {
  await browser.close();
  rmSync(dir, { recursive: true, force: true });
}

const digits = (v) => (Math.abs(v) >= 100 ? 0 : Math.abs(v) >= 10 ? 1 : 2);
for (const [key, values] of Object.entries(results)) {
  const finite = values.filter(Number.isFinite);
  if (finite.length === 0) {
    console.log(`${key.padEnd(44)} refused`);
    continue;
  }
  const low = Math.min(...finite);
  const high = Math.max(...finite);
  const text = low.toFixed(digits(high)) === high.toFixed(digits(high)) ? low.toFixed(digits(high))
    : `${low.toFixed(digits(high))}-${high.toFixed(digits(high))}`;
  console.log(`${key.padEnd(44)} ${text}`);
}
