#!/usr/bin/env python3
"""Fails when two definitions in the game's library give one class the same full name.

    check_classes.py [root]   checks the tree at root (by default, the checkout this file lies in)

Every folder goes into one shared library, so two classes of one name are one class to the linker: each file would
quietly use the other's members, and a value set through one would never be read through the other. A class at
namespace scope counts; one nested in another class, defined in a function or kept in an unnamed namespace has a
name of its own and does not.
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# What goes into the shared library; the back-end and the desktop program are programs of their own.
LIBRARY = ["engine", "Classes", "network", "platform"]

TOKEN = re.compile(
    r"""(?P<skip>//[^\n]*|/\*.*?\*/|^[ \t]*\#(?:\\\n|[^\n])*)"""
    r"""|(?P<raw>R"(?P<delim>[^(\s]{0,16})\((?:.|\n)*?\)(?P=delim)")"""
    r"""|(?P<text>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')"""
    r"""|(?P<word>[A-Za-z_]\w*)"""
    r"""|(?P<scope>::)"""
    r"""|(?P<mark>\S)""",
    re.DOTALL | re.MULTILINE,
)
CLASS_KEYS = {"class", "struct", "union", "enum"}


def tokens(text):
    """The words and marks of a source, without comments, preprocessor lines and the contents of literals."""
    line, counted = 1, 0
    for match in TOKEN.finditer(text):
        if match["skip"]:
            continue
        line += text.count("\n", counted, match.start())
        counted = match.start()
        yield ('""' if match["raw"] or match["text"] else match[0]), line


def skip_angles(words, i):
    """The index after the template argument list that opens at words[i]."""
    depth = 0
    while i < len(words):
        if words[i][0] == "<":
            depth += 1
        elif words[i][0] == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        elif words[i][0] in (";", "{"):
            return i
        i += 1
    return i


def class_head(words, i):
    """For a class key at words[i], the class's name and the index of its opening brace, or None when the words that
    follow only name the class (a declaration, an elaborated type, a template argument or a specialization)."""
    i += 1
    if i < len(words) and words[i][0] in ("class", "struct"):  # enum class
        i += 1
    while i < len(words) and words[i][0] in ("[", "alignas"):  # attributes
        depth = 0
        while i < len(words):
            depth += {"[": 1, "(": 1, "]": -1, ")": -1}.get(words[i][0], 0)
            i += 1
            if depth == 0 and words[i - 1][0] in ("]", ")"):
                break
    if i >= len(words) or not re.match(r"[A-Za-z_]", words[i][0]):
        return None
    name, line = words[i]
    i += 1
    while i + 1 < len(words) and words[i][0] == "::":
        name, line = f"{name}::{words[i + 1][0]}", words[i + 1][1]
        i += 2
    if i < len(words) and words[i][0] == "final":
        i += 1
    if i < len(words) and words[i][0] in ("{", ":"):
        for j in range(i, len(words)):
            if words[j][0] == "{":
                return name, line, j
            if words[j][0] == ";":
                return None
    return None


def definitions(text):
    """(full name, line) of each class, struct, union and enum defined at a named namespace's scope."""
    words = list(tokens(text))
    scopes = []  # for each open brace: a namespace's name, or None for any other scope
    found = []
    i = 0
    while i < len(words):
        word = words[i][0]
        at_namespace_scope = all(scope is not None for scope in scopes)
        if word == "template" and i + 1 < len(words) and words[i + 1][0] == "<":
            i = skip_angles(words, i + 1)
            continue
        if word == "namespace":
            j, names = i + 1, []
            while j < len(words) and words[j][0] not in ("{", ";", "="):
                if words[j][0] not in ("::", "inline"):
                    names.append(words[j][0])
                j += 1
            if j < len(words) and words[j][0] == "{":
                # An unnamed namespace gives its classes a name no other file can reach.
                scopes.append("::".join(names) if names else None)
                i = j + 1
                continue
        if word == "extern" and i + 2 < len(words) and words[i + 1][0] == '""' and words[i + 2][0] == "{":
            scopes.append("")
            i += 3
            continue
        if word in CLASS_KEYS and at_namespace_scope:
            head = class_head(words, i)
            if head:
                name, line, brace = head
                found.append(("::".join(s for s in scopes + [name] if s), line))
                scopes.append(None)
                i = brace + 1
                continue
        if word == "{":
            scopes.append(None)
        elif word == "}" and scopes:
            scopes.pop()
        i += 1
    return found


def library_sources(root):
    return [
        path
        for top in LIBRARY
        for path in sorted((root / top).rglob("*"))
        if path.suffix in (".h", ".cpp") and path.is_file()
    ]


def duplicates(root, sources):
    """Each full name defined more than once, with the places of its definitions."""
    places = defaultdict(list)
    for source in sources:
        for name, line in definitions(source.read_text(errors="replace")):
            places[name].append(f"{source.relative_to(root)}:{line}")
    return {name: where for name, where in sorted(places.items()) if len(where) > 1}


def main(arguments):
    root = Path(arguments[0]).resolve() if arguments else ROOT
    found = duplicates(root, library_sources(root))
    for name, where in found.items():
        print(f"class {name} is defined more than once: {', '.join(where)}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
