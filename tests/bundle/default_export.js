// An export form the joined script has no place for.
import { two } from './lib.js';

export default function twice() {
  return 2 * two;
}
