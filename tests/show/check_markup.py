#!/usr/bin/env python3
"""Runs rbtree-show for SVG on several key sets and checks that each output
parses as XML and draws what it should: one node per key, laid out left to
right in key order without overlapping. Where Graphviz is installed, its dot
must also accept the DOT output, with and without --steps --trace.

usage: check_markup.py RBTREE_SHOW
"""
import random
import shutil
import subprocess
import sys
from xml.dom import minidom

SVG = "http://www.w3.org/2000/svg"


def output(show, fmt, keys, *options):
    done = subprocess.run([show, "--format", fmt, *options, "--", *map(str, keys)],
                          capture_output=True, text=True, check=False)
    if done.returncode != 0 or done.stderr:
        raise AssertionError(f"{fmt} {keys[:5]}...: status {done.returncode}, {done.stderr}")
    return done.stdout


def run(show, fmt, keys):
    return minidom.parseString(output(show, fmt, keys))  # raises on malformed XML


def check_dot(show, keys, where):
    """dot reads every graph of the output; a graph per step with --steps."""
    for options, graphs in (((), 1), (("--steps", "--trace"), max(1, len(keys)))):
        done = subprocess.run(["dot", "-Tsvg"], input=output(show, "dot", keys, *options),
                              capture_output=True, text=True, check=False)
        assert done.returncode == 0 and not done.stderr, f"{where} {options}: {done.stderr}"
        drawn = done.stdout.count("<svg")
        assert drawn == graphs, f"{where} {options}: dot drew {drawn} graphs, expected {graphs}"


def check_svg(svg, keys, where):
    nodes = svg.getElementsByTagNameNS(SVG, "ellipse")
    assert len(nodes) == len(keys), f"{where}: {len(nodes)} nodes for {len(keys)} keys"
    placed = []
    for ellipse in nodes:
        text = ellipse.parentNode.getElementsByTagNameNS(SVG, "text")[0].firstChild.data
        placed.append((float(ellipse.getAttribute("cx")), float(ellipse.getAttribute("rx")), int(text)))
    placed.sort()
    assert [key for _, _, key in placed] == sorted(keys), f"{where}: nodes not in key order"
    for (x1, rx, _), (x2, _, _) in zip(placed, placed[1:]):
        assert x2 - x1 >= 2 * rx, f"{where}: nodes overlap at x={x1}"


def main():
    show = sys.argv[1]
    have_dot = shutil.which("dot") is not None
    rng = random.Random(20261216)
    key_sets = {
        "empty": [],
        "one": [7],
        "one to ten": list(range(1, 11)),
        "extremes": [0, -2147483648, 2147483647, -1, 1],
        "random with repeats": [rng.randint(-50, 50) for _ in range(120)],
    }
    for name, keys in key_sets.items():
        svg = run(show, "svg", keys)
        assert svg.documentElement.tagName == "svg", name
        check_svg(svg, keys, f"svg of {name}")
        if have_dot:
            check_dot(show, keys, f"dot of {name}")
    print(f"checked {len(key_sets)} key sets as SVG" + (" and DOT" if have_dot else ""))


if __name__ == "__main__":
    main()
