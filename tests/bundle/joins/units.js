export const UNIT = 1;
export let scale = 1;

export function scaled(value) {
  const size = value * scale;  // a local name, as in square.js
  return size;
}
