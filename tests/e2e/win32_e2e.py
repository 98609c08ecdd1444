#!/usr/bin/python3
"""Drives the built Windows launcher and player under wine64, on a real X display with a
window manager, with real input.

Starts its own Xvfb and openbox and its own wine prefix (kept in the build folder between
runs, its wine server ended at the end), unzips the archive in a temporary folder, and
reads the programs' controls the way an assistive tool does (window_reader.exe). Every wait
is for a condition, bounded by a timeout.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unicodedata
import zipfile

TIMEOUT = 30.0
SCREEN = (1024, 768)
LAUNCHER_TITLE = "Vozzalini 1.0  -  "
# The player's title starts so, before and after it knows its rebus's number.
PLAYER_TITLE = "Vozzalino - "
PLAYER_TITLES = "^Vozzalino - (rebus|REBUS [0-9]{4})$"


def wait_for(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def run(*command, **options):
    # Bounded: xdotool's --sync waits for ever when an activation is lost.
    return subprocess.run(command, check=True, capture_output=True, text=True,
                          errors="replace", timeout=TIMEOUT, **options).stdout


def forget_progress(prefix):
    """The player's record of its user's progress lives in the prefix, which is kept between
    runs: each run starts without one, so a rebus solved by the last is not solved already."""
    users = os.path.join(prefix, "drive_c", "users")
    if not os.path.isdir(users):
        return
    for user in os.listdir(users):
        for roaming in (("AppData", "Roaming"), ("Application Data",)):
            shutil.rmtree(os.path.join(users, user, *roaming, "Vozzalini"), ignore_errors=True)


class Wine:
    """A wine prefix of the test's own, on the test's display."""

    def __init__(self, prefix, loader, server):
        self.loader = loader
        self.server = server
        self.environment = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree,mshtml=")

    def run(self, *command):
        """Runs a program to its end and returns what it printed. The output goes through
        files, not pipes: a wine program can hand its output on to the server or desktop
        process it starts, which outlive it, and a pipe would then never reach its end."""
        with tempfile.TemporaryFile("w+", encoding="utf-8", errors="replace") as out, \
                tempfile.TemporaryFile("w+", encoding="utf-8", errors="replace") as err:
            process = subprocess.Popen([self.loader, *command], env=self.environment,
                                       stdin=subprocess.DEVNULL, stdout=out, stderr=err)
            try:
                status = process.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                status = None
            out.seek(0)
            err.seek(0)
            printed, complaints = out.read(), err.read()
        if status is None:
            raise AssertionError("%s did not end; it printed:\n%s\n%s\nprocesses:\n%s" % (
                " ".join(command), printed, complaints, run("ps", "-eo", "pid,stat,etime,args")))
        if status != 0:
            raise AssertionError("%s failed (%d): %s" % (" ".join(command), status, complaints))
        return printed

    def start(self, *command):
        return subprocess.Popen([self.loader, *command], env=self.environment,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def begin(self):
        """A server that stays for the whole run, with its desktop process made ready before
        any program of the test starts."""
        # The server works in the prefix's folder, which wineboot fills on a first run.
        os.makedirs(self.environment["WINEPREFIX"], exist_ok=True)
        subprocess.run([self.server, "-p"], env=self.environment, check=True, timeout=TIMEOUT,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        self.run("wineboot", "-i")
        # The system colours of a new Windows user, not wine's own, which no Windows shows.
        colours = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake",
                               "windows-colours.reg")
        self.run("regedit", "/S", self.run("winepath", "-w", os.path.abspath(colours)).strip())

    def end(self):
        for option in ("-k", "-w"):
            subprocess.run([self.server, option], env=self.environment, timeout=TIMEOUT,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Windows:
    """What window_reader.exe saw: top-level windows with their controls, and the focus."""

    def __init__(self, wine, reader):
        self.tops, self.children, self.focus = [], {}, {}
        for line in wine.run(reader).splitlines():
            fields = line.split("\t")
            kind, top = fields[0], fields[1]
            if kind == "top":
                self.tops.append({"handle": top, "class": fields[2], "text": fields[7],
                                  "place": tuple(int(v) for v in fields[3:7])})
            elif kind == "child":
                self.children.setdefault(top, []).append(
                    {"class": fields[2], "place": tuple(int(v) for v in fields[3:7]),
                     "visible": fields[7] == "1", "text": fields[8] if len(fields) > 8 else ""})
            elif kind == "focus":
                self.focus[top] = {"class": fields[2],
                                   "place": tuple(int(v) for v in fields[3:7])}

    def top(self, title_start):
        found = [t for t in self.tops if t["text"].startswith(title_start)]
        return found[0] if found else None

    def controls(self, top, window_class):
        return [c for c in self.children.get(top["handle"], []) if c["class"] == window_class]


def unzip_installation(archive, folder):
    """The archive unzipped as a user would; returns its folder and the rebus count."""
    with zipfile.ZipFile(archive) as z:
        z.extractall(folder)
    install = os.path.join(folder, "vozzalini-1.0")
    for name in ("vozzalini.exe", "vozzalino.exe", "LEGGIMI.txt", "LICENZA-CARATTERI.txt",
                 "GPL-2.txt"):
        assert os.path.isfile(os.path.join(install, name)), name + " is not in the archive"
    return install, len(os.listdir(os.path.join(install, "vozzalini")))


def rebus_bytes(install, number):
    with open(os.path.join(install, "vozzalini", "vozzalino_%04d.txt" % number), "rb") as f:
        return f.read()


def x_windows(name):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                            capture_output=True, text=True)
    return result.stdout.split()


def is_maximised(window):
    state = run("xprop", "-id", window, "_NET_WM_STATE")
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def click_at(place):
    left, top, width, height = place
    run("xdotool", "mousemove", "--sync", str(left + width // 2), str(top + height // 2),
        "click", "1")


class Desktop:
    """Xvfb and openbox, torn down on exit; their output kept for a failure's report."""

    def __init__(self, folder):
        self.folder = folder

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.xvfb_log = open(os.path.join(self.folder, "xvfb.log"), "w")
        self.xvfb = subprocess.Popen(
            # -noreset: a probe leaving while openbox connects would otherwise reset the server
            # under it.
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
             "-nolisten", "tcp", "-noreset"], pass_fds=[write_end], stderr=self.xvfb_log)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise AssertionError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + display
        self.wm_log = open(os.path.join(self.folder, "openbox.log"), "w")
        self.wm = subprocess.Popen(["openbox"], stdin=subprocess.DEVNULL, stdout=self.wm_log,
                                   stderr=subprocess.STDOUT)
        # Openbox names its theme on the root window once it manages windows.
        wait_for("the window manager",
                 lambda: "_OB_THEME(" in run("xprop", "-root", "_OB_THEME"))
        return self

    def __exit__(self, *exc):
        for process in (self.wm, self.xvfb):
            process.terminate()
            process.wait(10)
        for log in (self.wm_log, self.xvfb_log):
            log.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--archive", required=True, help="the built zip archive")
    parser.add_argument("--rebuses", type=int, required=True,
                        help="how many rebuses the archive ships")
    parser.add_argument("--reader", required=True, help="window_reader.exe")
    parser.add_argument("--prefix", required=True, help="the wine prefix to use")
    parser.add_argument("--wine", default="/usr/lib/wine/wine64")
    parser.add_argument("--wineserver", default="/usr/lib/wine/wineserver")
    parser.add_argument("--screenshots",
                        help="where to save window-windows.png and player-windows.png")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="vozzalini win32 e2e ") as folder, \
            Desktop(folder):
        install, count = unzip_installation(args.archive, os.path.join(folder, "giochi è"))
        # The hand-written rebuses and the generated pack after them.
        assert count == args.rebuses, "the shipped data holds %d rebuses, not %d" % (
            count, args.rebuses)
        wine = Wine(args.prefix, args.wine, args.wineserver)
        launcher = None
        try:
            # A server left by an interrupted run would hold its programs to a display gone.
            wine.end()
            forget_progress(args.prefix)
            wine.begin()
            launcher = wine.start(os.path.join(install, "vozzalini.exe"))
            read = lambda: Windows(wine, args.reader)
            # Read once its window is on the display: a program reading windows while
            # another is still starting up can wait on it.
            x_window = wait_for("the launcher's X window", lambda: x_windows(LAUNCHER_TITLE))[0]

            def launcher_window():
                return read().top(LAUNCHER_TITLE)

            def button2():
                seen = read()
                buttons = seen.controls(seen.top(LAUNCHER_TITLE), "Button")
                return buttons[1]["text"]

            top = wait_for("the launcher's window", launcher_window)
            assert top["place"] == (190, 124, 544, 307), top["place"]
            wait_for("the count on Button2", lambda: button2() == str(count))
            seen = read()
            assert seen.focus[top["handle"]]["place"] == \
                seen.controls(top, "Button")[0]["place"], "Button1 has not the focus"

            # Enter at start: Button1 has the focus and draws a rebus.
            run("xdotool", "windowactivate", "--sync", x_window)
            run("xdotool", "key", "Return")
            # The draw may be the last rebus, whose number reads as the count: the player's
            # window tells that the command has run, and the caption was set before it.
            wait_for("the player's window", lambda: x_windows(PLAYER_TITLES))
            drawn = int(button2())
            assert 1 <= drawn <= count, drawn
            check_player_shows(install, drawn, wine, args.reader)

            # Tab to the tens and units fields, type 1 and 2, Tab to Button4, Enter.
            run("xdotool", "windowactivate", "--sync", x_window)
            for _ in range(5):
                run("xdotool", "key", "Tab")
            run("xdotool", "type", "1")
            run("xdotool", "key", "Tab")
            run("xdotool", "type", "2")
            run("xdotool", "key", "Tab", "Return")
            wait_for("0012 on Button2", lambda: button2() == "0012")
            edits = read().controls(launcher_window(), "Edit")
            assert [e["text"] for e in edits] == ["0", "0", "1", "2"], edits
            following = 13 if drawn != 13 else 14
            check_player_shows(install, 12, wine, args.reader, args.screenshots, following)
            if args.screenshots:
                run("xdotool", "windowactivate", "--sync", x_window)
                run("import", "-window", x_window, "-define", "png:exclude-chunks=date,time",
                    os.path.join(args.screenshots, "window-windows.png"))

            # A missing rebus: one failure box, with the path and a full stop.
            os.remove(os.path.join(install, "vozzalini", "vozzalino_0012.txt"))
            work_file = open(os.path.join(install, "vozzalino.txt"), "rb").read()
            run("xdotool", "windowactivate", "--sync", x_window)
            run("xdotool", "key", "Return")  # the focus stayed on Button4
            box = wait_for("the failure box", lambda: [
                t for t in read().tops if t["class"] == "#32770"])
            assert len(box) == 1, box
            assert box[0]["text"] == "Vozzalini 1.0", box
            texts = [c["text"] for c in read().children[box[0]["handle"]] if c["text"]]
            assert any(t.startswith("Cannot open file ") and
                       t.endswith("vozzalini\\vozzalino_0012.txt.") for t in texts), texts
            run("xdotool", "key", "Return")
            wait_for("the box to close",
                     lambda: not [t for t in read().tops if t["class"] == "#32770"])
            time.sleep(0.5)
            assert not [t for t in read().tops if t["class"] == "#32770"], "a second box"
            assert open(os.path.join(install, "vozzalino.txt"), "rb").read() == work_file
            assert button2() == str(count - 1)

            # ESCI ends the launcher.
            click_at(read().controls(launcher_window(), "Button")[2]["place"])
            assert launcher.wait(TIMEOUT) == 0
        finally:
            if launcher is not None and launcher.poll() is None:
                launcher.kill()
                launcher.wait()
            wine.end()
    print("Windows end-to-end run passed")


