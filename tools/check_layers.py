#!/usr/bin/env python3
"""Fails when a source file includes from a layer above its own."""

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


def row_of(path):
    return next((row for folder, row in ROW_OF_FOLDER.items() if path.is_relative_to(ROOT / folder)), None)


def may_include(row, included):
    target = row_of(ROOT / included)
    if target is None:
        target = row_of(ROOT / "Classes" / included)
    if target is None or ".." in included:
        return False
    # The back-end stands for another machine, so it shares no code with the game.
    return target == BACKEND if row == BACKEND else target <= row


def faults(source):
    name, row = source.relative_to(ROOT), row_of(source)
    if row is None:
        yield f"{name}: lies in no layer"
        return
    for number, line in enumerate(source.read_text().splitlines(), 1):
        include = re.match(r'\s*#\s*include\s*"(.+?)"', line)
        if include and not may_include(row, include[1]):
            yield f"{name}:{number}: may not include {include[1]}"


def main():
    tops = sorted({folder.split("/")[0] for folder in ROW_OF_FOLDER})
    sources = [file for top in tops for file in sorted((ROOT / top).rglob("*")) if file.suffix in (".h", ".cpp")]
    found = [fault for source in sources for fault in faults(source)]
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
