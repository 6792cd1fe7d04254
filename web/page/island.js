// The page's data island, #rbtree-steps: the recording as plain JSON, or,
// with data-encoding="gzip base64", the same JSON gzip-compressed and
// base64-encoded in members: the head with the keys, then one member for
// every `group` insertions (web/page/island.hpp). #rbtree-index says where
// each member lies in the island's text and what the page needs before it
// decodes one: each insertion's number of steps, the tree it leaves and the
// names it gives. The
// page decodes the head at once and the other members as their insertions
// are shown, with the browser's own DecompressionStream.
export const ENCODING = 'gzip base64';

// The recording of an island, for Replay: at once for plain JSON, else a
// promise that settles once the keys are decoded.
export function readIsland(island, indexElement) {
  if (island.dataset.encoding === undefined) return JSON.parse(island.textContent);
  if (island.dataset.encoding !== ENCODING) {
    throw new Error(`the recording's encoding "${island.dataset.encoding}" is not known`);
  }
  return readMembers(island.textContent, JSON.parse(indexElement.textContent));
}

async function readMembers(text, index) {
  const starts = [0];
  for (const length of index.members) starts.push(starts[starts.length - 1] + length);
  const member = (m) => gunzip(text.slice(starts[m], starts[m + 1]));
  const keys = JSON.parse((await member(0)) + ']}').keys;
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

async function gunzip(base64) {
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(stream).text();
}
