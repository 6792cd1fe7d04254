#!/usr/bin/env python3
"""Runs two builds of rbtree-show over the same inputs and reports every
output that differs: a refactoring of the recorder or its words must leave
each byte as it was.

    python3 tests/show/compare_outputs.py OLD_RBTREE_SHOW NEW_RBTREE_SHOW [--quick]

The inputs: random keys (1 to 2,000 of them), many equal keys, sorted runs
up and down, and the extremes of int. Every format is compared (text, dot,
svg, json, html, --explain, --steps with and without --trace); html apart
from its scripts and styles, whose island carries the JSON compared on its
own and whose code and looks may change. Exits 1 if any output differs."""
import random
import re
import subprocess
import sys

SCRIPT = re.compile(rb'(<(script|style)[^>]*>).*?(</\2>)', re.S)


def inputs(quick):
    rng = random.Random(27)
    cases = [[], [0], [2, 1], [3, 2, 1], [1, 2, 3], [5, 5, 5, 5, 5],
             [-2147483648, 2147483647, 0, -1, 1, 2147483647, -2147483648],
             list(range(1, 41)), list(range(40, 0, -1))]
    sizes = [2, 3, 5, 8, 13, 31, 33, 64, 100, 101, 250, 500, 1000, 1024, 1025, 1500, 2000]
    if quick:
        sizes = [s for s in sizes if s <= 250] + [1100]
    for n in sizes:
        cases.append([rng.randint(-10**6, 10**6) for _ in range(n)])
        cases.append([rng.randint(0, max(1, n // 8)) for _ in range(n)])  # many equal
        cases.append([rng.choice([-2147483648, 2147483647, rng.randint(-2**31, 2**31 - 1)])
                      for _ in range(n)])
    for n in ([300, 2000] if not quick else [300]):
        cases.append(list(range(n)))
        cases.append(list(range(n, 0, -1)))
        cases.append([i // 3 for i in range(n)])
    return cases


def modes(keys):
    yield ['--format', 'text']
    yield ['--format', 'dot']
    yield ['--format', 'svg']
    yield ['--format', 'json']
    yield ['--format', 'html']
    yield ['--explain']
    yield ['--explain', '--color', 'always']
    if len(keys) <= 300:  # --steps grows as the square of the keys
        yield ['--steps']
        yield ['--steps', '--trace']
        yield ['--steps', '--trace', '--format', 'dot']


def run(binary, args, keys):
    text = ' '.join(map(str, keys)).encode()
    done = subprocess.run([binary, *args, '-'], input=text, capture_output=True, check=False)
    out = done.stdout
    if '--format' in args and args[args.index('--format') + 1] == 'html':
        out = SCRIPT.sub(rb'\1\3', out)
    return done.returncode, out, done.stderr


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    old, new = sys.argv[1], sys.argv[2]
    quick = '--quick' in sys.argv[3:]
    compared = differ = 0
    for keys in inputs(quick):
        for args in modes(keys):
            compared += 1
            if run(old, args, keys) != run(new, args, keys):
                differ += 1
                print(f'differs: {" ".join(args)} on {len(keys)} keys: {keys[:8]}...')
    print(f'{compared} outputs compared, {differ} differ')
    sys.exit(1 if differ else 0)


if __name__ == '__main__':
    main()
