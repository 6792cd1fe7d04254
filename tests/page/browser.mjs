// Shared by the page tests: the system Chromium driven by puppeteer-core,
// with every console error and uncaught exception collected. Exits 77
// (skipped) when Chromium or puppeteer-core is not installed.
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';

const CHROMIUM = ['/usr/bin/chromium', '/usr/bin/chromium-browser'].find((path) => existsSync(path));

export async function openBrowser() {
  let puppeteer;
  try {
    puppeteer = (await import('puppeteer-core')).default;
  } catch {
    console.log('puppeteer-core is not installed (npm ci --prefix tests/page): skipped');
    process.exit(77);
  }
  if (!CHROMIUM) {
    console.log('chromium is not installed: skipped');
    process.exit(77);
  }
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// A page whose console errors and exceptions land in `errors`.
export async function newPage(browser, errors, width = 1280) {
  const page = await browser.newPage();
  await page.setViewport({ width, height: 900 });
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  return page;
}

// What the page shows now: the step's label, title, why line and
// explanation, the cursors as the panel lists them and as the drawing tags
// them, the trace line marked in the list, the code line lit, the address.
export function shown(page) {
  return page.evaluate(() => ({
    label: document.getElementById('step-label').textContent,
    title: document.getElementById('step-title').textContent,
    why: document.getElementById('why').hidden ? '' : document.getElementById('why').textContent,
    explain: document.getElementById('explain').textContent,
    code: Number(document.querySelector('#code-lines li.now')?.dataset.line),
    where: document.getElementById('where').textContent,
    hash: location.hash,
    cursors: Array.from(document.querySelectorAll('#cursors li'), (li) => li.textContent),
    tags: Object.fromEntries(Array.from(document.querySelectorAll('#tags g.tag'),
      (g) => [g.dataset.cursor, g.dataset.at])),
    now: document.querySelector('#trace li.now .trace-line')?.textContent,
    nowTitle: document.querySelector('#trace li.now .title')?.textContent,
    broken: Array.from(document.querySelectorAll('#rules li.broken'), (li) => li.dataset.rule),
    slider: Number(document.getElementById('slider').value),
  }));
}

// The violations axe-core finds on the page as it stands, as "rule: target"
// strings (none is the goal). axe-core is installed beside puppeteer-core.
export async function axeViolations(page) {
  const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axe });
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => ({ id: v.id, targets: v.nodes.map((n) => n.target.join(' ')) })));
  return violations.flatMap((v) => v.targets.map((target) => `${v.id}: ${target}`));
}

// `document`, rbtree-show's recording, as a page carries it: each step
// with its words in Turkish beside its own, in a member "tr", taken from
// `turkish`, the recording of --lang tr.
export function withTurkish(document, turkish) {
  document.insertions.forEach((insertion, i) => insertion.steps.forEach((step, j) => {
    const told = turkish.insertions[i].steps[j];
    const words = { ...told, ...told.event };
    step.tr = Object.fromEntries(['title', 'explain', 'why', 'firstTitle', 'firstExplain']
      .filter((name) => words[name] !== undefined).map((name) => [name, words[name]]));
  }));
  return document;
}
