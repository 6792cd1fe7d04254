// The learner's hands on the drawing: the zoom buttons, the whole-tree
// toggle, the wheel, one pointer to pan and two to pinch, a click on a
// node. Each is reported to `on`: zoom(factor, px, py) about a point of the
// screen (px, py in px from the drawing's corner; none for the cursors),
// pan(dx, dy) in px, toggleWhole(), togglePath() (the folded path above
// the cursors, by its button or a click on it) and pickNode(node).
export const ZOOM_STEP = 1.25;      // one press of a zoom button
const WHEEL_ZOOM = 0.0015;          // the zoom's exponent per pixel the wheel turns

export function bindInput(svg, { zoomIn, zoomOut, whole, openPath }, on) {
  zoomIn.addEventListener('click', () => on.zoom(ZOOM_STEP));
  openPath.addEventListener('click', () => on.togglePath());
  zoomOut.addEventListener('click', () => on.zoom(1 / ZOOM_STEP));
  whole.addEventListener('click', () => on.toggleWhole());
  const point = (event) => {
    const rect = svg.getBoundingClientRect();
    return [event.clientX - rect.left, event.clientY - rect.top];
  };
  svg.addEventListener('wheel', (event) => {
    event.preventDefault();
    on.zoom(Math.exp(-event.deltaY * WHEEL_ZOOM), ...point(event));
  }, { passive: false });
  const pointers = new Map();
  svg.addEventListener('pointerdown', (event) => {
    pointers.set(event.pointerId, point(event));
    svg.setPointerCapture(event.pointerId);
  });
  svg.addEventListener('pointermove', (event) => {
    const last = pointers.get(event.pointerId);
    if (!last) return;
    const now = point(event);
    if (pointers.size === 1) {
      on.pan(now[0] - last[0], now[1] - last[1]);
    } else if (pointers.size === 2) {
      const other = [...pointers].find(([id]) => id !== event.pointerId)[1];
      const before = Math.hypot(last[0] - other[0], last[1] - other[1]);
      const after = Math.hypot(now[0] - other[0], now[1] - other[1]);
      if (before > 0) on.zoom(after / before, (now[0] + other[0]) / 2, (now[1] + other[1]) / 2);
    }
    pointers.set(event.pointerId, now);
  });
  const lift = (event) => pointers.delete(event.pointerId);
  svg.addEventListener('pointerup', lift);
  svg.addEventListener('pointercancel', lift);
  // The drawing captures the pointer (to pan), so a click lands on the SVG
  // itself: the node is the one under the pointer.
  svg.addEventListener('click', (event) => {
    const under = document.elementsFromPoint(event.clientX, event.clientY);
    const node = under.map((element) => element.closest('g.node[data-node]')).find((element) => element);
    if (node && svg.contains(node)) on.pickNode(Number(node.dataset.node));
    if (under.some((element) => element.closest('g.path-above'))) on.togglePath();
  });
}
