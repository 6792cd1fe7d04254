// The nodes a step works on, and whether the stepper page draws them all
// inside its drawing at a readable size: shared by the view test and the
// measuring script. The working nodes of a step are current, every ancestor
// cursor that stands on a node and is not stale, current's children in the
// tree at that step, and every node the step changed.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

export const READABLE_PX = 24;  // the least height of a drawn node

// rbtree-show's page and recording of `keys`: the page written to `dir`.
export function makeRecording(show, keys, dir, name) {
  const args = ['--', ...keys.map(String)];
  const file = join(dir, name);
  writeFileSync(file, execFileSync(show, ['--format', 'html', '--quiet', ...args], { maxBuffer: 1 << 30 }));
  const json = JSON.parse(execFileSync(show, ['--format', 'json', '--quiet', ...args], { maxBuffer: 1 << 30 }));
  return { file, json };
}

// The working nodes at `count` flat steps spread evenly over the recording
// (the first and the last among them): [{at, nodes}], found by applying each
// step's changes in turn.
export function workingNodes(json, count) {
  const total = json.insertions.reduce((sum, insertion) => sum + insertion.steps.length, 0);
  const wanted = new Set(Array.from({ length: count }, (_, i) => Math.round(i * (total - 1) / Math.max(1, count - 1))));
  const left = new Array(json.keys.length).fill(null);
  const right = new Array(json.keys.length).fill(null);
  const found = [];
  let at = 0;
  for (const insertion of json.insertions) {
    for (const step of insertion.steps) {
      for (const change of step.changes) {
        left[change.node] = change.left;
        right[change.node] = change.right;
      }
      if (wanted.has(at)) {
        const nodes = new Set(step.changes.map((change) => change.node));
        const { current } = step.cursors;
        if (current !== null) {
          nodes.add(current);
          for (const child of [left[current], right[current]]) if (child !== null) nodes.add(child);
        }
        for (const name of ['parent', 'grand', 'great']) {
          const node = step.cursors[name];
          if (node !== null && !(step.stale || []).includes(name)) nodes.add(node);
        }
        found.push({ at, nodes: [...nodes] });
      }
      ++at;
    }
  }
  return found;
}

// Goes to each flat step of `samples` with the page's slider, waits for the
// drawing to settle, and gives the working nodes not drawn whole inside the
// drawing at least READABLE_PX high: [{at, missing: [{node, why}]}]. In the
// tree's drawing, or with `in234` in the 2-3-4 view: there a node's key
// cell in its 2-3-4 node, inside the view's scrolled box.
export function missingAt(page, samples, in234 = false) {
  return page.evaluate(async (samples, least, in234) => {
    const slider = document.getElementById('slider');
    const where = document.getElementById('where');
    const svg = document.getElementById('tree');
    const pause = () => new Promise((resolve) => setTimeout(resolve, 5));
    const keyBox = (node) => {
      if (!in234) {
        const element = document.querySelector(`#nodes g.node[data-node="${node}"]`);
        return element && element.isConnected && element.style.display !== 'none'
          ? element.firstChild.getBoundingClientRect() : null;
      }
      const group = document.querySelector(`#tree234 g[data-nodes~="${node}"]`);
      if (!group) return null;
      const index = group.dataset.nodes.split(' ').indexOf(String(node));
      return group.querySelectorAll('rect.key')[index].getBoundingClientRect();
    };
    const frame = in234 ? document.getElementById('tree234-box') : svg;
    const results = [];
    for (const { at, nodes } of samples) {
      slider.value = String(at);
      slider.dispatchEvent(new Event('input'));
      // A compressed page unpacks an insertion before it shows its steps.
      while (!where.textContent.includes(` step ${at + 1} of `)) await pause();
      await new Promise((resolve) => requestAnimationFrame(resolve));
      while (svg.getAttribute('aria-busy') === 'true') await pause();
      // Inside the frame's scrollbars, where it has them.
      const outer = frame.getBoundingClientRect();
      const drawing = in234 ? { left: outer.left + frame.clientLeft, top: outer.top + frame.clientTop,
        right: outer.left + frame.clientLeft + frame.clientWidth, bottom: outer.top + frame.clientTop + frame.clientHeight }
        : outer;
      const missing = [];
      for (const node of nodes) {
        const box = keyBox(node);
        if (!box) {
          missing.push({ node, why: 'not drawn' });
        } else if (box.left < drawing.left - 0.5 || box.right > drawing.right + 0.5 ||
            box.top < drawing.top - 0.5 || box.bottom > drawing.bottom + 0.5) {
          missing.push({ node, why: 'outside the drawing' });
        } else if (box.height < least - 0.01) {
          missing.push({ node, why: `${box.height.toFixed(1)} px high` });
        }
      }
      results.push({ at, missing });
    }
    return results;
  }, samples, READABLE_PX, in234);
}
