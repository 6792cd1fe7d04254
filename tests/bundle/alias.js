// Renames an import: the joined script would call an undefined `first`.
import { one as first, two } from './lib.js';

console.log(first() + two);
