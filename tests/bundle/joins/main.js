// Imports square.js before units.js, which square.js imports too: the
// script holds units.js once, before square.js.
import {
  area,
  Square,
} from './shapes/square.js';
import { UNIT } from './units.js';

console.log(area(new Square(2 * UNIT)));
