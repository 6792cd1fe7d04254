#!/usr/bin/env python3
"""Doxygen's input filter for rbtree's headers, which are commented in
plain // lines, as the code reads best. It changes comments only:
- the comment that opens a header becomes the file's text, and also the
  text of the class the header is named for ("TreeNode: ..."), unless that
  class has a comment of its own;
- a run of // lines right above a declaration documents it (///), and
  when one-line declarations follow it without a blank line, it documents
  them all, as a member group;
- a // comment after code on the same line documents that member (///<).
Other comments, NOLINT markers and the code pass unchanged.

usage: doxygen_filter.py HEADER   (prints the filtered header)
"""
import re
import sys

COMMENT = re.compile(r"^(\s*)//(?!/)\s?(.*)$")
TRAILING = re.compile(r"^(.*\S.*?[;{},])\s*//(?!/)\s?(?!NOLINT)(.*)$")
HEAD_NAME = re.compile(r"^(?:rbtree::)?(\w+)[:,]")
CLASS = re.compile(r"^\s*(?:class|struct)\s+(?:RBTREE_EXPORT\s+)?(\w+)\b[^;]*$")
ACCESS = re.compile(r"^\s*(public|private|protected):")


def one_line_declaration(line):
    stripped = line.strip()
    return (stripped != "" and not COMMENT.match(line) and not ACCESS.match(line)
            and (stripped.startswith("#define") or not stripped.startswith(("#", "}")))
            and stripped.endswith((";", "}", ")", '"')) and not stripped.endswith("\\"))


def member(line):
    trailing = TRAILING.match(line)
    return f"{trailing.group(1)} ///< {trailing.group(2)}\n" if trailing else line


def filtered(lines):
    out = []
    i = 0
    head = []
    while i < len(lines) and COMMENT.match(lines[i]):
        head.append(COMMENT.match(lines[i]).group(2))
        i += 1
    if head:
        out.append("/** @file\n")
        out.extend(" " + line + "\n" for line in head)
        out.append("*/\n")
    named = HEAD_NAME.match(head[0]).group(1) if head and HEAD_NAME.match(head[0]) else None
    while i < len(lines):
        run = []
        while i < len(lines) and COMMENT.match(lines[i]):
            run.append(lines[i])
            i += 1
        if i == len(lines):
            out.extend(run)
            break
        line = lines[i]
        documents = line.strip() != "" and (line.lstrip().startswith("#define")
                                            or not line.lstrip().startswith("#"))
        if not documents:
            out.extend(run)
            out.append(line)
            i += 1
            continue
        group = 1
        if run and one_line_declaration(line):
            while i + group < len(lines) and one_line_declaration(lines[i + group]):
                group += 1
        indent = re.match(r"\s*", line).group(0)
        if group > 1:
            out.append(f"{indent}///@{{\n")
        for comment in run:
            match = COMMENT.match(comment)
            out.append(f"{match.group(1)}/// {match.group(2)}\n")
        klass = CLASS.match(line)
        if not run and klass and klass.group(1) == named:
            out.extend(f"/// {text}\n" for text in head)
        out.extend(member(lines[i + k]) for k in range(group))
        if group > 1:
            out.append(f"{indent}///@}}\n")
        i += group
    return out


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as header:
        sys.stdout.write("".join(filtered(header.readlines())))
