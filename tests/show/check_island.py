#!/usr/bin/env python3
"""Checks the page of rbtree-show --format html against --format json for the
same keys. Each step of the page's recording holds its words in Turkish as
well, in a member "tr": {"title", "explain", "why", "firstTitle",
"firstExplain"}, the same as --lang tr gives them; the rest is the JSON. A
small page's island holds that recording itself; a large one's
(data-encoding="gzip base64") holds gzip members, each of which must decode
alone, from its slice of the island and as any tool would decode it, to the
JSON object of its group of insertions in the page's form (their steps'
facts in columns, their words as phrases of shared texts), which read back
(cursors, changes, events, and the numbers in the words) must give them
exactly as the JSON has them; and it must share its phrases and texts and
use references, not copy the words. The
index must agree with the recording: the members' lengths, the keys, each
insertion's step count and names, and the trees the insertions leave, which
applied one after the other must give the tree that replaying every step's
changes gives; the index is encoded (one gzip member in base64, the trees
as 32-bit little-endian numbers ahead of the JSON of the rest) when the
island is. For 3 2 1 and 22 7 10 the index must be the golden one the
page modules' tests read. An encoded page must be ASCII throughout: a
single other character makes a browser decode the stretch of the page
around it, island and all, as two-byte text.

usage: check_island.py RBTREE_SHOW
"""
import base64
import collections
import gzip
import json
import random
import pathlib
import re
import struct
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
WORDS = ["title", "explain", "why", "firstTitle", "firstExplain"]
REFERENCE = re.compile(r"\^(#[kcpgG]|[kcpgGn^])")


def cursors_of(given, before):
    """A step's cursors from a member's: all four, [] for the step before's,
    or the new current alone with the others each moved down one place."""
    if isinstance(given, list):
        return given if len(given) == 4 else before
    return [given] + before[:3]


def english_place(place):
    suffix = "th" if place % 100 in (11, 12, 13) else {1: "st", 2: "nd", 3: "rd"}.get(place % 10, "th")
    return f"{place}{suffix}"


# A node's place among the nodes of its key as each language writes it.
PLACES = {"en": english_place, "tr": lambda place: f"{place}."}


def words_of(phrase, texts, languages, given, placed):
    """The words a phrase's row of text numbers names, for each language
    (five a language, None where the step has none), keys put back and the
    places written as that language writes them."""
    told = []
    for at, lang in zip(range(0, len(phrase), len(WORDS)), languages):
        said = {**given, **{name: PLACES[lang](place) for name, place in placed.items()}}
        told.append({name: REFERENCE.sub(lambda found: str(said[found.group(1)]), texts[number])
                     for name, number in zip(WORDS, phrase[at:at + len(WORDS)]) if number is not None})
    return told


def places_of(keys):
    """Each node's place among the nodes of its key, counted in the order
    inserted from 1, or 0 where the keys hold its key once."""
    counts, seen, places = collections.Counter(keys), collections.Counter(), []
    for key in keys:
        seen[key] += 1
        places.append(seen[key] if counts[key] > 1 else 0)
    return places


def insertions_of(member, first, index):
    """The insertions of a member, from insertion number `first` on, as the
    JSON has them: each step's facts from the columns, its words from its
    phrase, the references in them (^k the inserted key, ^c ^p ^g ^G the
    keys at the cursors, ^n the keys in the tree it leaves, ^^ a ^; ^#k
    ^#c ^#p ^#g ^#G the places of those nodes among equal keys, where the
    keys repeat, as the text's language writes them: "2nd", "2.") put
    back; the keys, names and step counts from the index."""
    keys, at, insertions = index["keys"], 0, []
    places = places_of(keys)
    for node, checked in enumerate(member["checked"], first):
        insertion = {"key": keys[node], "node": node}
        if not checked:
            insertion["checked"] = False
        if str(node) in index["names"]:
            insertion["names"] = index["names"][str(node)]
        insertion["steps"], cursors = [], None
        for _ in range(index["steps"][node]):
            cursors = cursors_of(member["cursors"][at], cursors)
            given = {"k": keys[node], "n": node + 1, "^": "^"}
            given.update({letter: keys[c] for letter, c in zip("cpgG", cursors) if c is not None})
            placed = {"#" + letter: places[c] for letter, c in zip("kcpgG", [node] + cursors)
                      if c is not None and places[c]}
            own, *translations = words_of(member["phrases"][member["words"][at]], member["texts"],
                                          ["en"] + member["translations"], given, placed)
            step = {"line": member["line"][at], "cursors": dict(zip(CURSORS, cursors)),
                    "changes": [dict(zip(["node", "color", "left", "right"], c)) for c in member["changes"][at]],
                    "title": own["title"], "explain": own["explain"]}
            if "why" in own:
                step["why"] = own["why"]
            for name in ("root", "stale", "broken"):
                if member[name][at] is not None:
                    step[name] = member[name][at]
            event = member["event"][at]
            if event is not None:
                step["event"] = event
                if "first" in event:
                    event["first"] = [dict(zip(["node", "color", "left", "right"], c)) for c in event["first"]]
                    event["firstCursors"] = dict(zip(CURSORS, event["firstCursors"]))
                event.update({name: own[name] for name in ("firstTitle", "firstExplain") if name in own})
            for lang, told in zip(member["translations"], translations):
                step[lang] = told
            insertion["steps"].append(step)
            at += 1
        insertions.append(insertion)
    assert at == len(member["line"]), "a member holds its insertions' steps and no more"
    return insertions


