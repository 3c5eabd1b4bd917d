#!/usr/bin/python3
"""Walks every screen and dialog of the snapshot list through AT-SPI.

Run by scripts/a11y-walk.sh, which starts the service, a display and the
accessibility bus. This program starts `quintara --snapshot` in step mode,
walks the accessibility tree of each screen it shows and reports:
  - actionable objects (an action, focusable or editable) without a name;
  - screens with a dialog open whose dialog has not the dialog role, or no
    name, or leaves actionable objects of the page behind it showing;
  - whether the home page's key reads as one phrase after Generate.
It exits 1 when any of these is found.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_SCROLL_BAR,
}

EMOJI = re.compile("[\U0001F000-\U0001FAFF\u2600-\u27BF\u2B00-\u2BFF\uFE0F]")

KEY_PHRASE = {
    "pt": r"números( \d\d){5}, estrelas( \d\d){2}",
    "en": r"numbers( \d\d){5}, stars( \d\d){2}",
}


def find_app(pid, timeout=30.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def showing(acc):
    try:
        states = acc.getState()
        return states.contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(acc, path=(), inside_dialog=None):
    """Yields (object, role, name, path, dialog) for every showing object."""
    try:
        role = acc.getRole()
        name = acc.name or ""
    except Exception:
        return
    # The application and its windows are walked whatever they say; below them
    # only what is showing.
    if len(path) > 1 and not showing(acc):
        return
    here = path + ((acc.getRoleName(), name),)
    dialog = inside_dialog
    if role == pyatspi.ROLE_DIALOG:
        dialog = acc
    yield acc, role, name, here, dialog
    try:
        count = acc.childCount
    except Exception:
        count = 0
    for index in range(count):
        try:
            child = acc.getChildAtIndex(index)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, here, dialog)


def actionable(acc, role):
    if role in INTERACTIVE:
        return True
    try:
        states = acc.getState()
        if states.contains(pyatspi.STATE_FOCUSABLE) or states.contains(pyatspi.STATE_EDITABLE):
            return True
    except Exception:
        pass
    try:
        return acc.queryAction().nActions > 0
    except Exception:
        return False


def describe(path):
    return " > ".join(f"{role}" + (f" '{name}'" if name else "") for role, name in path[-3:])


def press(app, pattern):
    for acc, role, name, _, _ in walk(app):
        if role == pyatspi.ROLE_PUSH_BUTTON and re.search(pattern, name, re.I):
            acc.queryAction().doAction(0)
            return True
    return False


def main():
    program = sys.argv[1]
    language = os.environ.get("QUINTARA_SNAPSHOT_STEP", "pt")
    arguments = sys.argv[2:]
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    process = subprocess.Popen([program] + arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               env=env, text=True, bufsize=1)
    app = None
    screens = dialogs = 0
    unnamed = []
    actionable_count = 0
    emoji_names = []
    bad_dialogs = []
    key_phrase = None
    for line in process.stdout:
        if not line.startswith("snapshot-ready "):
            continue
        _, entry, kind = line.split()
        if app is None:
            app = find_app(process.pid)
            if app is None:
                print("a11y-walk: the program does not show on the accessibility bus", file=sys.stderr)
                process.kill()
                return 2
        time.sleep(0.3)
        screens += 1
        objects = list(walk(app))
        for acc, role, name, path, dialog in objects:
            if EMOJI.search(name):
                emoji_names.append(f"{entry}: {describe(path)}")
            if actionable(acc, role):
                actionable_count += 1
                if not name.strip():
                    unnamed.append(f"{entry}: {describe(path)}")
        if kind == "dialog":
            dialogs += 1
            found = [acc for acc, role, name, path, dialog in objects if role == pyatspi.ROLE_DIALOG]
            if not found:
                bad_dialogs.append(f"{entry}: no object with the dialog role")
            else:
                if not found[-1].name.strip():
                    bad_dialogs.append(f"{entry}: dialog without a name")
                behind = sum(1 for acc, role, name, path, dialog in objects
                             if dialog is None and actionable(acc, role))
                if behind:
                    bad_dialogs.append(f"{entry}: {behind} actionable objects of the page behind still showing")
        if entry == "shell_home":
            if press(app, r"^(gerar nova chave|generate new key)"):
                time.sleep(1.5)
                names = [name for acc, role, name, path, dialog in walk(app)]
                pattern = re.compile("^" + KEY_PHRASE.get(language, KEY_PHRASE["en"]) + "$", re.I)
                key_phrase = next((name for name in names if pattern.match(name)), None)
                if key_phrase is None:
                    shown = [name for name in names if re.fullmatch(r"\d\d|--", name)]
                    key_phrase = ""
                    print(f"a11y-walk: home key not one phrase; balls read one by one: {' '.join(shown)}")
        process.stdin.write("\n")
        process.stdin.flush()
    process.wait()

    for line in unnamed:
        print(f"unnamed: {line}")
    for line in bad_dialogs:
        print(f"dialog: {line}")
    for line in emoji_names:
        print(f"emoji: {line}")
    print(f"a11y-walk: {screens} screens, {dialogs} with a dialog")
    print(f"a11y-walk: {len(unnamed)} unnamed actionable objects (of {actionable_count} seen)")
    print(f"a11y-walk: {len(bad_dialogs)} dialog faults "
          f"({sum(1 for b in bad_dialogs if 'dialog role' in b)} without the dialog role)")
    print(f"a11y-walk: {len(emoji_names)} names with emoji (not counted as faults)")
    print(f"a11y-walk: home key phrase: {key_phrase!r}")
    failed = unnamed or bad_dialogs or not key_phrase
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
