// Small helpers for the page's elements. Only the modules that draw or
// write the page import this; the pure ones stay testable without a DOM.
const SVG = 'http://www.w3.org/2000/svg';

// The value each element was last given for each attribute that update()
// writes; kept beside the DOM, not on it.
const written = new WeakMap();

export const $ = (id) => document.getElementById(id);

// Writes an attribute only when it changes: a large tree changes little
// from one step to the next, and every write costs the browser work.
export function update(element, name, value) {
  const text = String(value);
  let values = written.get(element);
  if (!values) {
    values = new Map();
    written.set(element, values);
  }
  if (values.get(name) !== text) {
    values.set(name, text);
    element.setAttribute(name, text);
  }
}

// Writes an element's properties (textContent, className, title, ...) only
// where they change, for the same reason.
export function rewrite(element, properties) {
  for (const [name, value] of Object.entries(properties)) {
    if (element[name] !== value) element[name] = value;
  }
}

// The `count` items of `list`, each made by `make(index)` while the list
// does not hold that many (at first, or after it was emptied); a step then
// rewrites what changed in them instead of making them again.
export function itemsOf(list, count, make) {
  if (list.children.length !== count) {
    list.textContent = '';
    for (let i = 0; i < count; ++i) list.appendChild(make(i));
  }
  return list.children;
}

export function setShown(element, shown) {
  const display = shown ? '' : 'none';
  if (element.style.display !== display) element.style.display = display;
}

// An SVG element with `attributes`, appended to `parent` when one is given.
export function make(name, attributes, parent) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes || {})) {
    element.setAttribute(key, value);
  }
  if (parent) {
    parent.appendChild(element);
  }
  return element;
}

// Scrolls `box`, a scrolling list, so that its `item` is in view, placing
// it `at` (a fraction of the box's height) from the top when it is not;
// the page itself does not scroll. Reading offsets makes the browser lay
// the page out at once, so callers write everything first and scroll last.
// Precondition: `box` is positioned, so an item's offsetTop is within it.
export function scrollWithin(box, item, at) {
  const top = item.offsetTop;
  if (top < box.scrollTop || top + item.offsetHeight > box.scrollTop + box.clientHeight) {
    box.scrollTop = top - box.clientHeight * at;
  }
}
