// Imports cycle_b.js, which imports this module.
import { b } from './cycle_b.js';

export const a = () => b + 1;
