# SPDX-License-Identifier: MIT
"""What the host-side Windows tests share: the throwaway prefix, a fixture game, and running under Wine as a
player would (the real windows platform plugin on the test run's own X display)."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

# The host tests' one game builder, under this module's name too.
from headless_host import make_game  # noqa: E402,F401

WINE_RUN = os.environ["WINE_RUN"]
PREFIX = os.environ["IRUVR_WINEPREFIX"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def windows_path(path):
    """The host path as the prefix sees it: the host's root is drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def player_env(game_dir, sandbox):
    """The environment of a player's run: no offscreen platform, the game named, nothing of the caller's."""
    if not os.environ.get("DISPLAY"):
        fail("needs the X display that scripts/test.sh starts for the Windows suite")
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env["IRU_VR_GAME_DIR"] = windows_path(game_dir)
    env["IRU_VR_IRU_HOME"] = windows_path(os.path.join(sandbox, "no-iru"))
    return env


def clear_program_data():
    """Each run starts without settings or log, as the C++ suites do."""
    for kind in ("Local", "Roaming"):
        for folder in glob.glob(os.path.join(PREFIX, "drive_c", "users", "*", "AppData", kind, "IRU-VR")):
            shutil.rmtree(folder, ignore_errors=True)


def log_text():
    logs = glob.glob(os.path.join(PREFIX, "drive_c", "users", "*", "AppData", "Local", "IRU-VR", "logs",
                                  "iru-vr.log"))
    if len(logs) != 1:
        fail("expected one log file in the prefix, found %r" % logs)
    with open(logs[0], encoding="utf-8", newline="") as f:
        return f.read()


def sandbox():
    return tempfile.mkdtemp(prefix="iruvr-wine-test-")


def reg(args):
    """reg.exe in the prefix; its output goes through the OEM code page, so read values with reg export."""
    return subprocess.run([WINE_RUN, "reg"] + args, check=False, stdin=subprocess.DEVNULL,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60).returncode


def run_program(exe_win, env, args=("--install-binds",)):
    """A Windows program of the prefix, by its Windows path; returns the exit code."""
    return subprocess.run([WINE_RUN, exe_win] + list(args), env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120).returncode


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def check_shot(exe_win, env, what):
    """A screenshot run of the overview through the real windows platform plugin: 1400 x 880, exit code 0."""
    shot = os.path.join(PREFIX, "drive_c", "users", "Public", "iru-vr 截图.png")
    if os.path.exists(shot):
        os.remove(shot)
    code = run_program(exe_win, env, ["--shot", r"C:\users\Public\iru-vr 截图.png", "--page", "overview"])
    if code != 0 or not os.path.isfile(shot) or png_size(shot) != (1400, 880):
        fail("the screenshot run %s gave exit code %d and %r" % (what, code, os.path.isfile(shot) and png_size(shot)))
    os.remove(shot)
