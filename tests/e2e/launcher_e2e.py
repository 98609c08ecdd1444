#!/usr/bin/python3
"""Drives the built launcher and player on a real X display with real input.

Starts its own Xvfb, window manager and session bus, lays out an installation in a
temporary folder, and reads the programs' state through their accessibility trees and
files. Every wait is for a condition, bounded by a timeout. On failure it prints what every
process it started left behind: exit status and output.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import unicodedata

TIMEOUT = 30.0
SCREEN = (1024, 768)


def wait_for(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
        except Exception as error:  # the tree may change under us while a window comes and goes
            value = None
            last_error = error
        if value:
            return value
        if time.monotonic() > deadline:
            detail = " (last error: %r)" % last_error if last_error else ""
            raise AssertionError("timed out waiting for " + what + detail)
        time.sleep(0.05)


def run(*command):
    # Bounded too: "windowactivate --sync" would wait for ever on a window that never activates.
    result = subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT)
    if result.returncode != 0:
        raise RuntimeError("%s ended with %d: %s" % (" ".join(command), result.returncode,
                                                    result.stderr.strip()))
    return result.stdout


class Processes:
    """Every long-lived process the run starts, each writing to its own log in the folder."""

    def __init__(self, folder):
        self.folder = folder
        self.started = []
        self.groups = []

    def start(self, name, command, group=False, **options):
        """With group, the process leads a group of its own, which goes with it at the end:
        the launcher and any player it started."""
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                   start_new_session=group, **options)
        log.close()
        self.started.append((name, process))
        if group:
            self.groups.append(process)
        return process

    def stop_all(self):
        # Its programs go before the display they draw on, so none sees it vanish.
        for process in self.groups:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.poll()
        for _, process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def report(self):
        print("--- processes started by the run", file=sys.stderr)
        for name, process in self.started:
            status = process.poll()
            state = "still running" if status is None else "exit status %d" % status
            print("%s (pid %d): %s" % (name, process.pid, state), file=sys.stderr)
        for name, _ in self.started:
            with open(os.path.join(self.folder, name + ".log"), errors="replace") as log:
                text = log.read()
            print("--- output of %s%s" % (name, "" if text else ": none"), file=sys.stderr)
            if text:
                print(text[-6000:], file=sys.stderr, end="" if text.endswith("\n") else "\n")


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


def read_line_from(processes, name, command):
    """Starts a program that writes one line (its address) to the descriptor it is given."""
    read_end, write_end = os.pipe()
    process = processes.start(name, [part.replace("FD", str(write_end)) for part in command],
                              pass_fds=[write_end])
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        line = pipe.readline().strip()
    if not line:
        raise AssertionError("%s did not start" % name)
    return line


def start_desktop(processes, folder):
    """Xvfb, a session bus and openbox, each up before the next is started."""
    # The accessibility bus puts its socket in the runtime folder, named after the display
    # only: a shared one lets an earlier run's bus, as it ends, take the socket of ours.
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    # The player keeps its user's progress in the run's own folder, never in the real home.
    os.environ["XDG_DATA_HOME"] = os.path.join(folder, "data")
    # Without -noreset the server starts over whenever its last client leaves, and a client
    # connecting at that moment is dropped: a probe that connected and left before openbox
    # had finished its handshake took openbox down with it.
    display = read_line_from(processes, "Xvfb", [
        "Xvfb", "-displayfd", "FD", "-noreset", "-nolisten", "tcp",
        "-screen", "0", "%dx%dx24" % SCREEN])
    os.environ["DISPLAY"] = ":" + display
    # A private session bus, so that the accessibility bus it starts is ours alone; it knows
    # the display, which the accessibility bus publishes itself on.
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = read_line_from(processes, "dbus-daemon", [
        "dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=FD"])
    for variable in ("AT_SPI_BUS_ADDRESS", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY"):
        os.environ.pop(variable, None)
    wm = processes.start("openbox", ["openbox", "--sm-disable"])

    def openbox_ready():
        if wm.poll() is not None:
            raise AssertionError("openbox ended with %d" % wm.returncode)
        # Openbox names its theme on the root window once it has finished starting.
        return "_OB_THEME(" in run("xprop", "-root", "_OB_THEME")

    try:
        wait_for("the window manager", openbox_ready)
    except AssertionError:
        if wm.poll() is not None:
            raise AssertionError("openbox ended with %d" % wm.returncode)
        raise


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


def launcher_shows(text):
    app = accessible_app("Vozzalini 1.0")
    return app is not None and any(n.name == text for n in descendants(app))


def button2_caption():
    # Button2 is the second captioned button of the window, after the random one.
    return launcher_buttons()[1].name


# The player's title, before and after it knows its rebus's number.
PLAYER_TITLES = "^Vozzalino - (rebus|REBUS [0-9]{4})$"


def windows_named(name):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                            capture_output=True, text=True, timeout=TIMEOUT)
    return result.stdout.split()


def is_maximised(window):
    state = run("xprop", "-id", window, "_NET_WM_STATE")
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def player_active():
    """True once the player says that its window is the active one."""
    import pyatspi
    app = accessible_app("vozzalino")
    return any(frame.getState().contains(pyatspi.STATE_ACTIVE)
               for frame in (app.getChildAtIndex(i) for i in range(app.childCount))
               if frame is not None)


def player_puzzle():
    app = accessible_app("vozzalino")
    labels = [n.name for n in descendants(app) if n.getRoleName() == "label" and n.name]
    return labels[0] if labels else None


def player_says(text):
    app = accessible_app("vozzalino")
    return any(n.name == text for n in descendants(app) if n.getRoleName() == "label")


def player_label_starting(lead):
    """A label of the player's shown now whose name starts with lead."""
    import pyatspi
    app = accessible_app("vozzalino")
    return any(n.getRoleName() == "label" and n.name.startswith(lead) and
               n.getState().contains(pyatspi.STATE_SHOWING) for n in descendants(app))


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


