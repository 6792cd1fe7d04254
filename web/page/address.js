// The page's address: "#step=I" names the tree after insertion I (at its
// last step), "#step=I.J" the J'th step of insertion I, both from 1; the
// playground puts "keys=K,K,..." before it, joined by "&".

// The address of flat step `at` of `replay`, after `prefix` ("" for none).
export function stepAddress(replay, at, prefix) {
  const entry = replay.steps[at];
  const last = entry.index === replay.insertions[entry.insertion].steps.length - 1;
  const step = `step=${entry.insertion + 1}${last ? '' : '.' + (entry.index + 1)}`;
  return '#' + (prefix ? prefix + '&' : '') + step;
}

// The flat step index that `hash` names in `replay`, or null when it names
// none. Numbers past either end are taken as the nearest end.
export function stepFromHash(hash, replay) {
  const match = /(?:^#|&)step=(\d+)(?:\.(\d+))?(?:&|$)/.exec(hash);
  if (!match || replay.steps.length === 0) return null;
  const insertion = Math.max(1, Math.min(replay.insertions.length, Number(match[1]))) - 1;
  const count = replay.insertions[insertion].steps.length;
  const index = match[2] === undefined ? count : Math.max(1, Math.min(count, Number(match[2])));
  return replay.starts[insertion] + index - 1;
}

// The "keys=" part of `hash`: `raw` as written, and `text` decoded from
// percent-encoding, or null when it is not valid percent-encoded UTF-8.
// An address without keys gives "" for both.
export function keysFromHash(hash) {
  const match = /(?:^#|&)keys=([^&]*)/.exec(hash);
  const raw = match ? match[1] : '';
  try {
    return { raw, text: decodeURIComponent(raw) };
  } catch {
    return { raw, text: null };
  }
}
