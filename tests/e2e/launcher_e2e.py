#!/usr/bin/python3
"""Drives the built launcher and player on a real X display with real input.

Starts its own Xvfb, window manager and accessibility bus, lays out an installation in a
temporary folder, and reads the programs' state through their accessibility trees and
files. Every wait is for a condition, bounded by a timeout.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata

TIMEOUT = 30.0
SCREEN = (1024, 768)


def wait_for(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # the tree may change under us while a window comes and goes
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def lay_out_installation(tree, folder):
    """The built programs and the shipped rebuses, in a fresh folder; returns the count."""
    for program in ("vozzalini.exe", "vozzalino.exe"):
        shutil.copy2(os.path.join(tree, program), folder)
    shutil.copytree(os.path.join(tree, "vozzalini"), os.path.join(folder, "vozzalini"))
    return len(os.listdir(os.path.join(folder, "vozzalini")))


def rebus_bytes(install, number):
    with open(os.path.join(install, "vozzalini", "vozzalino_%04d.txt" % number), "rb") as f:
        return f.read()


def first_line(text):
    return next(line.strip() for line in text.splitlines() if line.strip())


class Desktop:
    """Xvfb, openbox and the accessibility bus, torn down on exit."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise AssertionError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + display
        self.wm = subprocess.Popen(["openbox"], stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Openbox names its theme on the root window once it has finished starting.
        wait_for("the window manager", lambda: "_OB_THEME(" in run("xprop", "-root", "_OB_THEME"))
        return self

    def __exit__(self, *exc):
        for process in (self.wm, self.xvfb):
            process.terminate()
            process.wait(10)


def accessible_app(name):
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def launcher_buttons():
    app = accessible_app("Vozzalini 1.0")
    buttons = [n for n in descendants(app) if n.getRoleName() == "push button" and n.name]
    return buttons


def button2_caption():
    # Button2 is the second captioned button of the window, after the random one.
    return launcher_buttons()[1].name


def windows_named(name):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                            capture_output=True, text=True)
    return result.stdout.split()


def is_maximised(window):
    state = run("xprop", "-id", window, "_NET_WM_STATE")
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def player_puzzle():
    app = accessible_app("vozzalino")
    labels = [n.name for n in descendants(app) if n.getRoleName() == "label" and n.name]
    return labels[0] if labels else None


def player_says(text):
    app = accessible_app("vozzalino")
    return any(n.name == text for n in descendants(app) if n.getRoleName() == "label")


def player_answer():
    app = accessible_app("vozzalino")
    field = next(n for n in descendants(app) if n.name.startswith("Risposta ("))
    return field.queryText().getText(0, -1)


def solve_in_player(window, rebus):
    """Types the rebus's solution into the player's boxes and waits for the success."""
    lines = [line.strip() for line in rebus.decode("utf-8").splitlines()]
    solution = " ".join(line for line in lines[lines.index("---") + 1:] if line)
    # Typed without accents, as a plain keyboard types it; the player must take it all the same.
    plain = "".join(c for c in unicodedata.normalize("NFD", solution)
                    if not unicodedata.combining(c))
    # Waited for here rather than with --sync, which waits for ever if the activation is lost.
    run("xdotool", "windowactivate", window)
    wait_for("the player active", lambda: run("xdotool", "getactivewindow").strip() == window)
    run("xdotool", "type", "--delay", "20", plain)
    # Screen readers meet the boxes as one text field holding what was typed.
    wait_for("the typed answer in the boxes", lambda: player_answer() == plain.upper())
    run("xdotool", "key", "Return")
    wait_for("RISOLTO in the player", lambda: player_says("RISOLTO"))


def outer_geometry(window):
    """Left, top, width and height of the window with its frame."""
    info = run("xwininfo", "-id", window)
    field = lambda name: int(info.split(name + ":")[1].split()[0])
    extents = run("xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=")[1]
    left, right, top, bottom = (int(v) for v in extents.split(","))
    return (field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
            field("Width") + left + right, field("Height") + top + bottom)


def click_in(window, x, y):
    run("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")


def screenshot(window, path):
    run("import", "-window", window, "-define", "png:exclude-chunks=date,time", path)


def check_player_shows(install, number, screenshot_path=None):
    window = wait_for("the player's window", lambda: windows_named("^Vozzalino - rebus$"))[0]
    wait_for("the player maximised", lambda: is_maximised(window))
    rebus = rebus_bytes(install, number)
    with open(os.path.join(install, "vozzalino.txt"), "rb") as f:
        assert f.read() == rebus, "the work file is not rebus %d" % number
    puzzle = wait_for("the player's text", player_puzzle)
    expected = first_line(rebus.decode("utf-8"))
    assert first_line(puzzle) == expected, "player shows %r, not rebus %d" % (puzzle, number)
    if screenshot_path:
        screenshot(window, screenshot_path)
    solve_in_player(window, rebus)
    run("xdotool", "windowactivate", "--sync", window)
    run("xdotool", "key", "ctrl+q")
    wait_for("the player to close", lambda: not windows_named("^Vozzalino - rebus$"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tree", required=True, help="the built installation")
    parser.add_argument("--docs", help="where to save the screenshots")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="vozzalini e2e ") as folder, Desktop():
        install = os.path.join(folder, "gioco")
        os.mkdir(install)
        count = lay_out_installation(args.tree, install)
        assert count >= 12, "the sample data holds %d rebuses" % count
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        launcher = subprocess.Popen([os.path.join(install, "vozzalini.exe")], cwd=folder,
                                    env=environment)
        try:
            window = wait_for("the launcher's window", lambda: windows_named("^Vozzalini 1.0  -  "))[0]
            wait_for("the count on Button2", lambda: button2_caption() == str(count))
            wait_for("the outer size fitted", lambda: outer_geometry(window) == (190, 124, 544, 307))

            # Enter at start: Button1 has the focus and draws a rebus.
            run("xdotool", "windowactivate", "--sync", window)
            run("xdotool", "key", "Return")
            wait_for("a drawn number", lambda: button2_caption() != str(count))
            drawn = int(button2_caption())
            assert 1 <= drawn <= count, drawn
            check_player_shows(install, drawn)

            # The four digits, typed into their fields, then Button4.
            run("xdotool", "windowactivate", "--sync", window)
            for x, digit in ((208, "0"), (248, "0"), (288, "1"), (328, "2")):
                click_in(window, x - 6, 222)
                run("xdotool", "key", "ctrl+a")
                run("xdotool", "type", digit)
            click_in(window, 100, 224)
            wait_for("0012 on Button2", lambda: button2_caption() == "0012")
            player_shot = os.path.join(args.docs, "player.png") if args.docs else None
            check_player_shows(install, 12, player_shot)
            if args.docs:
                run("xdotool", "windowactivate", "--sync", window)
                screenshot(window, os.path.join(args.docs, "window.png"))

            # ESCI ends the launcher.
            click_in(window, 472, 235)
            assert launcher.wait(TIMEOUT) == 0
        finally:
            if launcher.poll() is None:
                launcher.kill()
                launcher.wait()
    print("end-to-end run passed")


if __name__ == "__main__":
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ or os.environ.get("VOZZALINI_E2E_BUS") != "1":
        # A private session bus, so the accessibility bus is ours alone.
        os.environ["VOZZALINI_E2E_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)
    main()
