// A red-black tree read as the 2-3-4 tree it draws with binary nodes, and
// the tree's figures. Pure: no DOM.
//
// The grouping: a black node heads a 2-3-4 node, and every red node belongs
// to the 2-3-4 node of its nearest black ancestor; a red root heads one of
// its own. `head` names one more red node that heads its 2-3-4 node: the
// grandparent of a double rotation's first half, which Insert colors red
// before it rotates. That 2-3-4 node is being redrawn, and its keys stay
// together; counted with its red color it would spill three keys into the
// node above.
//
// A tree is {root, left, right, color} as the replay keeps it: node numbers,
// null for no node, color 1 red and 0 black.

const RED_COLOR = 1;

// The 2-3-4 nodes of `tree`: `groups` in preorder (the top first), each
// {nodes (in key order), children (group indices, in key order), parent
// (-1 for the top), depth}; `groupOf` maps a node to its group's index
// (-1 for a node not in the tree).
export function group234(tree, head = null) {
  const n = tree.color.length;
  const groupOf = new Int32Array(n).fill(-1);
  const groups = [];
  const start = (node, parent) => {
    const above = parent === null ? null : groups[groupOf[parent]];
    if (above && tree.color[node] === RED_COLOR && node !== head) {
      groupOf[node] = groupOf[parent];
      return;
    }
    groupOf[node] = groups.length;
    groups.push({ nodes: [], children: [], parent: above ? groupOf[parent] : -1, depth: above ? above.depth + 1 : 0 });
    if (above) above.children.push(groupOf[node]);
  };
  // In order: a node is grouped when first reached, after its parent, and
  // joins its group's keys when visited, so each group's keys come in order.
  // Child groups are made in preorder, which for disjoint subtrees is key order.
  const stack = [];
  let node = tree.root;
  if (node !== null) start(node, null);
  while (node !== null || stack.length > 0) {
    while (node !== null) {
      stack.push(node);
      const left = tree.left[node];
      if (left !== null) start(left, node);
      node = left;
    }
    node = stack.pop();
    groups[groupOf[node]].nodes.push(node);
    const right = tree.right[node];
    if (right !== null) start(right, node);
    node = right;
  }
  return { groups, groupOf };
}

// The group that holds a red node under a red node (the shape that breaks
// the rules between a flip and its rotation), or -1.
export function misdrawn(tree, grouping) {
  for (let g = 0; g < grouping.groups.length; ++g) {
    for (const node of grouping.groups[g].nodes) {
      if (tree.color[node] !== RED_COLOR) continue;
      const left = tree.left[node];
      const right = tree.right[node];
      if ((left !== null && tree.color[left] === RED_COLOR) || (right !== null && tree.color[right] === RED_COLOR)) return g;
    }
  }
  return -1;
}

// The keys of every group's subtree, bottom up.
function subtreeKeys(groups) {
  const keys = groups.map((group) => group.nodes.length);
  for (let g = groups.length - 1; g > 0; --g) keys[groups[g].parent] += keys[g];
  return keys;
}

// What to draw: every group while there are at most `most`; else the
// groups on the way from the top to each group in `focus`, their children,
// and below each child not on the way a fold that counts its keys. Returns
// the top item (null for the empty tree); an item is {group, children} or
// {fold: keys}.
export function shownTree(grouping, focus, most) {
  const { groups } = grouping;
  if (groups.length === 0) return null;
  const all = groups.length <= most;
  const onWay = new Uint8Array(groups.length);
  for (let g of focus) {
    for (; g !== -1 && !onWay[g]; g = groups[g].parent) onWay[g] = 1;
  }
  const keys = all ? null : subtreeKeys(groups);
  const item = (g) => {
    const { children } = groups[g];
    if (all || onWay[g]) return { group: g, children: children.map(item) };
    const below = children.reduce((sum, child) => sum + keys[child], 0);
    return { group: g, children: below > 0 ? [{ fold: below }] : [] };
  };
  return item(0);
}

export const KEY_WIDTH = 44;   // a key's cell in a 2-3-4 node
export const BOX_PAD = 4;          // inside a node's box, each side
export const FOLD_WIDTH = 76;  // a fold's box
export const BOX_GAP = 14;         // between neighbours
export const LEVEL_234 = 70;       // from one level to the next

