# SPDX-License-Identifier: MIT
"""What the host tests of the real window share: an X display of their own with a window manager (openbox), a
sandboxed environment, the program started as a player starts it and closed as a desktop closes it, natively
(the xcb platform) or under Wine (WINE_RUN and IRUVR_WINEPREFIX in the environment; the real windows platform)."""
import glob
import itertools
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WINE_RUN = os.environ.get("WINE_RUN")
# Built beside the Windows test programs: posts WM_SYSCOMMAND SC_CLOSE to the window of that title.
CLOSE_HELPER = os.environ.get("IRUVR_CLOSE_HELPER", "")
SKIP = 77
SCREEN = (1600, 1000)
TITLE = "IRU-VR"
TITLE_FULL = "IRU-VR 座舱 · Tolvik"
START_TIMEOUT = 120  # generous: a fresh sandbox can make fontconfig build its cache first
_RUNS = itertools.count(1)
_LIVE = []  # programs started and not yet stopped: the harness stops them whatever happened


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
    """The real program started as a player starts it, with its one main window found through the window
    manager."""

    def __init__(self, box, env, exe, args=()):
        self.env = env
        argv = ([WINE_RUN] if WINE_RUN else []) + [exe] + list(args)
        self.log = open(os.path.join(box, "program-%d.log" % next(_RUNS)), "w")
        _LIVE.append(self)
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
        ids = windows(self.env)
        return ids[0] if len(ids) == 1 else None

    def close(self, how="wm"):
        """A close request (see close_window); returns the exit code, which must be 0 for every way of closing."""
        close_window(self.env, self.window, how)
        try:
            code = self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 60 s of the close request (%s)" % how)
        finally:
            self.stop()
        if code != 0:
            raise Failure("the program ended with %d after the close request (%s); it said:\n%s" %
                          (code, how, self.said()))
        return code

    def stop(self):
        if self in _LIVE:
            _LIVE.remove(self)
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


def windows(env):
    """The ids of the program's top-level windows the window manager lists."""
    return [line.split()[0] for line in run(["wmctrl", "-l"], env).splitlines() if TITLE in line]


def close_window(env, window, how):
    """wm: the window manager's close (wmctrl, as the title bar's button); delete: WM_DELETE_WINDOW straight to
    the client; taskbar: what a task bar sends, _NET_CLOSE_WINDOW from a pager natively and, under Wine, the
    WM_SYSCOMMAND SC_CLOSE that Windows' task bar posts."""
    if how == "wm":
        run(["wmctrl", "-i", "-c", window], env)
    elif how == "taskbar" and WINE_RUN:
        subprocess.run([WINE_RUN, CLOSE_HELPER, TITLE_FULL], env=env, stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=60, check=True)
    else:
        x_request(env, window, how)


def x_request(env, window, what):
    """One of x_client.py's requests to the window."""
    run([sys.executable, os.path.join(HERE, "x_client.py"), window, what], env)


def wine_on_display(display):
    """Under Wine, a server of the prefix whose desktop process (explorer.exe /desktop) lives on `display`: Wine
    starts that process once per server, on the display of the first program that needs a desktop, and a program
    on another display then hands X windows of that other display to its own connection (closing a maximised
    window unmaps the desktop's window there: BadWindow, and Xlib's handler ends the program with 1). Returns the
    step that puts a persistent server back on the caller's display, as the test scripts start it; natively
    nothing."""
    if not WINE_RUN:
        return lambda: None

    def restart(on):
        env = dict(os.environ, WINEPREFIX=os.environ["IRUVR_WINEPREFIX"], WINEDEBUG="-all")
        if on:
            env["DISPLAY"] = on
        else:
            env.pop("DISPLAY", None)
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-k"], env=env, **quiet)
        subprocess.run(["wineserver", "-w"], env=env, timeout=60, **quiet)
        # Persistent, and its service processes hold no caller's pipe open.
        subprocess.run(["wineserver", "-p"], env=env, **quiet)
        subprocess.run(["wine", "cmd", "/c", "exit"], env=env, timeout=120, **quiet)

    caller = os.environ.get("DISPLAY")
    restart(display)
    return lambda: restart(caller)


def stop_servers(servers):
    for server in servers:
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


def run_test(prefix, tools, body, done):
    """The frame of a window test: a sandbox box, the tools it needs, an X display with a window manager of its
    own (and Wine's server on it), the sandboxed environment with no game and no IRU home unless the body names
    them, and the program's own folders empty. `body(box, env, problems)` runs the test; whatever it raises or
    leaves running is ended, and the test prints FAIL with the problems, or `done()`."""
    box = tempfile.mkdtemp(prefix=prefix)
    servers = []
    problems = []
    restore_wine = lambda: None  # noqa: E731
    try:
        missing = [tool for tool in ["wmctrl", "xwininfo", "xprop"] + list(tools) if not shutil.which(tool)]
        if missing:
            raise Failure("%s missing: run scripts/setup.sh" % ", ".join(missing))
        started = start_display(box)
        if not started:
            print("SKIP: Xvfb or openbox could not start (see scripts/setup.sh)")
            sys.exit(SKIP)
        display, servers = started
        restore_wine = wine_on_display(display)
        env = sandbox_env(box, display)
        env["IRU_VR_GAME_DIR"] = program_path(os.path.join(box, "no-game"))
        env["IRU_VR_IRU_HOME"] = program_path(os.path.join(box, "no-iru"))
        for folder in program_data(box, "Roaming") + program_data(box, "Local"):
            shutil.rmtree(folder, ignore_errors=True)
        body(box, env, problems)
    except Failure as failure:
        problems.append(str(failure))
    finally:
        for program in list(_LIVE):
            program.stop()
        restore_wine()
        stop_servers(servers)
        shutil.rmtree(box, ignore_errors=True)
    if problems:
        print("FAIL:\n  " + "\n  ".join(problems))
        sys.exit(1)
    print(done())
