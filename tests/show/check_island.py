#!/usr/bin/env python3
"""Checks the page of rbtree-show --format html against --format json for the
same keys. Each step of the page's recording holds its words in Turkish as
well, in a member "tr": {"title", "explain", "why", "firstTitle",
"firstExplain"}, the same as --lang tr gives them; the rest is the JSON. A
small page's island holds that recording itself; a large one's
(data-encoding="gzip base64") holds gzip members, each of which must decode
alone, from its slice of the island and as any tool would decode it, to the
JSON array of its group of insertions in the page's denser form, which
expanded (cursors, changes, titles and the keys in the words) must give
them exactly as the JSON has them; and it must be denser, not a copy. The
index must agree with the recording: the members' lengths, the keys, each
insertion's step count and names, and the trees the insertions leave, which
applied one after the other must give the tree that replaying every step's
changes gives; the index is encoded (one gzip member in base64) when the
island is. For 3 2 1 and 22 7 10 the index must be the golden one the
page modules' tests read. An encoded page must be ASCII throughout: a
single other character makes a browser decode the stretch of the page
around it, island and all, as two-byte text.

usage: check_island.py RBTREE_SHOW
"""
import base64
import gzip
import json
import random
import pathlib
import re
import subprocess
import sys

ISLAND = re.compile(r'<script type="application/json" id="rbtree-steps"( data-encoding="([^"]*)")?>'
                    r'([^<]*)</script>')
INDEX = re.compile(r'<script type="application/json" id="rbtree-index"( data-encoding="([^"]*)")?>([^<]*)</script>')


def output(show, fmt, keys, *options):
    return subprocess.run([show, "--format", fmt, *options, "--", *map(str, keys)], capture_output=True,
                          check=True).stdout


def with_turkish(document, turkish):
    """The English recording with each step's Turkish words beside its own, as the page carries it."""
    for insertion, told in zip(document["insertions"], turkish["insertions"]):
        for step, words in zip(insertion["steps"], told["steps"]):
            words = {**words, **words.get("event", {})}
            step["tr"] = {name: words[name] for name in ("title", "explain", "why", "firstTitle", "firstExplain")
                          if name in words}
    return document


def check_trees(document, trees):
    """The trees the index gives, applied in order, against the replay of every step."""
    assert len(trees) == len(document["insertions"]), "one tree per insertion"
    replayed, left, root = {}, {}, None
    for i, (insertion, tree) in enumerate(zip(document["insertions"], trees)):
        for step in insertion["steps"]:
            for change in step["changes"]:
                replayed[change["node"]] = [change["color"], change["left"], change["right"]]
            root = step.get("root", root)
        nodes = tree[1:]
        assert len(nodes) % 4 == 0, f"insertion {i}: a tree of whole nodes"
        for at in range(0, len(nodes), 4):
            left[nodes[at]] = nodes[at + 1:at + 4]
        assert tree[0] == root and left == replayed, f"insertion {i}: the tree it leaves"


CURSORS = ["current", "parent", "grand", "great"]
REFERENCE = re.compile(r"\^([kcpgG^])")


def expand(insertion, keys):
    """An insertion of a member as the JSON has it: the cursors that took
    the places below as the new current alone, a change as [node, color,
    left, right], a title that begins the explanation as its length, and
    keys in the words as ^k (inserted), ^c ^p ^g ^G (at a cursor), ^^ a ^."""
    cursors = [None] * 4
    for step in insertion["steps"]:
        given = step["cursors"]
        cursors = given if isinstance(given, list) else [given] + cursors[:3]
        keys_at = {"k": insertion["key"], "^": "^"}
        keys_at.update({letter: keys[node] for letter, node in zip("cpgG", cursors) if node is not None})

        def words(text):
            return REFERENCE.sub(lambda found: str(keys_at[found.group(1)]), text)

        step["cursors"] = dict(zip(CURSORS, cursors))
        step["changes"] = [dict(zip(["node", "color", "left", "right"], change)) for change in step["changes"]]
        title = step["title"]
        step["title"] = words(step["explain"][:title] if isinstance(title, int) else title)
        step["explain"] = words(step["explain"])
        if "why" in step:
            step["why"] = words(step["why"])
        for told in (step.get("event", {}), step.get("tr", {})):
            for name in ("title", "explain", "why", "firstTitle", "firstExplain"):
                if name in told:
                    told[name] = words(told[name])
    return insertion


def index_of(page):
    """The index's JSON text; an encoded page's index is one gzip member in base64."""
    index = INDEX.search(page)
    if index.group(2) is None:
        return index.group(3)
    assert index.group(2) == "gzip base64", index.group(2)
    return gzip.decompress(base64.b64decode(index.group(3), validate=True)).decode()


def check(show, keys):
    document = json.loads(output(show, "json", keys))
    document = with_turkish(document, json.loads(output(show, "json", keys, "--lang", "tr")))
    page = output(show, "html", keys).decode()
    island = ISLAND.search(page)
    assert island, "no island"
    index = json.loads(index_of(page))
    assert index["steps"] == [len(i["steps"]) for i in document["insertions"]], "step counts"
    check_trees(document, index["trees"])
    assert island.group(2) == INDEX.search(page).group(2), "the index is encoded as the island is"
    if island.group(2) is None:
        assert "<" not in island.group(3), "a plain island holds a <"
        assert json.loads(island.group(3)) == document, "plain island differs"
        return "plain"
    assert island.group(2) == "gzip base64", island.group(2)
    assert page.isascii(), "an encoded page holds a character outside ASCII"
    text = island.group(3)
    members = index["members"]
    group = index["group"]
    assert sum(members) == len(text), "members do not cover the island"
    assert len(members) == -(-len(keys) // group), (len(members), group)
    insertions, at, dense = [], 0, 0
    for m, length in enumerate(members):
        member = json.loads(gzip.decompress(base64.b64decode(text[at:at + length], validate=True)))
        dense += len(re.findall(r"\^[kcpgG]|\"(title|cursors)\":\d", json.dumps(member, separators=(",", ":"))))
        member = [expand(insertion, keys) for insertion in member]
        assert member == document["insertions"][m * group:(m + 1) * group], f"member {m}"
        insertions += member
        at += length
    assert dense > 0, "the members hold no key by reference and no title by length"
    assert insertions == document["insertions"], "the members hold every insertion"
    assert index["keys"] == keys, "the index's keys"
    assert index["names"] == {str(i): insertion["names"] for i, insertion in enumerate(document["insertions"])
                              if "names" in insertion}, "names"
    return "encoded"


def check_golden(show, keys):
    golden = pathlib.Path(__file__).with_name("index-" + "-".join(map(str, keys)) + ".json")
    assert index_of(output(show, "html", keys).decode()) + "\n" == golden.read_text(), f"{golden.name} is stale"


def main():
    show = sys.argv[1]
    generator = random.Random(20)
    # 128 keys fill their members exactly: no empty member may follow.
    cases = [list(range(1, 9)), generator.sample(range(-10**6, 10**6), 100),
             generator.sample(range(-10**6, 10**6), 101), list(range(128, 0, -1)),
             [generator.randrange(300) for _ in range(1000)]]
    kinds = [check(show, keys) for keys in cases]
    for keys in ([3, 2, 1], [22, 7, 10]):
        check_golden(show, keys)
    assert kinds == ["plain", "plain", "encoded", "encoded", "encoded"], kinds
    print("islands:", ", ".join(f"{len(k)} keys {kind}" for k, kind in zip(cases, kinds)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
