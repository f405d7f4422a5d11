#!/usr/bin/python3
# A whole game played with the keyboard alone while the screen reader Orca runs, checking what
# Orca says after each step. Orca's debug file holds every utterance as a "SPEECH OUTPUT" line;
# no sound device is needed. Run by orca_test.sh inside a D-Bus session on a virtual display with
# a window manager: orca_play.py PROGRAM WORKDIR. Prints each step, its keys and what was heard,
# and exits 1 when a step was not heard as the table says, 0 when all were.
import os
import re
import subprocess
import sys
import time
from dataclasses import dataclass, field

# The puzzle of the game: 17 givens, one cell forced at Start, then three trials that the
# forced cells complete. Row by row, "0" for an empty cell. Its rows, columns and digits are so
# ordered that the solver's search from the start position is long (some 1,500 million steps,
# half a minute on the build machine), so that Esc always meets a running search.
PUZZLE = [
    "000001000",
    "000900000",
    "060000000",
    "000000270",
    "000005060",
    "001400090",
    "809000005",
    "000060003",
    "004070000",
]
# Its solution, for reference when changing the trials below:
#   987651432 243987156 165243987 356198274 498725361
#   721436598 879314625 512869743 634572819
# After Start: a 1 at row 4, column 4 forces 4 cells, a 2 at row 9, column 6 then 7, a 1 at
# row 2, column 7 then the last 49. A 1 at row 5, column 7 leaves row 5, column 9 without a digit.

# Milliseconds between two keys of a step: a brisk typist's pace.
KEY_DELAY = 120


def cell(r, c, d="leer"):
    """A cell's name as the board gives it (no character in it is special to a pattern)."""
    return "Zeile %d, Spalte %d: %s" % (r, c, d)


@dataclass
class Step:
    what: str  # what the step shows, for the report
    keys: str  # xdotool key names, separated by blanks; LAUNCH starts the program instead
    expect: list  # each pattern must match an utterance heard after the keys
    absent: str = None  # a pattern that no utterance of the step may match
    seconds: float = 5  # how long to wait for the expected utterances
    heard: list = field(default_factory=list)
    ok: bool = False


def moves(frm, to):
    """The arrow keys of entry mode from cell frm to cell to, the shorter way round: the
    selection wraps at the board's edges."""
    keys = []
    for axis, (less, more) in ((0, ("Up", "Down")), (1, ("Left", "Right"))):
        d = (to[axis] - frm[axis]) % 9
        keys += [more] * d if d <= 4 else [less] * (9 - d)
    return keys


def entry_steps(start):
    """One step per row of the puzzle: move to each given of the row and type it. The last
    given typed must be spoken, with the kind of digit."""
    steps, at = [], start
    for r, row in enumerate(PUZZLE, 1):
        keys, last = [], None
        for c, d in enumerate(row, 1):
            if d != "0":
                keys += moves(at, (r, c)) + [d]
                at, last = (r, c), d
        if last:
            steps.append(Step("Vorgaben der Zeile %d" % r, " ".join(keys), [cell(*at, last), "Vorgabe"]))
    return steps, at


LAUNCH = "(Start des Programms)"

# The givens are typed from row 2, column 3 on, where the steps before leave the selection,
# and end at row 9, column 5, where the step after them goes on.
entry, last_given = entry_steps((2, 3))
assert last_given == (9, 5)

