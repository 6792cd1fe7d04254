// The keyboard in a drawn tree: one node of a drawing is in the Tab order
// at a time (a roving tab stop), so that Tab passes a tree of any size in
// one press, and the arrow keys move the focus: up to the parent, down to
// the first child drawn, left and right to the nearest node drawn on the
// same level. Pure: no DOM.

// The node the arrow `key` moves to from `from`, or null: `places` maps
// each node drawn to {x, y, parent, children}.
export function arrowTarget(key, from, places) {
  const at = places.get(from);
  if (!at) return null;
  if (key === 'ArrowUp') return places.has(at.parent) ? at.parent : null;
  if (key === 'ArrowDown') return at.children.find((child) => places.has(child)) ?? null;
  const side = { ArrowLeft: -1, ArrowRight: 1 }[key];
  if (side === undefined) return null;
  let nearest = null;
  let gap = Infinity;
  for (const [node, place] of places) {
    const ahead = (place.x - at.x) * side;
    if (place.y === at.y && ahead > 0 && ahead < gap) {
      nearest = node;
      gap = ahead;
    }
  }
  return nearest;
}

// The tab stop among the nodes `drawn` (a Set): the first of `preferred`
// drawn (the node focused last, then current's), else the first drawn,
// else null.
export function tabStop(drawn, preferred) {
  const found = preferred.find((node) => node !== null && node !== undefined && drawn.has(node));
  if (found !== undefined) return found;
  const first = drawn.values().next();
  return first.done ? null : first.value;
}
