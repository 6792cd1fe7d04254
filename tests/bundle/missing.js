// Imports from a module that is not there.
import { one } from './lib.js';
import { gone } from './gone.js';

console.log(one() + gone);
