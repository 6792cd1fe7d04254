// The pages the page benchmarks measure: rbtree-show --format html of keys
// 1..n shuffled by a fixed seed (the seed is n), the same for each of them.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

export function shuffled(n) {
  const keys = Array.from({ length: n }, (_, i) => i + 1);
  let seed = n;
  for (let i = n - 1; i > 0; --i) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    const j = seed % (i + 1);
    [keys[i], keys[j]] = [keys[j], keys[i]];
  }
  return keys;
}

// Writes into `dir` the page that each of `builds` (rbtree-show programs)
// makes for each of `sizes`; returns their paths, by build, then by size.
export function writePages(builds, sizes, dir) {
  return builds.map((show, b) => sizes.map((n) => {
    const file = join(dir, `${b}-${n}.html`);
    writeFileSync(file, execFileSync(show, ['--format', 'html', '--', ...shuffled(n).map(String)],
      { maxBuffer: 2 ** 31 }));
    return file;
  }));
}
