#!/usr/bin/env python3
"""Every text of the template (rewritten by each build) has a finished German translation
that keeps the template's %N parts."""
import re
import sys
import xml.etree.ElementTree as ET


def messages(path):
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            translation = message.find("translation")
            out[(name, message.find("source").text)] = translation
    return out


template = messages(sys.argv[1])
german = messages(sys.argv[2])
problems = []
for key in template:
    t = german.get(key)
    if t is None or not (t.text or "").strip() or t.get("type") in ("unfinished", "vanished", "obsolete"):
        problems.append("not translated: %s: %r" % key)
    elif sorted(set(re.findall(r"%\d", key[1]))) != sorted(set(re.findall(r"%\d", t.text))):
        problems.append("parts differ: %s: %r -> %r" % (key[0], key[1], t.text))
for p in problems:
    print(p)
print("%d texts, %d problems" % (len(template), len(problems)))
sys.exit(1 if problems else 0)