def button1_focused():
    """True once the launcher itself says that Button1, its first captioned button, has the
    keyboard focus: its window is active and the focus is inside."""
    import pyatspi
    return launcher_buttons()[0].getState().contains(pyatspi.STATE_FOCUSED)


def next_unsolved(number, solved):
    """The rebus PROSSIMO opens after number, with the rebuses of solved done (no wrap here:
    the shipped data holds far more)."""
    number += 1
    while number in solved:
        number += 1
    return number


def check_player_shows(install, number, screenshot_path=None, next_number=None):
    window = wait_for("the player's window", lambda: windows_named(PLAYER_TITLES))[0]
    wait_for("the player maximised", lambda: is_maximised(window))
    # The player finds which rebus the launcher copied, and says it in its title.
    wait_for("the rebus's number in the title",
             lambda: windows_named("^Vozzalino - REBUS %04d$" % number))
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
    wait_for("the player active", player_active)
    if screenshot_path:
        # I MIEI REBUS, read to the end: its counts no longer say they are counting.
        run("xdotool", "key", "F5")
        wait_for("the list counted", lambda: player_label_starting("FACILE "))
        screenshot(window, os.path.join(os.path.dirname(screenshot_path), "player-list.png"))
        run("xdotool", "key", "F5")
        wait_for("the list closed", lambda: not player_label_starting("FACILE "))
    if next_number is not None:
        # PROSSIMO: the next rebus not yet solved, handed over and shown in the same window.
        run("xdotool", "key", "F4")
        wait_for("the next rebus's number in the title",
                 lambda: windows_named("^Vozzalino - REBUS %04d$" % next_number) == [window])
        following = rebus_bytes(install, next_number)
        with open(os.path.join(install, "vozzalino.txt"), "rb") as f:
            assert f.read() == following, "the work file is not rebus %d" % next_number
        expected = first_line(following.decode("utf-8"))
        wait_for("the next rebus in the player",
                 lambda: first_line(player_puzzle() or "") == expected)
    run("xdotool", "key", "ctrl+q")
    wait_for("the player to close", lambda: not windows_named(PLAYER_TITLES))


