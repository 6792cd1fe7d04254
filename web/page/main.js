// The stepper page: shows the recording that the page carries in
// #rbtree-steps, at the step its address names.
import { $ } from './dom.js';
import { Stepper } from './stepper.js';
import { Practice } from './practice.js';

const opened = location.hash;  // before load() writes the address of its first step
const stepper = new Stepper();
new Practice(stepper);
stepper.load(JSON.parse($('rbtree-steps').textContent), 0);
stepper.open(opened, false);
document.body.dataset.ready = 'true';
