#!/usr/bin/env python3
"""Fails when a source file includes from a layer above its own, when one screen folder includes from another, and
when the rules or the player's data include drawing.

    check_layers.py [root]    checks the tree at root (by default, the checkout this file lies in)
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def under(parent, names):
    return [f"{parent}/{name}" for name in names.split()]


# Lowest first. A folder may include from its own row and from the rows before it.
ROWS = [
    ["engine"],
    under("Classes/MGF", "Util Storage App View"),
    ["network", "platform", *under("Classes/MGF", "Net Plat")],
    under("Classes/GameLogic", "Board Player"),
    under("Classes/GameLogic", "Model"),
    under("Classes/GameLogic", "Common BoardView"),
    under("Classes/GameLogic", "Menu Play MapScene Shop Friends Farm Guide"),
    under("Classes/GameLogic", "App"),
    ["backend"],
    ["desktop"],
]
ROW_OF_FOLDER = {folder: row for row, folders in enumerate(ROWS) for folder in folders}
BACKEND = ROW_OF_FOLDER["backend"]

# Screens reach one another by registered name; what two of them share lives in Common/. The slot machine is a
# screen of its own, although its folder lies in the map's.
SCREENS = under("Classes/GameLogic", "Menu Play MapScene MapScene/Slots Shop Friends Farm Guide")
# The rules and the player's data know nothing of drawing: what they must show, they ask for through an interface.
UNDRAWN = under("Classes/GameLogic", "Board Player Model")
DRAWING = [*under("engine", "render actions ui scene animation text"), "Classes/MGF/View"]


def row_of(path):
    return next((row for folder, row in ROW_OF_FOLDER.items() if path.is_relative_to(folder)), None)


def screen_of(path):
    """The innermost screen folder that holds the path, or None."""
    return max((folder for folder in SCREENS if path.is_relative_to(folder)), key=len, default=None)


def resolve(included):
    """The include's path from the root: the root's own folders, or Classes/ for the game's."""
    path = Path(included)
    return path if row_of(path) is not None else Path("Classes") / path


def include_fault(name, row, included):
    """Why the file at name, in row, may not include this, or None when it may."""
    target = resolve(included)
    target_row = row_of(target)
    if target_row is None or ".." in included:
        return "lies in no layer"
    # The back-end stands for another machine, so it shares no code with the game.
    if not (target_row == BACKEND if row == BACKEND else target_row <= row):
        return "a layer above"
    if screen_of(name) is not None and screen_of(target) not in (None, screen_of(name)):
        return "another screen's"
    if any(name.is_relative_to(folder) for folder in UNDRAWN) and any(target.is_relative_to(d) for d in DRAWING):
        return "drawing, in rules or data"
    return None


def faults(root, source):
    name = source.relative_to(root)
    row = row_of(name)
    if row is None:
        yield f"{name}: lies in no layer"
        return
    for number, line in enumerate(source.read_text().splitlines(), 1):
        include = re.match(r'\s*#\s*include\s*"(.+?)"', line)
        if include and (fault := include_fault(name, row, include[1])):
            yield f"{name}:{number}: may not include {include[1]} ({fault})"


def main(arguments):
    root = Path(arguments[0]).resolve() if arguments else ROOT
    tops = sorted({folder.split("/")[0] for folder in ROW_OF_FOLDER})
    sources = [file for top in tops for file in sorted((root / top).rglob("*")) if file.suffix in (".h", ".cpp")]
    found = [fault for source in sources for fault in faults(root, source)]
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
