// Measures how often the stepper page shows every node a step works on
// inside its drawing at a readable size: the share of sampled steps at
// which it does, for random keys of several counts at 1200 and 400 px;
// with --234, in the 2-3-4 view instead.
//
// usage: node measure_view.mjs RBTREE_SHOW [--234] [STEPS [COUNT...]]
//   (40 sampled steps, and 13, 200 and 1000 keys, when not given)
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { newPage, openBrowser } from './browser.mjs';
import { randomKeys } from '../web/fixture.mjs';
import { makeRecording, missingAt, workingNodes } from './working.mjs';

const [show, ...rest] = process.argv.slice(2);
const in234 = rest[0] === '--234';
const [steps = '40', ...counts] = in234 ? rest.slice(1) : rest;
const sizes = counts.length > 0 ? counts.map(Number) : [13, 200, 1000];
const errors = [];
const browser = await openBrowser();
const dir = mkdtempSync(join(tmpdir(), 'rbtree-measure-'));
try {
  for (const count of sizes) {
    const { file, json } = makeRecording(show, randomKeys(count, 1000000, 5), dir, `keys-${count}.html`);
    const samples = workingNodes(json, Number(steps));
    for (const width of [1200, 400]) {
      const page = await newPage(browser, errors, width);
      await page.goto('file://' + file + (in234 ? '#view=234' : ''));
      await page.waitForFunction(() => document.body.dataset.ready === 'true');
      const results = await missingAt(page, samples, in234);
      const whole = results.filter((result) => result.missing.length === 0).length;
      const share = (100 * whole / results.length).toFixed(0);
      console.log(`${count} keys, ${width} px: ${whole} of ${results.length} steps (${share}%) show every working node`);
      await page.close();
    }
  }
} finally {
  await browser.close();
  rmSync(dir, { recursive: true, force: true });
}
if (errors.length > 0) console.log('console errors:', errors);
