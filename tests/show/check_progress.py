#!/usr/bin/env python3
"""The progress line of rbtree-show, with standard error on a
pseudo-terminal: shown while a recording of more than 1000 keys is made,
counting up to 100% and then wiped; never with --quiet, never when standard
error is not a terminal, never when standard output is one too, never for
1000 keys or fewer; and the output is the same bytes with it or without.

usage: check_progress.py RBTREE_SHOW
"""
import os
import pty
import select
import subprocess
import sys
import tempfile

KEYS = [str(k) for k in range(1500, 0, -1)]


def run(show, args, stderr_tty=True, stdout_tty=False):
    """Runs rbtree-show with its standard error, and perhaps its standard
    output, on pseudo-terminals (read as it writes, so that it never
    blocks); returns (status, stdout bytes, stderr bytes)."""
    terminals = {}  # stream name -> (master, slave)
    for name, wanted in (("err", stderr_tty), ("out", stdout_tty)):
        if wanted:
            terminals[name] = pty.openpty()
    with tempfile.TemporaryFile() as out_file, tempfile.TemporaryFile() as err_file:
        done = subprocess.Popen(
            [show, *args], stdin=subprocess.DEVNULL,
            stdout=terminals["out"][1] if stdout_tty else out_file,
            stderr=terminals["err"][1] if stderr_tty else err_file)
        captured = {name: b"" for name in terminals}
        masters = {master: name for name, (master, slave) in terminals.items()}
        for _, slave in terminals.values():
            os.close(slave)
        while masters:
            ready, _, _ = select.select(list(masters), [], [])
            for master in ready:
                try:
                    chunk = os.read(master, 65536)
                except OSError:  # the other end closed
                    chunk = b""
                if chunk:
                    captured[masters[master]] += chunk
                else:
                    os.close(master)
                    del masters[master]
        status = done.wait()
        out_file.seek(0)
        err_file.seek(0)
        out = captured["out"] if stdout_tty else out_file.read()
        err = captured["err"] if stderr_tty else err_file.read()
    return status, out, err


def main(show):
    failures = []
    passed = 0

    def check(name, condition, detail=""):
        nonlocal passed
        if condition:
            passed += 1
        else:
            failures.append(f"{name}: {detail}")
            print(f"FAIL {name}: {detail}", file=sys.stderr)

    plain = subprocess.run([show, "--format", "json", *KEYS], capture_output=True, check=True)
    for fmt in ("json", "html"):
        status, out, err = run(show, ["--format", fmt, *KEYS])
        check(f"{fmt}: status", status == 0, status)
        check(f"{fmt}: counts from 0", b"rbtree-show: insertion 0 of 1500 (0%)" in err, err[:80])
        check(f"{fmt}: reaches 100%", b"insertion 1500 of 1500 (100%)" in err, err[-200:])
        check(f"{fmt}: rewrites one line", b"\n" not in err, err[:80])
        last = err.rsplit(b"\r", 1)[-1]
        check(f"{fmt}: wiped at the end", last.strip(b" \b") == b"", last)
        if fmt == "json":
            check("json: output unchanged", out == plain.stdout, len(out))

    quiet_cases = {
        "--quiet": (["--quiet", "--format", "json", *KEYS], True, False),
        "-q": (["-qf", "json", *KEYS], True, False),
        "standard error not a terminal": (["--format", "json", *KEYS], False, False),
        "standard output a terminal too": (["--format", "json", *KEYS], True, True),
        "1000 keys": (["--format", "json", *KEYS[:1000]], True, False),
        "text, not recorded": ([*KEYS], True, False),
    }
    for name, (args, stderr_tty, stdout_tty) in quiet_cases.items():
        status, _, err = run(show, args, stderr_tty, stdout_tty)
        check(f"{name}: status", status == 0, status)
        check(f"{name}: no progress", err == b"", err[:80])

    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
