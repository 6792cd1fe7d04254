#!/usr/bin/env python3
"""Opens an rbtree-show page in headless Chromium at #step=N and checks that
frame N, and only it, is shown once the page's script has run. Exits 77
(skipped) where Chromium is not installed.

usage: check_page.py RBTREE_SHOW
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"]


def shown_frames(chromium, page, step, profile):
    url = f"file://{page}" + ("" if step is None else f"#step={step}")
    dom = subprocess.run([chromium, *FLAGS, f"--user-data-dir={profile}", "--dump-dom", url],
                         capture_output=True, text=True, timeout=60, check=True).stdout
    sections = re.findall(r'<section class="frame" id="step-(\d+)"[^>]*?( hidden="[^"]*")?>', dom)
    assert sections, "no frames in the page's DOM"
    return [int(n) for n, hidden in sections if not hidden], re.search(r'id="where">([^<]*)<', dom)


def main():
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if chromium is None:
        print("chromium is not installed: skipped")
        return 77
    keys = [str(k) for k in (50, 20, 80, 10, 30, 70, 90, 25)]
    with tempfile.TemporaryDirectory() as work:
        page = os.path.join(work, "steps.html")
        with open(page, "w") as out:
            subprocess.run([sys.argv[1], "--format", "html", *keys], stdout=out, check=True)
        for step, expected in ((None, 1), (1, 1), (5, 5), (8, 8), (99, 8), (0, 1)):
            frames, where = shown_frames(chromium, page, step, os.path.join(work, "profile"))
            assert frames == [expected], f"#step={step}: frames {frames} shown, expected {expected}"
            assert where and where.group(1) == f"step {expected} of {len(keys)}", f"#step={step}: {where}"
    print("frames shown as their addresses ask")
    return 0


if __name__ == "__main__":
    sys.exit(main())
