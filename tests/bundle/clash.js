// Declares a name that lib.js declares too, unexported: in one scope the
// second declaration of LIMIT is an error.
import { two } from './lib.js';

const LIMIT = 10;
console.log(two * LIMIT);
