#!/usr/bin/env python3
"""Checks the data island of rbtree-show --format html against --format json
for the same keys: a small page holds the JSON itself; a large one holds it
gzip-compressed and base64-encoded (data-encoding="gzip base64"), which must
decode, as any tool would decode it, to exactly the JSON. Each gzip member
must decode alone from its slice of the island, as the page decodes it, and
the index must agree with the recording: the members' lengths, the keys,
each insertion's step count, the tree it leaves and the names it gives. Such a
page must be ASCII throughout: a single other character makes a browser
decode the stretch of the page around it, island and all, as two-byte text.

usage: check_island.py RBTREE_SHOW
"""
import base64
import gzip
import json
import random
import re
import subprocess
import sys

ISLAND = re.compile(r'<script type="application/json" id="rbtree-steps"( data-encoding="([^"]*)")?>'
                    r'([^<]*)</script>')
INDEX = re.compile(r'<script type="application/json" id="rbtree-index">([^<]*)</script>')


def output(show, fmt, keys):
    return subprocess.run([show, "--format", fmt, "--", *map(str, keys)], capture_output=True,
                          check=True).stdout


def trees_after(document):
    """For each insertion: the root and every node it changed, as it left them."""
    root = -1
    for insertion in document["insertions"]:
        nodes = {}
        for step in insertion["steps"]:
            for change in step["changes"]:
                nodes[change["node"]] = [change["color"], -1 if change["left"] is None else change["left"],
                                         -1 if change["right"] is None else change["right"]]
            if "root" in step:
                root = step["root"]
        yield [root] + [value for node in sorted(nodes) for value in [node] + nodes[node]]


def check(show, keys):
    expected = output(show, "json", keys)
    page = output(show, "html", keys).decode()
    island = ISLAND.search(page)
    assert island, "no island"
    if island.group(2) is None:
        assert island.group(3).encode() == expected.replace(b"<", b"\\u003c"), "plain island differs"
        return "plain"
    assert island.group(2) == "gzip base64", island.group(2)
    assert page.isascii(), "an encoded page holds a character outside ASCII"
    text = island.group(3)
    assert gzip.decompress(base64.b64decode(text, validate=True)) == expected, "decoded island differs"

    index = json.loads(INDEX.search(page).group(1))
    members = index["members"]
    assert sum(members) == len(text), "members do not cover the island"
    pieces, at = [], 0
    for length in members:
        pieces.append(gzip.decompress(base64.b64decode(text[at:at + length], validate=True)))
        at += length
    assert b"".join(pieces) == expected, "members decoded one by one differ"
    document = json.loads(expected)
    group = index["group"]
    assert len(members) == 1 + -(-len(keys) // group), (len(members), group)
    assert json.loads(pieces[0].decode() + "]}")["keys"] == keys, "the first member is not the head"
    assert index["keys"] == keys, "the index's keys"
    assert index["steps"] == [len(i["steps"]) for i in document["insertions"]], "step counts"
    assert index["trees"] == list(trees_after(document)), "trees after each insertion"
    assert index["names"] == {str(i): insertion["names"] for i, insertion in enumerate(document["insertions"])
                              if "names" in insertion}, "names"
    return "encoded"


def main():
    show = sys.argv[1]
    generator = random.Random(20)
    cases = [list(range(1, 9)), generator.sample(range(-10**6, 10**6), 100),
             generator.sample(range(-10**6, 10**6), 101), [generator.randrange(300) for _ in range(1000)]]
    kinds = [check(show, keys) for keys in cases]
    assert kinds == ["plain", "plain", "encoded", "encoded"], kinds
    print("islands:", ", ".join(f"{len(k)} keys {kind}" for k, kind in zip(cases, kinds)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
