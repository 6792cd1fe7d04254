// The stepper page: shows the recording that the page carries in
// #rbtree-steps, at the step its address names.
import { $ } from './dom.js';
import { addressedInsertion } from './address.js';
import { readIsland } from './island.js';
import { Stepper } from './stepper.js';
import { Practice } from './practice.js';
import { openLanguage } from './language.js';

// The phases of the start, marked for bench/page-start.mjs: the script
// runs, the recording's index is read, the insertion shown is at hand, the
// step is drawn.
performance.mark('rbtree-script');
const opened = location.hash;  // before load() writes the address of its first step
const stepper = new Stepper();
openLanguage(opened, stepper);
new Practice(stepper);

// The recording, with the insertion the address opens at hand: a large
// page decodes its index, then only the member that holds that insertion,
// and then unpacks and draws only that insertion.
async function opening() {
  const data = await readIsland($('rbtree-steps'), $('rbtree-index'));
  performance.mark('rbtree-index');
  if (data.load) await data.load(addressedInsertion(opened, data.keys.length));
  performance.mark('rbtree-insertion');
  return data;
}

// While a large page decodes, the browser would lay out and paint the page
// without its step, work that drawing the step then does over again: the
// page is not rendered until then.
document.body.hidden = true;
opening()
  .finally(() => { document.body.hidden = false; })
  .then((data) => stepper.load(data, (replay) => stepper.addressed(opened, replay) ?? 0))
  .then(() => {
    performance.mark('rbtree-ready');
    document.body.dataset.ready = 'true';
  });
