#!/usr/bin/python3
"""What a screen reader finds in Tamborix: starts the program on the X display and session bus it
is given (xvfb-run, dbus-run-session), opens the main window and each of the five exercises the
way a screen reader user would (pressing the tiles through the accessibility bus), and walks
each window's tree of accessible objects. It fails when a control that is shown and can be used
has no role or no name, and when an exercise offers nothing to play with.

Usage: atspitree.py PATH-TO-TAMBORIX
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

# Roles a child or teacher acts on: each of them needs a name to be read out.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
}
NO_ROLE = {pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN}

# The five exercise tiles of the main window, the window each opens, and what must be there to
# play with, by role: (role, least count).
EXERCISES = [
    ("Silbensuche", "Tamborix: Suchtraining", pyatspi.ROLE_PUSH_BUTTON, 14),
    ("Silbenblick", "Tamborix: Blicktraining", pyatspi.ROLE_PUSH_BUTTON, 14),
    ("Silbentrennung", "Tamborix: Silbentrennung", pyatspi.ROLE_CHECK_BOX, 1),
    ("Silbenteppich", "Tamborix: Silbenteppich", pyatspi.ROLE_TABLE_CELL, 25),
    ("Silbenmemory", "Tamborix: Silbenmemory", pyatspi.ROLE_PUSH_BUTTON, 18),
]
EXIT = "Zurück zum Hauptfenster"
WAIT_S = 30


def until(what, find):
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit("Nicht gefunden: " + what)


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def window(app, title):
    dismiss_boxes(app)
    for frame in app:
        if frame is not None and frame.name == title and showing(frame):
            return frame
    return None


def dismiss_boxes(app):
    """A box of the start (a data file made anew) is read and answered as a user would."""
    for frame in app:
        if frame is not None and showing(frame) and frame.getRole() in (
                pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            problems = []
            check(frame, "Meldung „%s“" % frame.name, problems)
            BOX_PROBLEMS.extend(problems)
            press(frame, "OK")


BOX_PROBLEMS = []


def walk(acc, path, problems, counts):
    """Every shown descendant of acc; problems gets each unnamed or roleless control."""
    for index, child in enumerate(acc):
        if child is None or not showing(child):
            continue
        role = child.getRole()
        here = "%s/%s[%d]" % (path, child.getRoleName() or "?", index)
        counts[role] = counts.get(role, 0) + 1
        states = child.getState()
        usable = states.contains(pyatspi.STATE_FOCUSABLE) or role in INTERACTIVE
        if usable and role in NO_ROLE:
            problems.append(here + ": keine Rolle")
        if role in INTERACTIVE and not (child.name or "").strip():
            problems.append(here + ": kein Name")
        walk(child, here, problems, counts)


def press(frame, name):
    """Presses the button called name in frame, as a screen reader's command does."""
    def find(acc):
        for child in acc:
            if child is None or not showing(child):
                continue
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == name:
                return child
            hit = find(child)
            if hit is not None:
                return hit
        return None

    # A window just shown may still be laying out its controls on the bus.
    button = until("den Knopf „%s“ in „%s“" % (name, frame.name), lambda: find(frame))
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    raise SystemExit("Der Knopf „%s“ lässt sich nicht drücken" % name)


def check(frame, label, problems, needs=None):
    counts = {}
    walk(frame, label, problems, counts)
    if needs:
        role, least = needs
        if counts.get(role, 0) < least:
            problems.append("%s: %d mal Rolle %s, erwartet mindestens %d" % (
                label, counts.get(role, 0), role, least))
    print("%s: %d Elemente geprüft" % (label, sum(counts.values())))


def main():
    program = sys.argv[1]
    env = dict(os.environ)
    env.update(QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    problems = []
    with tempfile.TemporaryDirectory() as data:
        proc = subprocess.Popen([program, "--data-dir", data], env=env)
        try:
            app = until("das Programm auf dem Bus", lambda: application(proc.pid))
            main_window = until("das Hauptfenster", lambda: window(app, "Tamborix"))
            check(main_window, "Hauptfenster", problems)
            for tile, title, role, least in EXERCISES:
                press(until("das Hauptfenster", lambda: window(app, "Tamborix")), tile)
                frame = until(title, lambda: window(app, title))
                check(frame, title, problems, (role, least))
                press(frame, EXIT)
                until("zurück im Hauptfenster", lambda: window(app, "Tamborix"))
        finally:
            proc.terminate()
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
    problems.extend(BOX_PROBLEMS)
    for p in problems:
        print("FEHLER " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
