# SPDX-License-Identifier: MIT
"""One window per player, and every close ends with 0: the real program on an X display of its own with a window
manager (openbox), natively (xcb) and under Wine (the real windows platform).

- A second start while the window is minimised behind another window: no second window, the second process ends
  with 0 within 2 s without writing the settings, and the first window comes back in front (natively also
  active); the log holds one start-up line of the window run and one line of the handed-over start.
- A headless installation beside the running window: exit 0, and the window counts the presets again.
- The first window killed: the next start opens one window.
- Closed in each state (normal, maximised, minimised) in each way (the window manager's close, WM_DELETE_WINDOW,
  the task bar's close): exit code 0 every time.

Usage: window_starts_test.py IRU_VR"""
import glob
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from headless_host import Host  # noqa: E402
from x_session import (WINE_RUN, Failure, Program, maximised, program_data, program_path, run,  # noqa: E402
                       run_test, settled, wait_for, windows, x_request)

EXE = os.path.abspath(sys.argv[1])
STATES = ["normal", "maximised", "minimised"]
CLOSES = ["wm", "delete", "taskbar"]


def log_text(box):
    files = [os.path.join(d, "logs", "iru-vr.log") for d in program_data(box, "Local")]
    return "".join(open(f, encoding="utf-8").read() for f in files if os.path.isfile(f))


def settings_file(box):
    """Where the settings are saved, whether or not a run has saved them yet."""
    if not WINE_RUN:
        return os.path.join(box, "home", ".config", "IRU-VR", "settings.json")
    users = glob.glob(os.path.join(os.environ["IRUVR_WINEPREFIX"], "drive_c", "users", "*", "AppData", "Roaming"))
    users = [u for u in users if "/users/Public/" not in u]
    return os.path.join(users[0], "IRU-VR", "settings.json")


def state_of(env, window):
    """Iconic, Normal or None, as the window manager keeps it."""
    found = re.search(r"window state: (\w+)", run(["xprop", "-id", window, "WM_STATE"], env))
    return found.group(1) if found else None


def stacking(env):
    """The top-level windows bottom to top, as hex numbers."""
    ids = run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env).partition("#")[2]
    return [int(i, 16) for i in re.findall(r"0x[0-9a-f]+", ids)]


def active(env):
    found = re.search(r"0x[0-9a-f]+", run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], env))
    return int(found.group(0), 16) if found else None


def start_other(argv, env):
    return subprocess.Popen(([WINE_RUN] if WINE_RUN else []) + argv, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def second_start(box, env, first, problems):
    """A second start while the first window is minimised under a covering window."""
    x_request(env, first.window, "iconify")
    wait_for("the window to be minimised", lambda: state_of(env, first.window) == "Iconic", 20)
    cover = subprocess.Popen(["xmessage", "-geometry", "1500x900+0+0", "cover"], env=env,
                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("the covering window", lambda: len(stacking(env)) >= 2 and active(env) != int(first.window, 16), 20)
        settings = open(settings_file(box), "rb").read() if os.path.exists(settings_file(box)) else None
        began = time.monotonic()
        code = subprocess.run(([WINE_RUN] if WINE_RUN else []) + [EXE], env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=60).returncode
        took = time.monotonic() - began
        print("second start: exit code %d after %.2f s" % (code, took))
        if code != 0 or took > 2.0:
            problems.append("the second start ended with %d after %.2f s (want 0 within 2 s)" % (code, took))
        mine = int(first.window, 16)
        try:
            wait_for("the first window in front", lambda: state_of(env, first.window) == "Normal" and
                     stacking(env)[-1:] == [mine], 10)
        except Failure as failure:
            problems.append("%s: state %s, stacking %r" % (failure, state_of(env, first.window), stacking(env)))
        # Wine gives the focus back only among its own windows: the covering one is not.
        if not WINE_RUN and active(env) != mine:
            problems.append("the first window is not active after the second start")
        if len(windows(env)) != 1:
            problems.append("windows after the second start: %r" % windows(env))
        now = open(settings_file(box), "rb").read() if os.path.exists(settings_file(box)) else None
        if now != settings:
            problems.append("the second start changed the settings")
    finally:
        cover.kill()
        cover.wait()
    text = log_text(box)
    counts = (text.count("原型启动（Qt 桌面壳"), text.count("Qt 桌面壳启动"), text.count("已切换到已打开的窗口"))
    print("log: %d start-up line(s) of the window run, %d of the shell, %d handed-over start(s)" % counts)
    if counts != (1, 1, 1):
        problems.append("the log holds %r start-up / shell / handed-over lines, not one each:\n%s" % (counts, text))


def headless_beside(box, env, host, problems):
    code = subprocess.run(([WINE_RUN] if WINE_RUN else []) + [EXE, "--install-binds"], env=env,
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=120).returncode
    total = len(host.presets())
    want = "重新统计：官方按键预设已安装 %d/%d" % (total, total)
    print("headless install beside the window: exit code %d" % code)
    if code != 0:
        problems.append("the headless install beside the window ended with %d" % code)
    try:
        wait_for("the window to count the installed presets", lambda: want in log_text(box), 10)
    except Failure as failure:
        problems.append(str(failure))


def set_state(env, window, state):
    if state == "maximised":
        run(["wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"], env)
        wait_for("the window to be maximised", lambda: maximised(env, window), 20)
    elif state == "minimised":
        x_request(env, window, "iconify")
        wait_for("the window to be minimised", lambda: state_of(env, window) == "Iconic", 20)


def test(box, env, problems):
    if WINE_RUN and not os.path.isfile(os.environ.get("IRUVR_CLOSE_HELPER", "")):
        raise Failure("IRUVR_CLOSE_HELPER names no program")
    host = Host(EXE, WINE_RUN, box)
    host.make_game(os.path.join(box, "game"))
    env["IRU_VR_GAME_DIR"] = host.env["IRU_VR_GAME_DIR"]
    env["IRU_VR_IRU_HOME"] = program_path(os.path.join(box, "no-iru"))
    program = Program(box, env, EXE)
    settled(env, program.window)
    second_start(box, env, program, problems)
    headless_beside(box, env, host, problems)

    program.process.kill()
    program.stop()
    wait_for("the killed window to go", lambda: not windows(env), 30)
    program = Program(box, env, EXE)
    print("after a killed window: %d window(s)" % len(windows(env)))
    if len(windows(env)) != 1:
        problems.append("windows after a killed first start: %r" % windows(env))

    codes = []
    for state in STATES:
        for how in CLOSES:
            if program is None:
                program = Program(box, env, EXE)
            settled(env, program.window)
            set_state(env, program.window, state)
            try:
                codes.append("%s/%s %d" % (state, how, program.close(how)))
            except Failure as failure:
                problems.append(str(failure))
            program = None
            # A start opens as the last run was closed: each state begins from a normal window.
            with open(settings_file(box), encoding="utf-8") as f:
                saved = json.load(f)
            saved["maximized"] = False
            with open(settings_file(box), "w", encoding="utf-8") as f:
                json.dump(saved, f)
    print("exit codes: " + ", ".join(codes))


def main():
    run_test("iruvr-window-starts-", ["xmessage"], test, lambda: "one window for every start, and every close ended with 0")


if __name__ == "__main__":
    main()
