#!/usr/bin/env python3
"""Turns a Qt Linguist translation (.ts) into the page's JSON catalogue.

usage: ts_to_json.py LUMO_XX.ts OUT.json [--source]

The catalogue maps each context to {Japanese source: translation}; a text
with plural forms maps to the list of its forms in the language's order.
Unfinished, vanished and obsolete translations are left out, so the page
falls back as the desktop does. With --source every text maps to itself
(the Japanese catalogue). A text lives in one place: the .ts files.
"""
import json
import sys
import xml.etree.ElementTree as ET


def text_of(element):
    """The element's text, with Qt's <byte value="xd"/> escapes put back."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            code = int(value[1:], 16) if value.startswith("x") else int(value)
            parts.append(chr(code))
        else:
            parts.append(text_of(child))
        parts.append(child.tail or "")
    return "".join(parts)


def catalogue(path, as_source):
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = text_of(context.find("name"))
        entries = out.setdefault(name, {})
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            plural = message.get("numerus") == "yes"
            if as_source:
                entries[source] = [source] if plural else source
                continue
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if plural:
                forms = [text_of(f) for f in translation.iter("numerusform")]
                if forms and all(forms):
                    entries[source] = forms
            else:
                value = text_of(translation)
                if value:
                    entries[source] = value
    return {k: v for k, v in out.items() if v}


def main(argv):
    if len(argv) not in (3, 4) or (len(argv) == 4 and argv[3] != "--source"):
        sys.stderr.write(__doc__)
        return 2
    data = catalogue(argv[1], len(argv) == 4)
    with open(argv[2], "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