COLUMNS = ["line", "cursors", "changes", "root", "stale", "broken", "event", "words"]


def trees_of(words):
    """An encoded index's trees (for each insertion its root, the number of
    nodes it changed, then node, color, left, right of each, -1 for no
    node) as a plain index's lists."""
    def node(word):
        return None if word == -1 else word
    trees, at = [], 0
    while at < len(words):
        count = words[at + 1]
        assert count >= 0, f"word {at + 1}: a count of nodes"
        tree = [node(words[at])]
        for k in range(at + 2, at + 2 + 4 * count, 4):
            n, color, left, right = words[k:k + 4]
            tree += [n, color, node(left), node(right)]
        trees.append(tree)
        at += 2 + 4 * count
    assert at == len(words), "the trees end with the last insertion's"
    return trees


def index_of(page):
    """The index: plain JSON, or one gzip member in base64 of the trees'
    count, the trees as that many 32-bit little-endian numbers, and the JSON
    of the rest."""
    index = INDEX.search(page)
    if index.group(2) is None:
        return json.loads(index.group(3))
    assert index.group(2) == "gzip base64", index.group(2)
    data = gzip.decompress(base64.b64decode(index.group(3), validate=True))
    (count,) = struct.unpack_from("<I", data)
    rest = json.loads(data[4 + 4 * count:])
    assert "trees" not in rest, "the trees as numbers only"
    return {**rest, "trees": trees_of(struct.unpack_from(f"<{count}i", data, 4))}


def check(show, keys):
    document = json.loads(output(show, "json", keys))
    document = with_turkish(document, json.loads(output(show, "json", keys, "--lang", "tr")))
    page = output(show, "html", keys).decode()
    island = ISLAND.search(page)
    assert island, "no island"
    index = index_of(page)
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
    insertions, at, placed = [], 0, False
    for m, length in enumerate(members):
        member = json.loads(gzip.decompress(base64.b64decode(text[at:at + length], validate=True)))
        steps = len(member["line"])
        assert all(len(member[name]) == steps for name in COLUMNS), f"member {m}: a column too short or long"
        phrases = {tuple(phrase) for phrase in member["phrases"]}
        assert len(phrases) == len(member["phrases"]) < steps, f"member {m}: each phrase held once, and shared"
        assert len(set(member["texts"])) == len(member["texts"]), f"member {m}: each text held once"
        assert any(REFERENCE.search(words) for words in member["texts"]), f"member {m}: no reference"
        placed = placed or any("^#" in words for words in member["texts"])
        member = insertions_of(member, m * group, index)
        assert member == document["insertions"][m * group:(m + 1) * group], f"member {m}"
        insertions += member
        at += length
    assert insertions == document["insertions"], "the members hold every insertion"
    assert placed == (len(set(keys)) < len(keys)), "equal keys' places by reference, and only theirs"
    assert index["keys"] == keys, "the index's keys"
    assert index["names"] == {str(i): insertion["names"] for i, insertion in enumerate(document["insertions"])
                              if "names" in insertion}, "names"
    return "encoded"


def check_golden(show, keys):
    golden = pathlib.Path(__file__).with_name("index-" + "-".join(map(str, keys)) + ".json")
    index = INDEX.search(output(show, "html", keys).decode())
    assert index.group(2) is None and index.group(3) + "\n" == golden.read_text(), f"{golden.name} is stale"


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