STEPS = [
    # Entry mode: the board has the focus from the start and keeps it; its own keys.
    Step("Fenster offen, das Brett hat den Fokus", LAUNCH, [cell(1, 1), "Hier geht 1 2 3 4 5 6 7 8 9"], seconds=15),
    Step("Ziffer als Vorgabe, ohne die Zeile", "5", [cell(1, 1, 5), "Vorgabe"], absent=r"Zeile 1, Spalte [2-9]"),
    Step("Rücktaste leert das Feld", "BackSpace", [cell(1, 1)]),
    Step("Pfeil rechts", "Right", [cell(1, 2)]),
    Step("Pfeil ab liest nur das Feld, nicht die Zeile", "Down", [cell(2, 2)], absent=r"Zeile 2, Spalte [13-9]"),
    Step("Tab", "Tab", [cell(2, 3)]),
    *entry,
    Step("abgelehnte Ziffer", "Right 4", [cell(9, 6), "4 ist hier nicht möglich"]),
    # Back to the first cell: play starts there, whether its cursor starts at the selection
    # or at the first cell.
    Step("zurück nach links oben", "Down Left Left Left Left Left", [cell(1, 1)]),
    Step("Start", "s", [r"^notification Start: 1 Feld gefüllt"], seconds=10),
    # Play: the arrows move a cursor over the board, Space chooses a cell, a digit is a trial;
    # the command keys work wherever the focus is.
    Step("Strg+Tab zu den Ziffernknöpfen", "ctrl+Tab", [r"\bbutton\b"]),
    Step("Strg+Umschalt+Tab zurück zum Brett", "ctrl+shift+Tab", [cell(1, 1)]),
    Step("Lösen", "ctrl+r", [r"Lösen läuft"]),
    Step("Esc hält Lösen an", "Escape", [r"Lösen angehalten"]),
    Step("Cursor zu Zeile 5, Spalte 7", "Down Down Down Down Right Right Right Right Right Right", [cell(5, 7)]),
    Step("Feld wählen, Probeziffer 1", "space 1", [cell(5, 7, 1), "Probeziffer, noch nicht getestet"]),
    Step("Test mit Widerspruch", "t", [r"Ein Fehler bei Zeile 5,? Spalte 9"]),
    Step("Meldung schließen, zurück zum Brett", "Return", [r"Zeile 5, Spalte 7"]),
    Step("Reset", "r", [r"^notification Zurückgesetzt: 2 Felder wieder leer"]),
    Step("Cursor zu Zeile 4, Spalte 4", "Up Left Left Left", [cell(4, 4)]),
    Step("Feld wählen, Probeziffer 1", "space 1", [cell(4, 4, 1), "Probeziffer, noch nicht getestet"]),
    Step("Test", "t", [r"Test.*\d+ Feld"]),
    Step("Nehmen", "n", [r"^notification Genommen: Zug Nr\. \d+: \d auf Zeile \d, Spalte \d"]),
    Step("Widerrufen", "ctrl+z", [r"^notification Zug widerrufen: 5 Felder wieder leer"]),
    Step("Speichern-Dialog", "ctrl+s", [r"Speichern.*dialog"], seconds=10),
    Step("Esc schließt ihn, der Cursor ist, wo er war", "Escape", [cell(4, 4)]),
    Step("Menü Ablage", "alt+a", [r"Menü Ablage", r"^Neues Spiel Strg\+N"]),
    Step("Esc schließt es, der Cursor ist, wo er war", "Escape", [cell(4, 4)]),
    # Orca's "where am I" names the cell and says its place once, in the cell's name.
    Step("Wo bin ich", "KP_Enter", [cell(4, 4)], absent=r"\b(row|column)\b"),
    Step("Über-Fenster", "alt+h Return", [r"Über BrovaneSudoku dialog", r"OK push button"], seconds=10),
    Step("Return schließt es, der Cursor ist, wo er war", "Return", [cell(4, 4)]),
    Step("noch einmal 1 auf Zeile 4, Spalte 4, Test", "space 1 t", [r"Test.*\d+ Feld"]),
    Step("Nehmen", "n", [r"^notification Genommen: Zug Nr\. \d+: \d auf Zeile \d, Spalte \d"]),
    Step("Cursor zu Zeile 9, Spalte 6", "Down Down Down Down Down Right Right", [cell(9, 6)]),
    Step("2 auf Zeile 9, Spalte 6, Test", "space 2 t", [r"Test.*\d+ Feld"]),
    Step("Nehmen", "n", [r"^notification Genommen: Zug Nr\. \d+: \d auf Zeile \d, Spalte \d"]),
    Step("Cursor zu Zeile 2, Spalte 7", "Up Up Up Up Up Up Up Right", [cell(2, 7)]),
    Step("1 auf Zeile 2, Spalte 7, Test: gelöst", "space 1 t",
         [r"Herzlichen Glückwunsch! Sie haben das Spiel gelöst!"], seconds=10),
]

BINARY = os.path.abspath(sys.argv[1])
WORK = sys.argv[2]
DEADLINE = time.monotonic() + float(os.environ.get("BSUDOKU_ORCA_SECONDS", "150"))

# Orca opens its debug file before it reads the user's customizations, and Python buffers the
# file: lines would arrive in blocks of kilobytes, long after they were spoken. The prefs
# folder's customizations run at start and make the file write each line as it is ended.
CUSTOMIZATIONS = """\
from orca import debug
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
"""

