#!/usr/bin/env python3
"""Checks rbtree-show --lang tr against English. The JSON with --lang tr must
be the English one but for the words: a top-level "lang": "tr", and each
step's title, explanation and why (and a double rotation's first half) in
Turkish, where the English has them and only there, and the names of equal
keys in Turkish ("5 (2.)" for "5 (2nd)"), for the same nodes.

usage: check_lang.py RBTREE_SHOW
"""
import json
import random
import re
import subprocess
import sys

WORDS = ("title", "explain", "why", "firstTitle", "firstExplain")


def worded(step):
    """The parts of a step that hold words: the step, and its event."""
    return [step] + ([step["event"]] if isinstance(step.get("event"), dict) else [])


def run(show, *args):
    done = subprocess.run([show, *args], capture_output=True, check=True)
    return done.stdout.decode("utf-8")


def without_words(document):
    """The document with the step words and the names' texts taken out."""
    for insertion in document["insertions"]:
        for step in insertion["steps"]:
            for part in worded(step):
                for member in WORDS:
                    part.pop(member, None)
        insertion["names"] = [node for node, _ in insertion.get("names", [])]
    return document


def check(show, keys):
    args = [str(key) for key in keys]
    english = json.loads(run(show, "--format", "json", *args))
    turkish = json.loads(run(show, "--lang", "tr", "--format", "json", *args))
    failures = []
    if "lang" in english or turkish.pop("lang", None) != "tr":
        failures.append("\"lang\" missing from the Turkish or present in the English")
    for en, tr in zip(english["insertions"], turkish["insertions"]):
        for node, name in tr.get("names", []):
            if not re.fullmatch(r"-?\d+ \(\d+\.\)", name):
                failures.append(f"name {name!r} of node {node}")
        for en_step, tr_step in zip(en["steps"], tr["steps"]):
            for en_part, tr_part in zip(worded(en_step), worded(tr_step)):
                for member in WORDS:
                    said, told = en_part.get(member, ""), tr_part.get(member, "")
                    if bool(said) != bool(told) or (said and said == told):
                        failures.append(f"insert {en['key']}: {member} {told!r} for {said!r}")
    if without_words(english) != without_words(turkish):
        failures.append("the recordings differ beyond their words")
    return failures


def main():
    show = sys.argv[1]
    rng = random.Random(30)
    cases = [[3, 2, 1], [5, 5, 5, 5, 5], [-2147483648, 2147483647, 0, -1, 40, 6, 6, 2147483647]]
    cases += [[rng.randint(-20, 20) for _ in range(n)] for n in (10, 40, 120)]
    failed = False
    for keys in cases:
        for failure in check(show, keys)[:10]:
            print(f"{keys[:8]}...: {failure}")
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