// An item's box width.
export function itemWidth(grouping, item) {
  return item.fold !== undefined ? FOLD_WIDTH : grouping.groups[item.group].nodes.length * KEY_WIDTH + 2 * BOX_PAD;
}

// Places the items of `top`: the leaves left to right, each parent over
// the middle of its children (moved right if that would overlap the node
// before it on its level). Returns the items in preorder, each with x (its
// middle), y (its top), width and parent (the parent item or null), and the
// drawing's width and height.
export function layOut234(grouping, top) {
  const placed = [];
  const rightmost = [];  // the right edge reached on each level
  let next = 0;
  let deepest = 0;
  const place = (item, depth, parent) => {
    const width = itemWidth(grouping, item);
    const at = { ...item, width, y: depth * LEVEL_234, parent, depth };
    placed.push(at);
    deepest = Math.max(deepest, depth);
    const kids = item.children || [];
    at.children = kids.map((child) => place(child, depth + 1, at));
    let x;
    if (kids.length === 0) {
      x = next + width / 2;
      next += width + BOX_GAP;
    } else {
      x = (at.children[0].x + at.children[at.children.length - 1].x) / 2;
    }
    const left = rightmost[depth] === undefined ? 0 : rightmost[depth] + BOX_GAP;
    at.x = Math.max(x, left + width / 2);
    rightmost[depth] = at.x + width / 2;
    next = Math.max(next, rightmost[depth] + BOX_GAP);
    return at;
  };
  if (top) place(top, 0, null);
  return { items: placed, width: Math.max(0, next - BOX_GAP), height: top ? deepest * LEVEL_234 + LEVEL_234 : 0 };
}

// n, the height (nodes on the longest way down from the root), the black
// height (black nodes on the way down the left side; the same on every way
// while the black rule holds) and the bound on the height, 2 log2(n + 1).
export function treeFigures(tree) {
  let n = 0;
  let height = 0;
  const stack = tree.root === null ? [] : [[tree.root, 1]];
  while (stack.length > 0) {
    const [node, depth] = stack.pop();
    n += 1;
    height = Math.max(height, depth);
    for (const child of [tree.left[node], tree.right[node]]) {
      if (child !== null) stack.push([child, depth + 1]);
    }
  }
  let blackHeight = 0;
  for (let node = tree.root; node !== null; node = tree.left[node]) {
    if (tree.color[node] !== RED_COLOR) blackHeight += 1;
  }
  return { n, height, blackHeight, bound: 2 * Math.log2(n + 1) };
}

// What a step did to the 2-3-4 tree, for a learner: {said, marked (a group
// index or -1), misdrawn (a group index or -1)}. `step` is the step shown
// (a first half when `half`), `tree` and `grouping` the tree at it,
// `linked` the new node when this step links it (else null), `name` names
// a node.
export function stepIn234(step, tree, grouping, linked, name, half) {
  const wrong = misdrawn(tree, grouping);
  const groupAt = (node) => grouping.groupOf[node];
  const keysOf = (g) => grouping.groups[g].nodes.map(name).join(' ');
  const broken = wrong === -1 ? '' : ` The 2-3-4 node (${keysOf(wrong)}) is drawn in a shape that breaks the rules, same keys.`;
  const kind = step.event?.kind;
  if (kind === 'flip') {
    const node = step.event.node;
    const said = tree.root === node ? 'The root splits: the tree grows one level.'
      : `Split: the middle key ${name(node)} moves up into its parent node.`;
    return { said: said + broken, marked: groupAt(node), misdrawn: wrong };
  }
  if (kind === 'single' || kind === 'double') {
    const g = groupAt(step.event.node);
    const which = half ? 'First half of the double rotation: same keys' : 'Same keys';
    return { said: `${which} (${keysOf(g)}), redrawn.${broken}`, marked: g, misdrawn: wrong };
  }
  if (linked !== null) {
    const g = groupAt(linked);
    const count = grouping.groups[g].nodes.length;
    const said = count === 1 ? `The new key ${name(linked)} is the tree\u2019s one 2-3-4 node.`
      : `The new key ${name(linked)} joins the bottom node: ${count - 1} \u2192 ${count} keys.`;
    return { said: said + broken, marked: g, misdrawn: wrong };
  }
  return { said: broken.trim(), marked: -1, misdrawn: wrong };
}
