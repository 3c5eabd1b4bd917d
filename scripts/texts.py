#!/usr/bin/env python3
"""Adds a text to the second catalogue (src/i18n/texts/<area>_<lang>.ts), in all six languages at once.

    scripts/texts.py add <area> <key> --pt "…" --en "…" --fr "…" --de "…" --it "…" --es "…"

The message is appended to the six files of the area, which are created when missing. The key must be new:
not in any area, not in the main catalogue. Placeholders ("{count}") must be the same in every language.
"""

import argparse
import pathlib
import re
import sys
from xml.sax.saxutils import escape

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEXTS = ROOT / "src" / "i18n" / "texts"
MAIN_CATALOGUE = ROOT / "src" / "i18n" / "translations"
LANGUAGES = ["pt", "en", "fr", "de", "it", "es"]
LANGUAGE_TAGS = {"pt": "pt_PT"}
KEY = re.compile(r"^[a-z][a-z0-9]*(_[a-z0-9]+)*$")
AREA = re.compile(r"^[a-z][a-z0-9]*$")
PLACEHOLDER = re.compile(r"\{([A-Za-z_][A-Za-z0-9_]*)\}")
MESSAGE_ID = re.compile(r'<message id="([^"]+)"')


def fail(message):
    print(f"texts.py: {message}", file=sys.stderr)
    sys.exit(1)


def known_keys():
    """Every message id of both catalogues, with the file that holds it."""
    keys = {}
    for folder in (TEXTS, MAIN_CATALOGUE):
        for path in sorted(folder.glob("*.ts")):
            for key in MESSAGE_ID.findall(path.read_text(encoding="utf-8")):
                keys.setdefault(key, path.relative_to(ROOT))
    return keys


def empty_file(area, lang):
    tag = LANGUAGE_TAGS.get(lang, lang)
    return (
        '<?xml version="1.0" encoding="utf-8"?>\n'
        "<!DOCTYPE TS>\n"
        f'<TS version="2.1" language="{tag}" sourcelanguage="en">\n'
        "<context>\n"
        f"    <name>{area}</name>\n"
        "</context>\n"
        "</TS>\n"
    )


def message(key, english, text):
    return (
        f'    <message id="{key}">\n'
        f"        <source>{escape(english)}</source>\n"
        f"        <translation>{escape(text)}</translation>\n"
        "    </message>\n"
    )


def add(args):
    if not AREA.match(args.area):
        fail(f'area "{args.area}" must be one lower-case word of letters and digits')
    if not KEY.match(args.key):
        fail(f'key "{args.key}" must be lower-case words of letters and digits joined by "_"')
    texts = {lang: getattr(args, lang) for lang in LANGUAGES}
    for lang, text in texts.items():
        if not text or not text.strip():
            fail(f"the {lang} text is empty")
    placeholders = {lang: sorted(set(PLACEHOLDER.findall(text))) for lang, text in texts.items()}
    if any(found != placeholders["en"] for found in placeholders.values()):
        fail(f"placeholders differ between languages: {placeholders}")
    holder = known_keys().get(args.key)
    if holder:
        fail(f'key "{args.key}" exists already in {holder}')

    TEXTS.mkdir(parents=True, exist_ok=True)
    for lang in LANGUAGES:
        path = TEXTS / f"{args.area}_{lang}.ts"
        content = path.read_text(encoding="utf-8") if path.exists() else empty_file(args.area, lang)
        end = content.rfind("</context>")
        if end < 0:
            fail(f"{path.relative_to(ROOT)} has no </context>")
        content = content[:end] + message(args.key, texts["en"], texts[lang]) + content[end:]
        path.write_text(content, encoding="utf-8")
    print(f"added {args.key} to src/i18n/texts/{args.area}_*.ts")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    adding = commands.add_parser("add", help="add one text in all six languages")
    adding.add_argument("area", help='the area file set, e.g. "shell", "generate", "history"')
    adding.add_argument("key", help='the message id, e.g. "shell_connected_server"')
    for lang in LANGUAGES:
        adding.add_argument(f"--{lang}", required=True, metavar="TEXT")
    args = parser.parse_args()
    if args.command == "add":
        add(args)


if __name__ == "__main__":
    main()
