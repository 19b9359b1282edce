# SPDX-License-Identifier: MIT
"""The main window reopens where the player left it: the real program on an X display of its own with a window
manager (openbox), started, moved and resized through the window manager, closed through it (a close request, as
the title bar's button sends), and started again, several times over; the client area must come back at exactly
the place saved in the settings each time, with no creep by the title bar's height. Then a maximised round trip:
closed maximised, it starts maximised and keeps the normal place saved, which it returns to when restored
(natively; under Wine the window manager chooses that place).

Natively the program runs with the xcb platform; under Wine (WINE_RUN and IRUVR_WINEPREFIX in the environment)
it runs with the real windows platform plugin.

Usage: window_place_test.py IRU_VR"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

EXE = os.path.abspath(sys.argv[1])
WINE_RUN = os.environ.get("WINE_RUN")
SKIP = 77
SCREEN = (1600, 1000)
TITLE = "IRU-VR"
# Where the player drags the window before each close (client x, y, width, height); None leaves it where it opened.
MOVES = [(60, 90, 1200, 760), None, (300, 40, 1100, 720), None, (150, 200, 1300, 740)]
START_TIMEOUT = 120  # generous: a fresh sandbox can make fontconfig build its cache first
EXIT_CODES = []  # of every run, after its close request


class Failure(Exception):
    pass


def run(argv, env):
    return subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=30).stdout


def wait_for(what, probe, timeout, interval=0.1):
    deadline = time.time() + timeout
    while True:
        got = probe()
        if got:
            return got
        if time.time() > deadline:
            raise Failure("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(interval)


def sandbox_env(box, display):
    home = os.path.join(box, "home")
    runtime = os.path.join(box, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_STATE_HOME=os.path.join(home, ".local", "state"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")
    env.pop("WAYLAND_DISPLAY", None)
    if WINE_RUN:
        env.pop("QT_QPA_PLATFORM", None)  # the real windows platform plugin
        return env
    env["QT_QPA_PLATFORM"] = "xcb"
    # In the sanitizer build LeakSanitizer reports a block that libdbus keeps for the life of the xcb platform:
    # that library alone is left out, never our code.
    suppressions = os.path.join(box, "lsan-suppressions.txt")
    with open(suppressions, "w") as f:
        f.write("leak:libdbus-1.so\n")
    env["LSAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"), "suppressions=" + suppressions]))
    return env


def start_display(box):
    """An Xvfb of its own (a free display number, told back through -displayfd) and openbox on it; None if either
    cannot start. Without -noreset the server resets when its last client leaves, and a client connecting just
    then is turned away (measured: about one start in 150)."""
    if not shutil.which("Xvfb") or not shutil.which("openbox"):
        return None
    read_end, write_end = os.pipe()
    with open(os.path.join(box, "xvfb.log"), "w") as log:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
                                 "-nolisten", "tcp", "-noreset"], pass_fds=[write_end], stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=log)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as f:
        number = f.readline().strip()
    if not number.isdigit():
        xvfb.kill()
        xvfb.wait()
        return None
    display = ":" + number.decode()
    env = sandbox_env(box, display)
    with open(os.path.join(box, "openbox.log"), "w") as log:
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=log)
    try:
        wait_for("openbox", lambda: wm.poll() is None and "window id" in run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env), 20)
    except Failure:
        for p in (wm, xvfb):
            p.kill()
            p.wait()
        return None
    return display, [wm, xvfb]


def program_path(path):
    """A host path as the program sees it: the host's root is drive Z: under Wine."""
    return "Z:" + path.replace("/", "\\") if WINE_RUN else path


def program_data(box, kind):
    """The program's roaming (settings) or local (log) folders: in the sandbox, or in the prefix under Wine."""
    if not WINE_RUN:
        return [os.path.join(box, "home", {"Roaming": ".config", "Local": ".local/state"}[kind], "IRU-VR")]
    return glob.glob(os.path.join(os.environ["IRUVR_WINEPREFIX"], "drive_c", "users", "*", "AppData", kind, "IRU-VR"))


