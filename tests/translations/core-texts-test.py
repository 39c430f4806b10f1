#!/usr/bin/env python3
"""Every text the core writes for a person reaches the window through the "Core" table: each
string literal that goes into a message, a question, a log line or a failure's text is part
of a whole text or a pattern of that table in the template (whose German the other test
checks). Run on the sources: a new message without a German entry fails here."""
import os
import re
import sys
import xml.etree.ElementTree as ET

root, template = sys.argv[1], sys.argv[2]
core = [m.find("source").text or "" for c in ET.parse(template).getroot().iter("context")
        if c.find("name").text == "Core" for m in c.iter("message")]
table = "\x00".join(core)

# The calls whose arguments are texts for a person, and the variables that carry a failure's
# text or reason on to one.
CALLS = r"(?:tell|askYesNo|askYesNoDefaultNo|askYesNoRemember|askText|askContinue|logLine|" \
        r"logOpen|logAppend|showText|logStep|problem|refuse|stop|prefixed|fail|failErrno|" \
        r"failCode|failWindows|failWith|\w*[fF]ailure|errnoStatus|windowsStatus|Status::message|" \
        r"Status::system|Status::generic|Status::fromCode|startOrTell|refuseWhileUnclean|" \
        r"tellFailures|paragraph)"
ASSIGNED = r"(?:error|reason|why|resetProblem_|goes|notRenamed|asideNote|copied|text|" \
           r"state\.reason)"
AREAS = ["engine", "import", "conflict", "menumod", "catalogue", "fs", "host", "platform"]
# Literals in those places that are no text for a person: file and folder names, keys, and
# the parts of texts spelled out elsewhere in the table.
NOT_TEXT = re.compile(r"^[\\/]|\\\\|^\.[a-z]+$|^[A-Za-z0-9_\-]+\.[A-Za-z0-9]+$|^KVN-|^KORVAN_")
# Texts that never reach the window, with the reason.
ELSEWHERE = {
    # The archive reader's and writer's reasons: told by korvan-cli's hpi commands only; in
    # the window an archive that cannot be read is passed over.
    "src/conflict/HpiArchive.cpp", "src/conflict/HpiWriter.cpp", "src/conflict/ExtractQueue.cpp",
}
SHOWN_AS_WRITTEN = {
}
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def calls(text):
    """The argument text of every call of CALLS, and the right side of every assignment of
    ASSIGNED, up to its end."""
    for m in re.finditer(r"\b" + CALLS + r"\s*\(|\b" + ASSIGNED + r"\s*\+?=(?!=)", text):
        depth, i = 0, m.end()
        opened = m.group(0).endswith("(")
        while i < len(text):
            ch = text[i]
            if ch == '"':
                j = i + 1
                while j < len(text) and text[j] != '"':
                    j += 2 if text[j] == "\\" else 1
                i = j
            elif ch in "([{":
                depth += 1
            elif ch in ")]}":
                if depth == 0 and opened:
                    break
                depth -= 1
            elif ch == ";" and depth <= 0:
                break
            i += 1
        yield m.start(), text[m.end():i]


def strip_comments(text):
    return re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), text)


problems = []
files = []
for area in AREAS:
    for dirpath, _, names in os.walk(os.path.join(root, "src", area)):
        files += [os.path.join(dirpath, n) for n in names if re.search(r"\.(cpp|h|inc)$", n)]
for dirpath, _, names in os.walk(os.path.join(root, "src", "ui")):
    files += [os.path.join(dirpath, n) for n in names if n.endswith(".cpp")]
checked = 0
for path in sorted(files):
    source = strip_comments(open(path, encoding="utf-8").read())
    if os.path.relpath(path, root).replace(os.sep, "/") in ELSEWHERE:
        continue
    ui = os.sep + "ui" + os.sep in path
    for at, args in calls(source):
        if ui and not re.match(r"[^\n]*\btell\s*\(", source[at:at + 80]):
            continue  # the window's own texts go through tr()
        for m in LITERAL.finditer(args):
            raw = m.group(1)
            if not re.search(r"[A-Za-z]{2}", raw) or NOT_TEXT.search(raw):
                continue
            text = raw.encode("utf-8").decode("unicode_escape").replace("\r\n", "\n")
            if text in SHOWN_AS_WRITTEN:
                continue
            checked += 1
            if text.strip(" \n") not in table:
                line = source.count("\n", 0, at) + 1
                problems.append("%s:%d: %r is in no text of the \"Core\" table"
                                % (os.path.relpath(path, root), line, text))
for p in problems:
    print(p)
print("%d literals of messages checked, %d problems" % (checked, len(problems)))
sys.exit(1 if problems else 0)
