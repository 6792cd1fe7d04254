// Reads the recording the page carries (web/page/island.hpp writes it).
// #rbtree-steps holds the insertions: the JSON of rbtree-show --format json,
// or, with data-encoding="gzip base64", gzip members of `group` insertions,
// each of which decodes alone to one JSON object of its insertions' steps
// (unpack).
// #rbtree-index holds what is needed before any is decoded: each
// insertion's number of steps and the tree it leaves; for an encoded island
// also the members' lengths, the keys and the names, and then the index is
// itself one gzip member in base64 whose trees are numbers ahead of the
// JSON (splitIndex). The page decodes a member when one of its insertions
// is shown, with the browser's own DecompressionStream.
import { CURSORS } from './cursors.js';
import { PLACES, ordinalsOf } from './names.js';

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
  const { trees, json } = splitIndex(await gunzip(indexElement.textContent).arrayBuffer());
  return readMembers(textOf(island), JSON.parse(json), trees);
}

// The trees and the JSON text of an encoded index's bytes (island.cpp):
// a count, that many 32-bit little-endian integers (the trees, as Replay
// takes them, read in place: the page's platform is little-endian, as
// every browser's is), then the JSON of the rest.
export function splitIndex(buffer) {
  const count = new DataView(buffer).getUint32(0, true);
  return { trees: new Int32Array(buffer, 4, count),
    json: new TextDecoder().decode(new Uint8Array(buffer, 4 + 4 * count)) };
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

function readMembers(text, index, trees) {
  const starts = [0];
  for (const length of index.members) starts.push(starts[starts.length - 1] + length);
  const { keys } = index;
  // Until an insertion is loaded its steps are holes, as many as it has
  // steps: one array of holes for each count, shared, as loading replaces
  // an insertion's steps and never writes into them (10,000 insertions
  // had as many arrays to make and collect as the page started).
  const holes = new Map();
  const holesOf = (count) => {
    if (!holes.has(count)) holes.set(count, new Array(count));
    return holes.get(count);
  };
  const insertions = keys.map((key, node) => ({ key, node, steps: holesOf(index.steps[node]) }));
  for (const [at, names] of Object.entries(index.names)) insertions[at].names = names;
  const decoding = new Map();  // member -> the promise of its JSON, parsed
  const decoded = new Map();   // member -> its JSON, parsed
  const fill = (member, i) => Object.assign(insertions[i], unpack(member, i - i % index.group, i, index));
  const load = (i) => {
    const m = Math.floor(i / index.group);
    if (decoded.has(m)) {
      fill(decoded.get(m), i);
      return null;
    }
    if (!decoding.has(m)) {
      decoding.set(m, gunzip(text.slice(starts[m], starts[m + 1])).text().then((json) => {
        decoded.set(m, JSON.parse(json));
        return decoded.get(m);
      }));
    }
    return decoding.get(m).then((member) => fill(member, i));
  };
  return { keys, insertions, counts: index.steps, trees, load };
}

const LETTERS = ['c', 'p', 'g', 'G'];  // a reference to the key at current, parent, grand, great
const REFERENCE = /\^(#[kcpgG]|[kcpgGn^])/g;
const WORD_NAMES = ['title', 'explain', 'why', 'firstTitle', 'firstExplain'];

// Insertion `node` as the JSON has it, {checked?, steps}, from the member
// (island.cpp) that holds the insertions from `first` on: each step's
// facts from the member's columns and its words from its phrase. A step's
// cursors are all four, [] for the step before's, or the new current alone
// with the others each moved down one place; a change is [node, color,
// left, right]. A phrase is a row of text numbers, five for each language
// (the recording's own, then the member's translations), null where the
// step has no such words; in the texts ^k stands for the inserted key, ^c
// ^p ^g ^G for the keys at the cursors, ^n for the number of keys in the
// tree the insertion leaves, ^^ for ^; ^#k ^#c ^#p ^#g ^#G for the place
// among the nodes of its key of the inserted node and of the nodes at the
// cursors (where the keys hold that key more than once), as the text's
// language writes it ("2nd", "2."). The index gives each insertion's
// number of steps and the keys. Only the insertion asked for is unpacked.
export function unpack(member, first, node, index) {
  const { keys } = index;
  const places = placesOf(keys);
  const languages = ['en', ...member.translations];
  let at = 0;
  for (let i = first; i < node; ++i) at += index.steps[i];
  const steps = [];
  let cursors = null;
  for (let s = 0; s < index.steps[node]; ++s, ++at) {
    cursors = cursorsOf(member.cursors[at], cursors);
    const given = { k: keys[node], n: node + 1, '^': '^' };
    const placed = {};  // reference -> place
    if (places[node]) placed['#k'] = places[node];
    LETTERS.forEach((letter, c) => {
      if (cursors[c] === null) return;
      given[letter] = keys[cursors[c]];
      if (places[cursors[c]]) placed[`#${letter}`] = places[cursors[c]];
    });
    const [own, ...translations] = wordsOf(member.phrases[member.words[at]], member.texts, languages, given, placed);
    steps.push(memberStep(member, at, cursors, own, translations));
  }
  return member.checked[node - first] ? { steps } : { checked: false, steps };
}

// Each node's place among the nodes of its key (0 where its key is held
// once), counted once for the keys of a page.
const placesKept = new WeakMap();
function placesOf(keys) {
  if (!placesKept.has(keys)) placesKept.set(keys, ordinalsOf(keys));
  return placesKept.get(keys);
}

function cursorsOf(given, before) {
  if (Array.isArray(given)) return given.length === 4 ? given : before;
  return [given, ...before.slice(0, 3)];
}

// For each language of a phrase, its words: {title, explain, why?, firstTitle?, firstExplain?},
// with the references given and the places written as that language writes them.
function wordsOf(phrase, texts, languages, given, placed) {
  return languages.map((lang, l) => {
    const said = (_, name) => String(name[0] === '#' ? PLACES[lang](placed[name]) : given[name]);
    const words = {};
    WORD_NAMES.forEach((name, w) => {
      const number = phrase[l * WORD_NAMES.length + w];
      if (number !== null) words[name] = texts[number].replace(REFERENCE, said);
    });
    return words;
  });
}

const changeOf = ([node, color, left, right]) => ({ node, color, left, right });
const cursorObject = (cursors) => Object.fromEntries(CURSORS.map((name, c) => [name, cursors[c]]));

function memberStep(member, at, cursors, own, translations) {
  const step = { line: member.line[at], cursors: cursorObject(cursors), changes: member.changes[at].map(changeOf),
    title: own.title, explain: own.explain };
  if (own.why !== undefined) step.why = own.why;
  for (const name of ['root', 'stale', 'broken']) {
    if (member[name][at] !== null) step[name] = member[name][at];
  }
  const event = member.event[at] && { ...member.event[at] };
  if (event) {
    step.event = event;
    if (event.first !== undefined) {
      event.first = event.first.map(changeOf);
      event.firstCursors = cursorObject(event.firstCursors);
      event.firstTitle = own.firstTitle;
      event.firstExplain = own.firstExplain;
    }
  }
  member.translations.forEach((lang, t) => { step[lang] = translations[t]; });
  return step;
}

// The bytes of base64 text. Uint8Array.fromBase64 decodes natively, where
// the loop takes several ms for the index of a large page as it starts;
// browsers without it take the loop.
export function bytesOf(base64) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The decompressed bytes, as a Response to read them from. The bytes go
// straight into the stream: a Blob's stream would be read back through the
// browser's blob store, a round trip per member.
function gunzip(base64) {
  const bytes = bytesOf(base64);
  const stream = new DecompressionStream('gzip');
  const writer = stream.writable.getWriter();
  // A damaged member fails the text below; the writer's promises fail
  // with the same error, which is reported there.
  writer.write(bytes).catch(() => {});
  writer.close().catch(() => {});
  return new Response(stream.readable);
}
