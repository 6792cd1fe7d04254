// Imports a name that lib.js keeps to itself.
import { one, LIMIT } from './lib.js';

console.log(one() + LIMIT);
