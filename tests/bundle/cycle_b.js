// Imports cycle_a.js, which imports this module.
import { a } from './cycle_a.js';

export const b = 1;
export const c = () => a();