def solution_of(data):
    """The solution of a rebus file, and the same as typed on a keyboard without accents."""
    try:
        text = data.decode("utf-8-sig")
    except UnicodeDecodeError:
        text = data.decode("cp1252")
    solution = text.replace("\r\n", "\n").split("\n---\n", 1)[1].strip()
    plain = "".join(c for c in unicodedata.normalize("NFD", solution)
                    if not unicodedata.combining(c))
    return solution, plain


def check_player_shows(install, number, wine, reader, screenshots=None, next_number=None):
    window = wait_for("the player's window", lambda: x_windows(PLAYER_TITLES))[0]
    wait_for("the player maximised", lambda: is_maximised(window))
    # The player finds which rebus the launcher copied, and says it in its title.
    wait_for("the rebus's number in the title",
             lambda: x_windows("^Vozzalino - REBUS %04d$" % number))
    with open(os.path.join(install, "vozzalino.txt"), "rb") as f:
        assert f.read() == rebus_bytes(install, number), "the work file is not rebus %d" % number
    run("xdotool", "windowactivate", "--sync", window)
    # The player opens ready to type: the answer, without accents, then Enter.
    solution, typed = solution_of(rebus_bytes(install, number))
    run("xdotool", "type", "--delay", "40", typed.lower())
    run("xdotool", "key", "Return")

    def shown_texts():
        seen = Windows(wine, reader)
        top = seen.top(PLAYER_TITLE)
        return [c["text"] for c in seen.children.get(top["handle"], []) if c["visible"]] \
            if top else []

    # What an assistive tool reads: the result, the typed boxes and the solution.
    texts = wait_for("RISOLTO in the player", lambda: (lambda t: "RISOLTO" in t and t)(
        shown_texts()))
    assert solution in texts, texts
    assert typed.upper() in texts, texts
    if screenshots:
        run("import", "-window", window, "-define", "png:exclude-chunks=date,time",
            os.path.join(screenshots, "player-windows.png"))
    if next_number is not None:
        # I MIEI REBUS over the rebus, once the whole folder is counted: this rebus solved
        # among the rest; F5 again closes it.
        run("xdotool", "key", "F5")
        texts = wait_for("the list of rebuses, counted", lambda: (lambda t: any(
            x.startswith("FACILE ") for x in t) and t)(shown_texts()))
        assert "I MIEI REBUS" in texts, texts
        counts = [x for x in texts if x.startswith("FACILE ")][0]
        solved = sum(int(part.split()[1]) for part in counts.split(" \u00b7 "))
        assert solved >= 1, counts
        if screenshots:
            run("import", "-window", window, "-define", "png:exclude-chunks=date,time",
                os.path.join(screenshots, "player-list-windows.png"))
        run("xdotool", "key", "F5")
        wait_for("the list closed", lambda: (lambda t: solution in t and not any(
            x.startswith("FACILE ") for x in t) and t)(shown_texts()))
    if next_number is not None:
        # PROSSIMO: the next rebus not yet solved, handed over and shown in the same window.
        run("xdotool", "key", "F4")
        wait_for("the next rebus's number in the title",
                 lambda: x_windows("^Vozzalino - REBUS %04d$" % next_number) == [window])
        with open(os.path.join(install, "vozzalino.txt"), "rb") as f:
            assert f.read() == rebus_bytes(install, next_number), \
                "the work file is not rebus %d" % next_number
        wait_for("the next rebus's boxes, empty", lambda: (lambda t: "RISOLTO" not in t and t)(
            shown_texts()))
    run("xdotool", "key", "ctrl+q")
    wait_for("the player to close", lambda: not x_windows(PLAYER_TITLES))


if __name__ == "__main__":
    # A run cut short (ctest's time limit) still ends its programs, server and display.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended by SIGTERM"))
    main()
