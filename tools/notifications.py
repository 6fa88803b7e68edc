#!/usr/bin/env python3
"""Lists every notification name with the places that post it and the places that listen for it.

    tools/notifications.py            the table: name, posters, listeners
    tools/notifications.py --check    only the names that lack a side and are not known to; exit 1 if any

Screens meet only through MGF_App's notifications, so a name that is posted and never heard, or heard and never
posted, is a broken join. The script reads the sources as text: a post is a call of postNotify or of one of the
small local forwarders that pass their first argument to it (post, tellGuide); a listener is a call of
addNotifyListener or an entry of a listener table, {name, &Class::handler}. Names may be string literals or
constants (kName = "...") of the same file or of a header.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["Classes", "platform", "network", "desktop"]

POSTERS = ("postNotify", "post", "tellGuide")
LISTENERS = ("addNotifyListener",)

# Names with one side only, on purpose.
ONE_SIDED = {
    # Posted by the host dispatcher under the name that the host's answer to an SDK call carries.
    "VANTA_SET_USERINFO": "the host's answer to the publisher SDK's setUserID",
    # A name the host may post by choice; the player data then uploads its pending purchases.
    "notify_update_payment": "posted by the host",
    # The host's answers to a like, a share and the Google services; nothing in the game waits for them.
    "mac_notify_Facebook_Like": "nobody waits for the host's answer",
    "mac_notify_Facebook_Share": "nobody waits for the host's answer",
    "mac_notify_Google_Plus": "nobody waits for the host's answer",
    # The player data announces its server records; it pays their rewards itself, and no screen shows them.
    "notify_init_userRecord": "no screen shows the server records",
    "notify_set_userRecord": "no screen shows the server records",
    # Only the farm shows water and sun, and it redraws them after each of its own changes and on money changes.
    "notify_sun_change": "the farm redraws after its own changes",
    "notify_water_change": "the farm redraws after its own changes",
}

# A name looks like a notification when it is used as one; these prefixes also catch names that are written down
# but reach neither postNotify nor addNotifyListener (a broken join of its own).
NAME_PATTERN = re.compile(r'"((?:mac_notify_|notify_|game_notice_)[A-Za-z0-9_]*)"')
CONSTANT = re.compile(r'\b(k[A-Z]\w*|s_\w+|csp_\w+)\s*(?:\[\s*\])?\s*=\s*"([^"]*)"')
TABLE_ENTRY = re.compile(r'\{\s*("[^"]*"|\w+)\s*,\s*&\s*\w+::\w+\s*\}')


def strip_comments(text):
    """Blanks comments but keeps strings and line numbers."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"', re.S)

    def keep(match):
        token = match.group(0)
        if token.startswith('"'):
            return token
        return re.sub(r"[^\n]", " ", token)

    return pattern.sub(keep, text)


def first_argument(text, start):
    """The text of the first argument of a call whose "(" is at start."""
    depth = 0
    for index in range(start, len(text)):
        char = text[index]
        if char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
            if depth == 0:
                return text[start + 1 : index]
        elif char == "," and depth == 1:
            return text[start + 1 : index]
    return ""


class Sources:
    def __init__(self, root):
        self.root = root
        self.files = {}
        for folder in FOLDERS:
            for path in sorted((root / folder).rglob("*")):
                if path.suffix in (".cpp", ".h"):
                    self.files[path] = strip_comments(path.read_text(encoding="utf-8"))
        self.constants = {}
        self.global_constants = {}
        for path, text in self.files.items():
            found = {name: value for name, value in CONSTANT.findall(text)}
            self.constants[path] = found
            for name, value in found.items():
                self.global_constants.setdefault(name, set()).add(value)

    def resolve(self, path, expression):
        """The notification names an argument expression can stand for."""
        expression = re.sub(r"\[[^\]]*\]", "", expression)  # a name read out of a document is chosen at run time
        names = re.findall(r'"([^"]*)"', expression)
        for identifier in re.findall(r"\b[A-Za-z_]\w*\b", re.sub(r'"[^"]*"', "", expression)):
            names.extend(self.constant(path, identifier))
        return [name for name in names if name]

    def constant(self, path, identifier):
        own = self.constants[path].get(identifier)
        if own is not None:
            return [own]
        header = path.with_suffix(".h")
        if header in self.constants and identifier in self.constants[header]:
            return [self.constants[header][identifier]]
        values = self.global_constants.get(identifier, set())
        return sorted(values) if len(values) == 1 else []

    def line_of(self, path, offset):
        return self.files[path].count("\n", 0, offset) + 1

    def place(self, path, offset):
        return f"{path.relative_to(self.root)}:{self.line_of(path, offset)}"


def collect(sources):
    posters, listeners, mentioned = {}, {}, {}
    call = re.compile(r"\b(" + "|".join(POSTERS + LISTENERS) + r")\s*(\()")
    for path, text in sources.files.items():
        for match in call.finditer(text):
            if re.match(r"\s*(const\s+)?(std::string|char|void)\b", text[match.end(2) : match.end(2) + 30]):
                continue  # a declaration of a forwarder, not a call
            kind = listeners if match.group(1) in LISTENERS else posters
            for name in sources.resolve(path, first_argument(text, match.start(2))):
                kind.setdefault(name, []).append(sources.place(path, match.start()))
        tables = TABLE_ENTRY.finditer(text) if "addNotifyListener" in text else ()
        for match in tables:
            for name in sources.resolve(path, match.group(1)):
                listeners.setdefault(name, []).append(sources.place(path, match.start()))
        for match in NAME_PATTERN.finditer(text):
            mentioned.setdefault(match.group(1), []).append(sources.place(path, match.start()))
    return posters, listeners, mentioned


def report(posters, listeners, mentioned, check):
    names = sorted(set(posters) | set(listeners) | set(mentioned))
    broken = []
    for name in names:
        has_poster, has_listener = name in posters, name in listeners
        if (not has_poster or not has_listener) and name not in ONE_SIDED:
            broken.append(name)
        if check:
            continue
        print(name)
        for place in posters.get(name, []):
            print(f"    post    {place}")
        for place in listeners.get(name, []):
            print(f"    listen  {place}")
        if not has_poster and not has_listener:
            for place in mentioned[name]:
                print(f"    named   {place}")
    if check:
        for name in sorted(ONE_SIDED):
            if (name in posters) == (name in listeners):
                print(f"tools/notifications.py: {name} is listed as one-sided but has {'both sides' if name in posters else 'neither'}")
                broken.append(name)
        for name in broken:
            if name in ONE_SIDED:
                continue
            sides = [side for side, table in (("poster", posters), ("listener", listeners)) if name not in table]
            where = (posters.get(name) or listeners.get(name) or mentioned.get(name))[0]
            print(f"{where}: {name} has no {' and no '.join(sides)}")
    return broken


def main():
    check = "--check" in sys.argv[1:]
    posters, listeners, mentioned = collect(Sources(ROOT))
    broken = report(posters, listeners, mentioned, check)
    return 1 if check and broken else 0


if __name__ == "__main__":
    sys.exit(main())