# Orca's start script ends every other Orca of the user (with --replace) or refuses to start
# beside one; this one runs on its own bus and display and must neither end the user's screen
# reader nor be ended by it. It runs the same script with those two steps left out, under its
# interpreter's process name, so that looking for "orca" does not find it.
ORCA_LAUNCHER = """\
import sys
script = {"__name__": "orca_e2e", "__file__": "/usr/bin/orca"}
with open("/usr/bin/orca") as f:
    exec(compile(f.read(), "/usr/bin/orca", "exec"), script)
script["otherOrcas"] = lambda: []
script["setProcessName"] = lambda name: False
sys.exit(script["main"]())
"""

# "12:34:56.789012 - SPEECH OUTPUT: 'text'", then perhaps the voice and its settings. A text of
# several lines goes on in lines of their own, indented.
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\})?$", re.S)
SPEECH_START = " - SPEECH OUTPUT: '"


class OrcaLog:
    """Follows Orca's debug file: its utterances, with the time Orca wrote each."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.tail = b""
        self.lines = []  # all complete lines so far
        self.utterances = []  # (index into lines, text)
        self.worst_lag = 0.0  # seconds between Orca's time stamp and the line being read
        self.pending = None  # the first lines of an utterance of several lines

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        data = self.tail + data
        *complete, self.tail = data.split(b"\n")
        now = time.time()
        local = time.localtime(now)
        clock = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + now % 1
        for raw in complete:
            line = raw.decode("utf-8", "replace")
            self.lines.append(line)
            if self.pending is not None:
                line = self.pending + "\n" + line.strip()
                self.pending = None
            m = SPEECH.match(line)
            if m:
                self.utterances.append((len(self.lines), m.group(4)))
                stamp = int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))
                lag = (clock - stamp + 43200) % 86400 - 43200  # across midnight as well
                self.worst_lag = max(self.worst_lag, lag)
            elif SPEECH_START in line and line.count("\n") < 20:
                self.pending = line

    def mark(self):
        self.poll()
        return len(self.utterances)

    def since(self, mark):
        return [text for _, text in self.utterances[mark:]]

    def has(self, needle):
        return any(needle in line for line in self.lines)


processes = []


def spawn(args, **kwargs):
    p = subprocess.Popen(args, stdin=subprocess.DEVNULL, **kwargs)
    processes.append(p)
    return p


def stop_all():
    for p in reversed(processes):
        if p.poll() is None:
            p.terminate()
    end = time.monotonic() + 5
    for p in reversed(processes):
        try:
            p.wait(max(0.1, end - time.monotonic()))
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def wait_until(done, seconds, interval=0.05):
    end = time.monotonic() + seconds
    while True:
        if done():
            return True
        if time.monotonic() >= end:
            return False
        time.sleep(interval)


def xdotool(*args, seconds=15):
    try:
        return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=seconds).stdout.split()
    except subprocess.TimeoutExpired:
        return []


def start_game(log):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               HOME=os.path.join(WORK, "home"),
               ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
    os.makedirs(env["HOME"], exist_ok=True)
    game = spawn([BINARY], env=env, cwd=env["HOME"], stderr=open(os.path.join(WORK, "game-stderr.txt"), "w"))
    # Orca's file is read while the window comes up, so that its lines are taken as they come.
    search = subprocess.Popen(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)],
                              stdout=subprocess.PIPE, text=True)
    if not wait_until(lambda: (log.poll(), search.poll() is not None)[1], 30):
        search.kill()
    windows = search.communicate()[0].split()
    if not windows:
        print("FEHLER: kein Fenster des Programms", flush=True)
        return None
    # The window manager gives a new window the focus, as a desktop does; wait for it.
    if not wait_until(lambda: xdotool("getactivewindow") == windows[:1], 10):
        print("FEHLER: das Fenster bekommt den Fokus nicht", flush=True)
        return None
    return game


def run_step(step, log, orca, game_holder):
    mark = log.mark()
    pressed = time.monotonic()
    if step.keys == LAUNCH:
        game = start_game(log)
        if game is None:
            return False
        game_holder.append(game)
    typing = None
    if step.keys and step.keys != LAUNCH:
        # The log is read while the keys go out, so each line's delay measures how fast
        # Orca's file delivers it.
        typing = subprocess.Popen(["xdotool", "key", "--delay", str(KEY_DELAY), *step.keys.split()])
    patterns = [re.compile(p) for p in step.expect]

    def heard_all():
        log.poll()
        if typing is not None and typing.poll() is None:
            return False
        heard = log.since(mark)
        return all(any(p.search(u) for u in heard) for p in patterns) or orca.poll() is not None

    matched = wait_until(heard_all, step.seconds)
    if typing is not None and typing.poll() is None:
        typing.kill()
        typing.wait()
    # What belongs to the step is said in one go: wait until Orca has been quiet for a moment
    # (a few lines of its own bookkeeping may still follow), so that the last words of this
    # step are not taken for the next one's.
    if matched:
        last = [log.mark(), time.monotonic()]

        def quiet():
            n = log.mark()
            if n != last[0]:
                last[:] = [n, time.monotonic()]
            return time.monotonic() - last[1] >= 0.4

        wait_until(quiet, 2)
    step.heard = log.since(mark)
    absent = re.compile(step.absent) if step.absent else None
    step.ok = matched and orca.poll() is None and not (absent and any(absent.search(u) for u in step.heard))
    print("%s %s — Tasten: %s — %.1f s, %d Äußerungen:" %
          ("OK    " if step.ok else "FEHLER", step.what, step.keys or "-", time.monotonic() - pressed,
           len(step.heard)), flush=True)
    for u in step.heard:
        print("         %r" % u, flush=True)
    if not step.ok:
        missing = [p.pattern for p in patterns if not any(p.search(u) for u in step.heard)]
        if missing:
            print("         nicht gehört: %s" % missing, flush=True)
        if absent and any(absent.search(u) for u in step.heard):
            print("         gehört, obwohl es nicht gesagt werden soll: %s" % step.absent, flush=True)
    return True


def tail(name, lines=20):
    try:
        with open(os.path.join(WORK, name), errors="replace") as f:
            for line in f.read().splitlines()[-lines:]:
                print("         " + line, flush=True)
    except OSError:
        pass


def main():
    prefs = os.path.join(WORK, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
        f.write(CUSTOMIZATIONS)
    debug_file = os.path.join(WORK, "orca-debug.out")
    log = OrcaLog(debug_file)

    spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    # Speech is off: there is no sound device, and the speech server would stall Orca without
    # one. The utterances are still written to the debug file.
    orca = spawn([sys.executable, "-c", ORCA_LAUNCHER, "-d", "speech", "-u", prefs, "--debug-file=" + debug_file],
                 stdout=subprocess.DEVNULL, stderr=open(os.path.join(WORK, "orca-stderr.txt"), "w"))

    # Orca listens once it starts its event loop.
    if not wait_until(lambda: (log.poll(), log.has("ORCA: Starting ATSPI registry"))[1] or orca.poll() is not None, 60):
        print("FEHLER: Orca startet nicht", flush=True)
        return 1
    if orca.poll() is not None:
        print("FEHLER: Orca endete beim Start (%s)" % orca.returncode, flush=True)
        tail("orca-stderr.txt")
        return 1

    game = []
    failed = []
    started = time.monotonic()
    for i, step in enumerate(STEPS):
        if time.monotonic() > DEADLINE:
            print("FEHLER: Zeit abgelaufen; nicht ausgeführt: %s" % [s.what for s in STEPS[i:]], flush=True)
            failed += STEPS[i:]
            break
        if not run_step(step, log, orca, game):
            failed += STEPS[i:]
            break
        if not step.ok:
            failed.append(step)
        if orca.poll() is not None:
            print("FEHLER: Orca endete (%s)" % orca.returncode, flush=True)
            tail("orca-stderr.txt")
            failed += STEPS[i + 1:]
            break
        if game and game[0].poll() is not None:
            print("FEHLER: das Programm endete (%s)" % game[0].returncode, flush=True)
            tail("game-stderr.txt")
            failed += STEPS[i + 1:]
            break
    # Orca's lines must arrive as they are written, or the words of one step would be taken
    # for the next one's.
    late = log.worst_lag > 1.0
    print("Orca schrieb jede Zeile spätestens %.2f s nach ihrer Zeit." % log.worst_lag, flush=True)
    if late:
        print("FEHLER: Orcas Zeilen kommen verspätet an", flush=True)
    print("%d Schritte in %.0f s, %d gehört wie erwartet, %d nicht." %
          (len(STEPS), time.monotonic() - started, len(STEPS) - len(failed), len(failed)), flush=True)
    return 1 if failed or late else 0


if __name__ == "__main__":
    try:
        code = main()
    finally:
        stop_all()
    sys.exit(code)
