#!/usr/bin/python3
# The game as a screen reader meets it: started inside a D-Bus session with the accessibility
# bus, read and driven through that bus with pyatspi, and by keys where a player types. Prints
# what failed and exits 1, or exits 0. Run by accessibility_test.sh on a virtual display.
import os
import subprocess
import sys
import time

import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

BINARY = sys.argv[1]
SHOT = sys.argv[2]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FEHLER:", what, flush=True)
    return ok


def wait_for(find, what, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    check(False, "nicht gefunden: " + what)
    return None


def walk(node, depth=0):
    yield node
    if depth > 30:
        return
    try:
        count = node.childCount
        if node.getRoleName() == "table":
            return  # its cells are read one by one
    except Exception:
        return  # an object that went away while it was read
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, role, name=None):
    for node in walk(root):
        try:
            if node.getRoleName() == role and (name is None or node.name == name):
                return node
        except Exception:
            pass
    return None


def texts(root):
    out = []
    for node in walk(root):
        try:
            out.append(node.name)
            if node.getRoleName() == "label":
                out.append(node.queryText().getText(0, -1))
        except Exception:
            pass
    return out


def xdo(*args):
    subprocess.run(["xdotool", *args], check=False)


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press"):
            action.doAction(i)
            return
    action.doAction(0)


# What a screen reader does when it starts: it tells applications that one listens.
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
              GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
              None, Gio.DBusCallFlags.NONE, 5000, None)