def read_settings(box):
    files = [f for f in (os.path.join(d, "settings.json") for d in program_data(box, "Roaming")) if os.path.isfile(f)]
    if len(files) != 1:
        raise Failure("expected one saved settings.json, found %r" % files)
    with open(files[0], encoding="utf-8") as f:
        s = json.load(f)
    return (s["winX"], s["winY"], s["winW"], s["winH"]), s["maximized"]


def client(env, window):
    """The client window's place on the root (x, y, width, height) and whether it is mapped."""
    info = run(["xwininfo", "-id", window], env)
    fields = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height|Map State):\s*(\S+)",
                             info, re.M))
    if len(fields) < 5:
        return None, False
    rect = tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
    return rect, fields["Map State"] == "IsViewable"


def frame_extents(env, window):
    values = re.findall(r"\d+", run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env).partition("=")[2])
    return tuple(int(v) for v in values) if len(values) == 4 else None  # left, right, top, bottom


def maximised(env, window):
    state = run(["xprop", "-id", window, "_NET_WM_STATE"], env)
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def settled(env, window, check=lambda rect: True, timeout=20):
    """The client area once it is mapped, framed by the window manager and has stayed put for half a second."""
    seen = []

    def probe():
        rect, mapped = client(env, window)
        ok = mapped and rect and frame_extents(env, window) and check(rect)
        seen.append(rect if ok else None)
        return len(seen) >= 5 and seen[-1] is not None and seen[-5:].count(seen[-1]) == 5 and seen[-1]

    try:
        return wait_for("window %s to settle" % window, probe, timeout)
    except Failure as failure:
        raise Failure("%s (last seen: %r)" % (failure, client(env, window)))


class Program:
    def __init__(self, box, env):
        self.env = env
        argv = ([WINE_RUN] if WINE_RUN else []) + [EXE]
        self.log = open(os.path.join(box, "program.log"), "w")
        self.process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        try:
            self.window = wait_for("the main window", self.find, START_TIMEOUT, 0.2)
        except Failure as failure:
            self.stop()
            raise Failure("%s; the window manager lists:\n%s\nthe program said:\n%s" %
                          (failure, run(["wmctrl", "-l"], env), self.said()))

    def said(self):
        with open(self.log.name, encoding="utf-8", errors="replace") as f:
            return f.read()[-3000:]

    def find(self):
        if self.process.poll() is not None:
            raise Failure("the program exited with %d before its window showed" % self.process.returncode)
        ids = [line.split()[0] for line in run(["wmctrl", "-l"], self.env).splitlines() if TITLE in line]
        return ids[0] if len(ids) == 1 else None

    def close(self):
        """A close request through the window manager, as the title bar's close button sends it."""
        run(["wmctrl", "-i", "-c", self.window], self.env)
        try:
            code = self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 60 s of the close request")
        finally:
            self.stop()
        EXIT_CODES.append(code)
        # Under Wine with a window manager the program can end with 1 here: Xlib's "BadWindow" on an
        # X_UnmapWindow in Wine's own window teardown, before this test's fix as after it, while a bare Qt
        # window closes cleanly. It is printed, not judged, by this test.
        if code != 0 and not WINE_RUN:
            raise Failure("the program ended with %d after the close request; it said:\n%s" % (code, self.said()))

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


def place(env, window, x, y, w, h):
    run(["wmctrl", "-i", "-r", window, "-e", "0,%d,%d,%d,%d" % (x, y, w, h)], env)


def set_maximised(env, window, on):
    run(["wmctrl", "-i", "-r", window, "-b", "%s,maximized_vert,maximized_horz" % ("add" if on else "remove")], env)
    wait_for("the window to be %s" % ("maximised" if on else "restored"), lambda: maximised(env, window) == on, 20)


