// The stepper page: shows the recording that the page carries in
// #rbtree-steps, at the step its address names.
import { $ } from './dom.js';
import { readIsland } from './island.js';
import { Stepper } from './stepper.js';
import { Practice } from './practice.js';
import { openLanguage } from './language.js';

const opened = location.hash;  // before load() writes the address of its first step
const stepper = new Stepper();
openLanguage(opened, stepper);
new Practice(stepper);
// Straight to the step the address names: a large recording then unpacks
// and draws only that step's insertion, not the first one as well.
// A large page's index is compressed: the page starts once it is decoded.
readIsland($('rbtree-steps'), $('rbtree-index'))
  .then((data) => stepper.load(data, (replay) => stepper.addressed(opened, replay) ?? 0))
  .then(() => { document.body.dataset.ready = 'true'; });
