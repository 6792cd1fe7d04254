// What the refused modules import from.
export function one() {
  return 1;
}
export const two = 2;
const LIMIT = 3;  // its own, not exported
export class Counter {
  constructor() {
    this.count = LIMIT;
  }
}