# The program ends on a termination signal with allocations of the platform's libraries that a
# leak checker cannot attribute; a sanitizer build checks everything else.
env = dict(os.environ, QT_QPA_PLATFORM="xcb", ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
game = subprocess.Popen([BINARY], env=env)
try:
    desktop = pyatspi.Registry.getDesktop(0)

    def app():
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "BrovaneSudoku":
                return a
        return None

    application = wait_for(app, "die Anwendung BrovaneSudoku")
    if application is None:
        sys.exit(1)
    frame = wait_for(lambda: find(application, "frame", "BrovaneSudoku"), "das Hauptfenster")
    if frame is None:
        for node in walk(application):
            print(node.getRoleName(), repr(node.name), node.childCount)
    board = wait_for(lambda: find(frame, "table", "Spielbrett"), "die Tabelle Spielbrett")
    if board is None:
        sys.exit(1)
    # The cells, row by row; asked for afresh each time, since a cell whose text changes while it
    # has the focus gets a new object.
    def cell_at(r, c):
        return board.getChildAtIndex(r * 9 + c)
    check(board.childCount == 81, "9 × 9 Zellen")
    names = [cell_at(r, c).name for r in range(9) for c in range(9)]
    check(names == [f"Zeile {r}, Spalte {c}: leer" for r in range(1, 10) for c in range(1, 10)],
          "die Namen der leeren Zellen: %r" % names[:3])
    check(cell_at(0, 0).description == "Hier geht 1 2 3 4 5 6 7 8 9", "die Beschreibung einer leeren Zelle")
    buttons = {n: find(frame, "push button", n) for n in ["1", "5", "9", "Test", "Nehmen", "Reset", "Start"]}
    check(all(buttons.values()), "die Knöpfe: %r" % [n for n, b in buttons.items() if not b])
    check(find(frame, "text", "Zugprotokoll") is not None, "das Zugprotokoll")

    # Entry by keyboard.
    win = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
                         capture_output=True, text=True).stdout.split()
    xdo("windowfocus", "--sync", win[0])
    xdo("key", "2")
    wait_for(lambda: cell_at(0, 0).name == "Zeile 1, Spalte 1: 2", "der neue Name nach der Eingabe", 5)
    check(cell_at(0, 0).description == "Vorgabe", "eine Vorgabe")
    def focused_only(row, column):
        cells = [cell_at(r, c) for r in range(9) for c in range(9)]
        return [x.name for x in cells if x.getState().contains(pyatspi.STATE_FOCUSED)] == \
            ["Zeile %d, Spalte %d: leer" % (row, column)]

    xdo("key", "Right")
    wait_for(lambda: focused_only(1, 2), "die fokussierte Zelle nach Pfeil rechts", 5)
    xdo("key", "Down")
    wait_for(lambda: focused_only(2, 2), "die fokussierte Zelle nach Pfeil ab", 5)
    xdo("key", "Up")
    wait_for(lambda: focused_only(1, 2), "die fokussierte Zelle nach Pfeil auf", 5)
    xdo("key", "Left")
    wait_for(lambda: cell_at(0, 0).getState().contains(pyatspi.STATE_FOCUSED), "zurück in Zelle 1", 5)
    # The rest of a puzzle whose trial 5 at row 1, column 3 solves it.
    puzzle = "200080300060070084030500209000105408000000000402706000301007040720040060004010003"
    # Keys that arrive while the game still works on the last one are dropped, as any input
    # then is: each key waits until the bus shows what it did.
    for i, ch in enumerate(puzzle):
        here = (i // 9, i % 9)
        if ch != "0" and not cell_at(*here).name.endswith(": " + ch):
            xdo("key", ch)
            wait_for(lambda: cell_at(*here).name.endswith(": " + ch), "die Vorgabe %s in Zelle %d" % (ch, i + 1), 5)
        following = ((i + 1) % 81 // 9, (i + 1) % 9)
        xdo("key", "Tab")
        wait_for(lambda: cell_at(*following).getState().contains(pyatspi.STATE_FOCUSED), "Tab nach Zelle %d" % (i + 1), 5)
    check(cell_at(8, 8).name == "Zeile 9, Spalte 9: 3", "die letzte Vorgabe")

    press(buttons["Start"])
    wait_for(lambda: not buttons["Start"].getState().contains(pyatspi.STATE_ENABLED), "Start ausgeführt", 10)

    # Play without a pointer: the cell's action selects it, as a click would.
    cell = cell_at(0, 2)
    check(cell.name == "Zeile 1, Spalte 3: leer", "Zelle 1, 3 ist leer: " + cell.name)
    cell.queryAction().doAction(0)
    wait_for(lambda: cell.getState().contains(pyatspi.STATE_FOCUSED), "die gewählte Zelle", 5)
    time.sleep(0.5)
    ext = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["import", "-window", "root", SHOT], check=False)
    pixel = subprocess.run(["convert", SHOT, "-crop", "1x1+%d+%d" % (ext.x, ext.y + ext.height // 2), "txt:-"],
                           capture_output=True, text=True).stdout
    check("#0000F0" in pixel.upper(), "der blaue Rahmen der gewählten Zelle im Bildschirmfoto: " + pixel.strip())

    wait_for(lambda: buttons["5"].getState().contains(pyatspi.STATE_ENABLED), "der Knopf 5", 5)
    press(buttons["5"])
    wait_for(lambda: buttons["Test"].getState().contains(pyatspi.STATE_ENABLED), "Test freigegeben", 5)
    trial = cell_at(0, 2).description
    check(trial == "Probeziffer, noch nicht getestet", "die Probeziffer: " + trial)
    press(buttons["Test"])
    message = "Herzlichen Glückwunsch! Sie haben das Spiel gelöst!"
    wait_for(lambda: message in texts(application), "die Meldung " + message, 10)

    # The message closes with its OK button; the About window and its text have names.
    def message_box():
        for i in range(application.childCount):
            top = application.getChildAtIndex(i)
            if top is not None and message in texts(top):
                return top
        return None

    box = message_box()
    ok = find(box, "push button", "OK") if box else None
    if check(ok is not None, "der OK-Knopf der Meldung"):
        press(ok)
        wait_for(lambda: message_box() is None, "die geschlossene Meldung", 5)
    # A menu item is named by its caption alone; its command key is its key binding, as the
    # screen reader reads it ("mnemonic;path;accelerator").
    printing = [n for n in walk(frame) if n.getRoleName() == "menu item" and n.name == "Drucken"]
    if check(len(printing) == 1, "der Menüpunkt Drucken, ohne Füllzeichen und Taste im Namen"):
        binding = printing[0].queryAction().getKeyBinding(0)
        check(binding == ";;Strg+P", "die Taste von Drucken: %r" % binding)
    about_item = None
    for node in walk(frame):
        if node.getRoleName() == "menu item" and node.name == "Über BrovaneSudoku":
            about_item = node
    if check(about_item is not None, "der Menüpunkt Über BrovaneSudoku"):
        press(about_item)
        about = wait_for(lambda: find(application, "dialog", "Über BrovaneSudoku"), "der Dialog Über BrovaneSudoku", 10)
        if about is not None:
            check(any("Version: 1.3" in t for t in texts(about)), "der Text des Über-Fensters: %r" % texts(about))
finally:
    game.terminate()
    try:
        game.wait(10)
    except subprocess.TimeoutExpired:
        game.kill()

sys.exit(1 if failures else 0)
