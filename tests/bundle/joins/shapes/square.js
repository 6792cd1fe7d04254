import { scaled } from '../units.js';

export class Square {
  constructor(side) {
    this.side = scaled(side);
  }
}

export function area(square) {
  const size = square.side;
  return size * size;
}
