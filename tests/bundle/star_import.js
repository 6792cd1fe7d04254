// An import form one scope cannot give: a namespace object.
import * as lib from './lib.js';

console.log(lib.two);
