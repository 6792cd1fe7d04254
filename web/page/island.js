// Reads the recording the page carries (web/page/island.hpp writes it).
// #rbtree-steps holds the insertions: the JSON of rbtree-show --format json,
// or, with data-encoding="gzip base64", gzip members of `group` insertions,
// each of which decodes alone to the JSON array of its insertions.
// #rbtree-index holds what is needed before any is decoded: each
// insertion's number of steps and the tree it leaves; for an encoded island
// also the members' lengths, the keys and the names, and then the index is
// itself one gzip member in base64. The page decodes a member when one of
// its insertions is shown, with the browser's own DecompressionStream.
import { LANGUAGES } from './words.js';

export const ENCODING = 'gzip base64';

// The recording of an island and its index, for Replay: at once for a plain
// island, after the index is decoded for an encoded one.
export async function readIsland(island, indexElement) {
  if (island.dataset.encoding === undefined) {
    const index = JSON.parse(indexElement.textContent);
    const { keys, insertions } = JSON.parse(island.textContent);
    return { keys, insertions, counts: index.steps, trees: index.trees };
  }
  for (const element of [island, indexElement]) {
    if (element.dataset.encoding !== ENCODING) {
      throw new Error(`the encoding "${element.dataset.encoding}" of #${element.id} is not known`);
    }
  }
  const index = JSON.parse(await gunzip(indexElement.textContent));
  return readMembers(textOf(island), index);
}

// `slice(start, end)` of an element's text. The parser leaves an island's
// text in one Text node; slicing that node copies only the slice, where
// textContent would first copy megabytes of text that are never decoded.
function textOf(element) {
  const node = element.firstChild;
  if (element.childNodes.length === 1 && node.nodeType === Node.TEXT_NODE) {
    return { slice: (start, end) => node.substringData(start, end - start) };
  }
  const text = element.textContent;
  return { slice: (start, end) => text.slice(start, end) };
}

function readMembers(text, index) {
  const starts = [0];
  for (const length of index.members) starts.push(starts[starts.length - 1] + length);
  const { keys } = index;
  const insertions = keys.map((key, node) => ({ key, node, steps: new Array(index.steps[node]) }));
  for (const [at, names] of Object.entries(index.names)) insertions[at].names = names;
  const decoding = new Map();  // member -> the promise of its insertions
  const load = (i) => {
    const m = Math.floor(i / index.group);
    if (!decoding.has(m)) {
      decoding.set(m, gunzip(text.slice(starts[m], starts[m + 1])).then((json) => {
        for (const insertion of JSON.parse(json)) Object.assign(insertions[insertion.node], expand(insertion, keys));
      }));
    }
    return decoding.get(m);
  };
  return { keys, insertions, counts: index.steps, trees: index.trees, load };
}

const LETTERS = ['c', 'p', 'g', 'G'];  // a reference to the key at current, parent, grand, great
const REFERENCE = /\^([kcpgG^])/g;

// An insertion of a member as the JSON has it. The members write each step
// denser (island.cpp): its cursors as the new current alone when the
// others each took the place of the one below; a change as [node, color,
// left, right]; the title as its length when it begins the explanation;
// and in the words, the inserted key as ^k, the keys at the cursors as ^c,
// ^p, ^g, ^G, and a ^ as ^^, in the words of every language.
export function expand(insertion, keys) {
  let cursors = [null, null, null, null];
  for (const step of insertion.steps) {
    cursors = Array.isArray(step.cursors) ? step.cursors : [step.cursors, ...cursors.slice(0, 3)];
    const given = { k: insertion.key, '^': '^' };
    LETTERS.forEach((letter, i) => { if (cursors[i] !== null) given[letter] = keys[cursors[i]]; });
    const words = (text) => text.replace(REFERENCE, (_, letter) => String(given[letter]));
    step.cursors = { current: cursors[0], parent: cursors[1], grand: cursors[2], great: cursors[3] };
    step.changes = step.changes.map(([node, color, left, right]) => ({ node, color, left, right }));
    const title = typeof step.title === 'number' ? step.explain.slice(0, step.title) : step.title;
    step.explain = words(step.explain);
    step.title = words(title);
    if (step.why !== undefined) step.why = words(step.why);
    if (step.event && step.event.kind === 'double') {
      step.event.firstTitle = words(step.event.firstTitle);
      step.event.firstExplain = words(step.event.firstExplain);
    }
    for (const told of LANGUAGES.map((lang) => step[lang]).filter((told) => told !== undefined)) {
      for (const name of ['title', 'explain', 'why', 'firstTitle', 'firstExplain']) {
        if (told[name] !== undefined) told[name] = words(told[name]);
      }
    }
  }
  return insertion;
}

// The bytes go straight into the stream: a Blob's stream would be read
// back through the browser's blob store, a round trip per member.
function gunzip(base64) {
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  const stream = new DecompressionStream('gzip');
  const writer = stream.writable.getWriter();
  // A damaged member fails the text below; the writer's promises fail
  // with the same error, which is reported there.
  writer.write(bytes).catch(() => {});
  writer.close().catch(() => {});
  return new Response(stream.readable).text();
}
