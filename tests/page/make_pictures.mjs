// Makes the README's pictures from the stepper page: a screenshot at a
// rotation step, an animated GIF of a few insertions, step by step, and a
// screenshot of the playground. Needs ImageMagick's convert.
//
// usage: node make_pictures.mjs RBTREE_SHOW PLAYGROUND_HTML OUTPUT_DIR
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { newPage, openBrowser } from './browser.mjs';

const [show, playground, out] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'rbtree-pictures-'));
const errors = [];
const browser = await openBrowser();

// A picture of the page from the top of one element to the bottom of
// another, or `height` pixels tall.
async function shoot(page, from, to, path, height) {
  const clip = await page.evaluate((a, b, tall) => {
    const top = document.querySelector(a).getBoundingClientRect();
    const bottom = document.querySelector(b).getBoundingClientRect();
    return { x: 0, y: top.top + scrollY, width: document.documentElement.clientWidth,
      height: tall || bottom.bottom - top.top };
  }, from, to, height);
  await page.screenshot({ path, clip, captureBeyondViewport: true });
}

async function open(keys, hash, width, height) {
  const file = join(work, 'page.html');
  writeFileSync(file, execFileSync(show, ['--format', 'html', ...keys.map(String)]));
  const page = await newPage(browser, errors, width);
  await page.setViewport({ width, height });
  await page.goto('file://' + file + hash);
  await new Promise((done) => setTimeout(done, 600));
  return page;
}

// The playground after typing 27 into a tree of seven keys, at the double
// rotation that 27 makes.
const typed = await newPage(browser, errors, 1200);
await typed.setViewport({ width: 1200, height: 1000 });
await typed.goto(`file://${playground}#keys=50,20,80,10,30,25`);
await typed.waitForFunction(() => document.body.dataset.ready === 'true');
await typed.type('#keys-input', '27');
await typed.keyboard.press('Enter');
await typed.type('#keys-input', '5, 3');
await typed.click('#last');
await new Promise((done) => setTimeout(done, 600));
await shoot(typed, '#playground', 'main', join(out, 'playground.png'));
await typed.close();

// The rotation during the descent of the eighth insertion of 1..8.
const still = await open([1, 2, 3, 4, 5, 6, 7, 8], '#step=8.7', 1200, 1000);
await shoot(still, '#controls', 'main', join(out, 'stepper-rotation.png'));
await still.close();

// Every step of inserting 1 to 5, with the moves of the rotations drawn out.
const page = await open([1, 2, 3, 4, 5], '#step=1.1', 560, 1000);
const frames = [];
const steps = await page.$eval('#slider', (slider) => Number(slider.max) + 1);
for (let at = 0; at < steps; ++at) {
  if (at > 0) {
    await page.keyboard.press('ArrowRight');
    if (await page.$('#nodes g.changed')) {
      await new Promise((done) => setTimeout(done, 160));
      const moving = join(work, `frame-${at}-a.png`);
      await shoot(page, '#now', '#tree-box', moving, 700);
      frames.push(['12', moving]);
    }
  }
  await new Promise((done) => setTimeout(done, 450));
  const frame = join(work, `frame-${at}.png`);
  await shoot(page, '#now', '#tree-box', frame, 700);
  frames.push(['150', frame]);
}
await browser.close();
execFileSync('convert', [...frames.flatMap(([delay, file]) => ['-delay', delay, file]),
  '-resize', '480x', '+dither', '-colors', '32', '-layers', 'Optimize', '-loop', '0', join(out, 'stepper.gif')]);
rmSync(work, { recursive: true, force: true });
if (errors.length > 0) {
  console.error(errors.join('\n'));
  process.exit(1);
}
