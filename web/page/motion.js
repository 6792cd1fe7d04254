// The glide from one step's drawing to the next: every node moves from
// where it was drawn to where it now belongs, and the camera's view with
// them, one frame at a time. A node not drawn before appears in place.
export const ANIMATED_NODES = 1500;  // larger trees jump from step to step

// Whether a tree of `count` nodes moves smoothly: not when the learner asks
// for reduced motion, nor when it is too large to animate.
export const glides = (count) => count <= ANIMATED_NODES && !matchMedia('(prefers-reduced-motion: reduce)').matches;

// Eases in and out: 0 at 0, 1 at 1, slow at both ends.
export const ease = (t) => (t < 0.5 ? 2 * t * t : 1 - Math.pow(-2 * t + 2, 2) / 2);

// `from` ({x, y, seen, folds}: where each node was drawn, and the roots of
// the subtrees that were folded) with a place for each node of `moving`
// not drawn before that stood inside a fold: that fold's place, found by
// `parent` (-1 above the root). A subtree that opens out of its triangle
// so grows from it, instead of appearing at once; any other new node still
// appears in place.
export function emerging(from, moving, parent) {
  const x = Float64Array.from(from.x);
  const y = Float64Array.from(from.y);
  const seen = Uint8Array.from(from.seen);
  for (const node of moving) {
    if (from.seen[node]) continue;
    let at = parent[node];
    while (at !== -1 && !from.seen[at]) at = parent[at];
    if (at === -1 || !from.folds.has(at)) continue;
    x[node] = from.x[at];
    y[node] = from.y[at];
    seen[node] = 1;
  }
  return { ...from, x, y, seen };
}

export class Motion {
  constructor() {
    this.frame = null;
  }

  stop() {
    cancelAnimationFrame(this.frame);
  }

  // Moves the nodes of `shown` (of `count`) from `from` ({x, y, seen,
  // view}, or null for at once) to `to` ({x, y, view}) over `duration` ms,
  // calling paint(x, y, view, progress) for each frame, progress the share
  // of `duration` gone (1 at the end, and when not gliding). The start is
  // painted at once, and the next frame shows it as painted: the glide's
  // clock starts there rather than at the call, as painting that frame
  // again, a few ms on, would write every moving node a second time in the
  // frame that shows the step, to move them by less than a pixel.
  run(from, to, duration, shown, count, paint) {
    this.stop();
    const x = new Float64Array(count);
    const y = new Float64Array(count);
    const view = [0, 0, 0, 0];
    const paintAt = (t) => {
      const eased = ease(t);
      for (const node of shown) {
        const known = from && from.seen[node];
        x[node] = known ? from.x[node] + (to.x[node] - from.x[node]) * eased : to.x[node];
        y[node] = known ? from.y[node] + (to.y[node] - from.y[node]) * eased : to.y[node];
      }
      for (let i = 0; i < 4; ++i) {
        view[i] = from ? from.view[i] + (to.view[i] - from.view[i]) * eased : to.view[i];
      }
      paint(x, y, view, t);
    };
    paintAt(from ? 0 : 1);
    if (!from) return;
    let start = 0;
    const frame = (now) => {
      const t = duration > 0 ? Math.min(1, (now - start) / duration) : 1;
      paintAt(t);
      if (t < 1) this.frame = requestAnimationFrame(frame);
    };
    this.frame = requestAnimationFrame((now) => {
      start = now;
      this.frame = requestAnimationFrame(frame);
    });
  }
}
