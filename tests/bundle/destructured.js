// Declares top-level names by destructuring, where a clash would be unseen.
import { Counter } from './lib.js';

const { count } = new Counter();
console.log(count);