def main():
    box = tempfile.mkdtemp(prefix="iruvr-window-place-")
    servers = []
    problems = []
    program = None
    try:
        missing = [tool for tool in ("wmctrl", "xwininfo", "xprop") if not shutil.which(tool)]
        if missing:
            raise Failure("%s missing: run scripts/setup.sh" % ", ".join(missing))
        started = start_display(box)
        if not started:
            print("SKIP: Xvfb or openbox could not start (see scripts/setup.sh)")
            sys.exit(SKIP)
        display, servers = started
        env = sandbox_env(box, display)
        env["IRU_VR_GAME_DIR"] = program_path(os.path.join(box, "no-game"))
        env["IRU_VR_IRU_HOME"] = program_path(os.path.join(box, "no-iru"))
        for folder in program_data(box, "Roaming") + program_data(box, "Local"):
            shutil.rmtree(folder, ignore_errors=True)

        def check(start, what, got, want):
            ok = got == want
            if not ok:
                problems.append("start %d: %s is %r, not %r" % (start, what, got, want))
            return ok

        def reopen(program):
            """Closed through the window manager and started again: what closing saved, the new window's place."""
            program.close()
            saved, is_max = read_settings(box)
            program = Program(box, env)
            return program, saved, is_max, settled(env, program.window)

        # The first run: the default size, the frame centred on the work area (the frame's top-left at the
        # centring place for the client's size). Under Wine the program's frame is Windows' own, not the window
        # manager's: allow the frame's thickness.
        program = Program(box, env)
        rect = settled(env, program.window)
        left, _, top, _ = frame_extents(env, program.window)
        centred = ((SCREEN[0] - rect[2]) // 2, (SCREEN[1] - rect[3]) // 2)
        print("start 1 (first run): client at (%d, %d) %dx%d, frame extents %r" %
              (rect + (frame_extents(env, program.window),)))
        if abs(rect[0] - left - centred[0]) > left + 2 or abs(rect[1] - top - centred[1]) > top + 2:
            problems.append("start 1: frame at (%d, %d), not centred at %r" % (rect[0] - left, rect[1] - top, centred))

        for round_number, move in enumerate(MOVES, 1):
            start = round_number + 1
            if move:
                before = rect
                place(env, program.window, *move)
                rect = settled(env, program.window, lambda r, b=before, m=move: r != b and r[2:] == m[2:])
            closed_at = rect
            program, saved, is_max, rect = reopen(program)
            check(start - 1, "the place saved at close", saved, closed_at)
            check(start - 1, "the maximised flag saved", is_max, False)
            offset = (rect[0] - saved[0], rect[1] - saved[1])
            print("start %d: saved (%d, %d) %dx%d%s, client at (%d, %d) %dx%d, off by %+d, %+d" %
                  ((start,) + saved + (" after a move" if move else "",) + rect + offset))
            check(start, "the client area", rect, saved)

        # Closed maximised: the next starts are maximised and keep the normal place saved.
        normal = rect
        last = len(MOVES) + 1
        set_maximised(env, program.window, True)
        settled(env, program.window, lambda r: r != normal)
        for start in (last + 1, last + 2):
            program, saved, is_max, rect = reopen(program)
            check(start - 1, "the normal place saved", saved, normal)
            check(start - 1, "the maximised flag saved", is_max, True)
            is_max = maximised(env, program.window)
            print("start %d: maximised %s, client at (%d, %d) %dx%d" % ((start, is_max) + rect))
            check(start, "the maximised state", is_max, True)

        # Restored, it goes back to the normal place, and closing saves where it is.
        set_maximised(env, program.window, False)
        rect = settled(env, program.window, lambda r: r[2:] == normal[2:])
        print("start %d: restored, client at (%d, %d) %dx%d" % ((last + 2,) + rect))
        # Under Wine the window manager chooses where a window that started maximised goes when restored
        # (measured: its frame centred on the screen, whatever the saved place, before and after the fix alike).
        if not WINE_RUN:
            check(last + 2, "the restored client area", rect, normal)
        program.close()
        check(last + 2, "what closing restored saves", read_settings(box), (rect, False))
        program = None
    except Failure as failure:
        problems.append(str(failure))
    finally:
        if program:
            program.stop()
        for server in servers:
            server.terminate()
            try:
                server.wait(timeout=10)
            except subprocess.TimeoutExpired:
                server.kill()
                server.wait()
        shutil.rmtree(box, ignore_errors=True)
    print("exit codes after the close requests: %s" % " ".join(map(str, EXIT_CODES)))
    if problems:
        print("FAIL:\n  " + "\n  ".join(problems))
        sys.exit(1)
    print("%d starts: the client area came back at the saved place every time" % (len(MOVES) + 3))


if __name__ == "__main__":
    main()
