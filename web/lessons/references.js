// The references in a lesson's words: the nodes and events it names, in
// braces, which the page renders from the lesson's recording and a test
// holds against it.
//   {node:K}                 the node of key K (K#N: the N'th node of key K,
//                            in the order inserted, for equal keys)
//   {event:KIND K at I.J}    step J of insertion I (both from 1) does KIND
//                            at the node K (K#N as above), KIND one of
//                            EVENT_KINDS
//   {figures}                the figures of the tree the lesson ends with
// Pure: no DOM.

// flip, single and double are the recording's events at a node (a double
// rotation named by the grandparent); link: the new node K is linked into
// the tree; blacken: the root K turns from red to black.
export const EVENT_KINDS = ['flip', 'single', 'double', 'link', 'blacken'];

const REFERENCE = /\{([a-z]+)(?::([^{}]*))?\}/g;
const NODE = /^(-?\d+)(?:#([1-9]\d*))?$/;
const EVENT = /^([a-z]+) (\S+) at ([1-9]\d*)\.([1-9]\d*)$/;

function nodeReference(written, whole) {
  const match = NODE.exec(written);
  if (!match) throw new Error(`${whole}: "${written}" names no node (K or K#N)`);
  return { key: Number(match[1]), nth: match[2] === undefined ? 1 : Number(match[2]) };
}

function eventReference(written, whole) {
  const match = EVENT.exec(written);
  if (!match || !EVENT_KINDS.includes(match[1])) {
    throw new Error(`${whole}: an event is "KIND K at I.J", KIND one of ${EVENT_KINDS.join(', ')}`);
  }
  return { kind: match[1], ...nodeReference(match[2], whole), insertion: Number(match[3]), index: Number(match[4]) };
}

// The parts of `text` in order: {text} for words, {node: {key, nth}},
// {event: {kind, key, nth, insertion, index}} and {figures: true}. Throws
// on a reference it does not know, so that a mistyped one is not shown as
// words.
export function lessonParts(text) {
  const parts = [];
  let from = 0;
  for (const match of text.matchAll(REFERENCE)) {
    if (match.index > from) parts.push({ text: text.slice(from, match.index) });
    const [whole, name, written] = match;
    if (name === 'node' && written !== undefined) parts.push({ node: nodeReference(written, whole) });
    else if (name === 'event' && written !== undefined) parts.push({ event: eventReference(written, whole) });
    else if (name === 'figures' && written === undefined) parts.push({ figures: true });
    else throw new Error(`${whole} is not a reference: {node:...}, {event:...} or {figures}`);
    from = match.index + whole.length;
  }
  if (from < text.length) parts.push({ text: text.slice(from) });
  const stray = parts.find((part) => part.text !== undefined && /[{}]/.test(part.text));
  if (stray) throw new Error(`a brace that starts or ends no reference in "${stray.text}"`);
  return parts;
}

// The node (its index in `keys`) that holds the nth key equal to `key`,
// counted in the order inserted; -1 if there is none.
export function nodeOfKey(keys, key, nth) {
  let seen = 0;
  for (let node = 0; node < keys.length; ++node) {
    if (keys[node] === key && ++seen === nth) return node;
  }
  return -1;
}

// `template` with each {name} replaced by values[name].
export function filled(template, values) {
  return template.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
}
