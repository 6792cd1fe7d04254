// The stepper page: shows the recording that the page carries in
// #rbtree-steps, at the step its address names.
import { $ } from './dom.js';
import { readIsland } from './island.js';
import { Stepper } from './stepper.js';
import { Practice } from './practice.js';

const opened = location.hash;  // before load() writes the address of its first step
const stepper = new Stepper();
new Practice(stepper);
Promise.resolve(readIsland($('rbtree-steps'), $('rbtree-index')))
  .then((data) => stepper.load(data, 0))
  .then(() => stepper.open(opened, false))
  .then(() => { document.body.dataset.ready = 'true'; });
