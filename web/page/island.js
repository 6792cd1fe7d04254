// The page's data island, #rbtree-steps: the recording as plain JSON, or,
// with data-encoding="gzip base64", the same JSON gzip-compressed and
// base64-encoded in members: the head with the keys, then one member for
// every `group` insertions (web/page/island.hpp). #rbtree-index says where
// each member lies in the island's text and what the page needs before it
// decodes one: the keys, each insertion's number of steps, the tree it
// leaves and the names it gives. The page decodes a member when one of its
// insertions is shown, with the browser's own DecompressionStream; the
// head, which the index repeats, it never needs.
export const ENCODING = 'gzip base64';

// The recording of an island, for Replay.
export function readIsland(island, indexElement) {
  if (island.dataset.encoding === undefined) return JSON.parse(island.textContent);
  if (island.dataset.encoding !== ENCODING) {
    throw new Error(`the recording's encoding "${island.dataset.encoding}" is not known`);
  }
  return readMembers(textOf(island), JSON.parse(indexElement.textContent));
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
  const member = (m) => gunzip(text.slice(starts[m], starts[m + 1]));
  const { keys } = index;
  const insertions = keys.map((key, node) => ({ key, node, steps: new Array(index.steps[node]) }));
  for (const [at, names] of Object.entries(index.names)) insertions[at].names = names;
  const decoding = new Map();  // member -> the promise of its insertions
  const load = (i) => {
    const m = 1 + Math.floor(i / index.group);
    if (!decoding.has(m)) {
      decoding.set(m, member(m).then((json) => {
        parseInsertions(json).forEach((insertion) => Object.assign(insertions[insertion.node], insertion));
      }));
    }
    return decoding.get(m);
  };
  return { keys, insertions, counts: index.steps, trees: index.trees, load };
}

// A member's insertions: "\n{...}" or ",\n{...}" each, the last member
// ending the document with "\n]}\n".
export function parseInsertions(json) {
  return JSON.parse('[' + json.replace(/^,/, '').replace(/\n\]\}\n$/, '') + ']');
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
