// Where each node of the tree stands: in the column of its in-order place
// and the row of its depth.
export const ROW = 78;  // height of a level of the tree

// The places of the nodes reachable from replay.root, at its current step:
// x at the middle of the node's column (columns `columnWidth` wide, from 0),
// y at (depth + 1) * ROW; `parent` of each shown node (-1 for the root),
// `shown` in in-order, the `deepest` depth (-1 for the empty tree), the
// `row` height and the `extent` of the nodes' middles ({left, top, right,
// bottom}).
export function layOut(replay, columnWidth) {
  const n = replay.keys.length;
  const x = new Float64Array(n);
  const y = new Float64Array(n);
  const parent = new Int32Array(n).fill(-1);
  const shown = [];
  let deepest = -1;
  const stack = [];
  let node = replay.root;
  let depth = 0;
  const depthOf = new Int32Array(n);
  while (node !== null || stack.length > 0) {
    while (node !== null) {
      depthOf[node] = depth;
      stack.push(node);
      const left = replay.left[node];
      if (left !== null) parent[left] = node;
      node = left;
      depth += 1;
    }
    node = stack.pop();
    depth = depthOf[node];
    x[node] = (shown.length + 0.5) * columnWidth;
    y[node] = (depth + 1) * ROW;
    deepest = Math.max(deepest, depth);
    shown.push(node);
    const right = replay.right[node];
    if (right !== null) parent[right] = node;
    node = right;
    depth += 1;
  }
  const extent = shown.length === 0 ? { left: 0, top: 0, right: 0, bottom: 0 }
    : { left: x[shown[0]], top: ROW, right: x[shown[shown.length - 1]], bottom: (deepest + 1) * ROW };
  return { x, y, parent, shown, deepest, row: ROW, extent };
}
