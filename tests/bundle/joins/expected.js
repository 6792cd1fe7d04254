// Made at build time from the page's modules; do not edit.
(function () {
'use strict';

const UNIT = 1;
let scale = 1;

function scaled(value) {
  const size = value * scale;  // a local name, as in square.js
  return size;
}



class Square {
  constructor(side) {
    this.side = scaled(side);
  }
}

function area(square) {
  const size = square.side;
  return size * size;
}

// Imports square.js before units.js, which square.js imports too: the
// script holds units.js once, before square.js.






console.log(area(new Square(2 * UNIT)));
}());