def report_desktop(folder):
    """What the display, the accessibility bus and the work file show at the failure."""
    here = os.path.dirname(os.path.abspath(__file__))
    fresh_read = "import sys; sys.path.insert(0, %r); import launcher_e2e as e; " % here
    commands = (
        ["xprop", "-root", "_NET_ACTIVE_WINDOW"], ["xdotool", "getwindowfocus"],
        ["xprop", "-root", "_NET_CLIENT_LIST"], ["xprop", "-root", "AT_SPI_BUS"],
        ["xdotool", "search", "--onlyvisible", "--name", ".", "getwindowname", "%@"],
        # A new reader, which holds nothing from earlier reads.
        [sys.executable, "-c", fresh_read + "print(e.launcher_buttons()[0].getState()."
         "getStates(), repr(e.button2_caption()))"])
    for command in commands:
        try:
            result = subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT)
            said = (result.stdout + result.stderr).strip()
        except subprocess.TimeoutExpired:
            said = "no answer"
        print("%s: %s" % (" ".join(command[:3]), said), file=sys.stderr)
    work_file = os.path.join(folder, "gioco", "vozzalino.txt")
    if os.path.exists(work_file):
        with open(work_file, "rb") as f:
            print("work file: %r" % f.read()[:80], file=sys.stderr)
    else:
        print("work file: none", file=sys.stderr)


def drive(args, folder, processes):
    start_desktop(processes, folder)
    install = os.path.join(folder, "gioco")
    os.mkdir(install)
    count = lay_out_installation(args.tree, install)
    # The hand-written rebuses and the generated pack after them.
    assert count == args.rebuses, "the shipped data holds %d rebuses, not %d" % (
        count, args.rebuses)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    launcher = processes.start("launcher", [os.path.join(install, "vozzalini.exe")], cwd=folder,
                               env=environment, group=True)
    window = wait_for("the launcher's window", lambda: windows_named("^Vozzalini 1.0  -  "))[0]
    wait_for("the count on Button2", lambda: button2_caption() == str(count))
    wait_for("the count on Panel1", lambda: launcher_shows("%d REBUS PRESENTI" % count))
    wait_for("the outer size fitted", lambda: outer_geometry(window) == (190, 124, 544, 307))
    # A taskbar ties the window to its menu entry by this class.
    wm_class = run("xprop", "-id", window, "WM_CLASS").strip()
    assert wm_class == 'WM_CLASS(STRING) = "vozzalini.exe", "Vozzalini 1.0"', wm_class

    # Enter at start: Button1 has the focus and draws a rebus. The key goes to whatever
    # has the focus once it is pressed, so it waits until the launcher says it has it.
    run("xdotool", "windowactivate", "--sync", window)
    wait_for("the focus on Button1", button1_focused)
    run("xdotool", "key", "Return")
    # The caption cannot tell a draw of the last rebus from the count, so the handover
    # of the work file says that the draw is done; the caption was set before it.
    work_file = os.path.join(install, "vozzalino.txt")
    wait_for("a rebus handed over", lambda: os.path.exists(work_file))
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
    player_shot = os.path.join(args.screenshots, "player.png") if args.screenshots else None
    check_player_shows(install, 12, player_shot, next_unsolved(12, {drawn, 12}))
    if args.screenshots:
        run("xdotool", "windowactivate", "--sync", window)
        screenshot(window, os.path.join(args.screenshots, "window.png"))

    # ESCI ends the launcher.
    click_in(window, 472, 235)
    status = launcher.wait(TIMEOUT)
    assert status == 0, "the launcher ended with %d" % status


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tree", required=True, help="the built installation")
    parser.add_argument("--rebuses", type=int, required=True,
                        help="how many rebuses the installation ships")
    parser.add_argument("--screenshots", help="where to save window.png and player.png")
    args = parser.parse_args()
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="vozzalini e2e ") as folder:
        processes = Processes(folder)
        try:
            drive(args, folder, processes)
        except BaseException:
            traceback.print_exc()
            if "DISPLAY" in os.environ:
                report_desktop(folder)
            processes.stop_all()
            processes.report()
            sys.exit(1)
        processes.stop_all()
    print("end-to-end run passed")


if __name__ == "__main__":
    main()
