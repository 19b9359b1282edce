# SPDX-License-Identifier: MIT
"""The real window follows the game's live state: the program on an X display of its own with a window manager,
a game process running (a stand-in of the game's executable name) and its Status.json rewritten in place as the
game does, ship, then SRV, then on foot, then ship. Each change must reach the log and the kneeboard folder: a
new 1-current.png, whole, while the pages of the parts stay as they were. How long each change took is printed;
the wait for it is generous, so that a loaded machine does not fail the test.

Natively the stand-in is `sleep` started under the game's name; under Wine (WINE_RUN and IRUVR_WINEPREFIX in the
environment) it is a Windows program built beside the tests (IRUVR_FAKE_GAME).

Usage: live_window_test.py IRU_VR FIXTURES"""
import datetime
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_session import WINE_RUN, Failure, Program, program_data, program_path, run_test, wait_for  # noqa: E402

EXE = os.path.abspath(sys.argv[1])
FIXTURES = os.path.abspath(sys.argv[2])
GAME_NAME = "EliteDangerous64.exe"
# Flags (bit 24 main ship, 26 SRV) and Flags2 (bit 0 on foot), as the game writes them.
STEPS = [("飞船", 1 << 24 | 1 << 3, 0), ("SRV", 1 << 26 | 1 << 3, 0), ("步行", 0, 1), ("飞船", 1 << 24 | 1 << 3, 0)]
PART_PAGES = ["2-general.png", "3-ship.png", "4-srv.png", "5-on-foot.png"]
WAIT = 30  # seconds; measured natively it is under two


def write_status(journal, flags, flags2):
    stamp = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    text = ('{ "timestamp":"%s", "event":"Status", "Flags":%d, "Flags2":%d, "Pips":[4,8,0], "FireGroup":0, '
            '"GuiFocus":0, "Fuel":{ "FuelMain":32.0, "FuelReservoir":0.63 }, "Cargo":0.0, "LegalState":"Clean" }\r\n'
            % (stamp, flags, flags2))
    # In place, as the game rewrites it: a reader may meet it cut, and must wait for the next change.
    with open(os.path.join(journal, "Status.json"), "r+b" if os.path.exists(
            os.path.join(journal, "Status.json")) else "wb") as f:
        f.seek(0)
        f.truncate()
        f.write(text.encode())


def player_folder(box):
    """A Bindings folder with Chinese and a space in its path: a file of the player's own for each part."""
    folder = os.path.join(box, "玩家 绑定")
    os.makedirs(folder)
    names = []
    for fixture, name in [("game_preset.binds", "Stock"), ("hosas.binds", "HOSAS"), ("vkb_virpil.binds", "VKB"),
                          ("ru_keyboard.binds", "RU")]:
        with open(os.path.join(FIXTURES, fixture), encoding="utf-8-sig") as f:
            text = f.read()
        start = text.index('PresetName="') + len('PresetName="')
        text = text[:start] + name + text[text.index('"', start):]
        with open(os.path.join(folder, name + ".4.0.binds"), "w", encoding="utf-8") as f:
            f.write(text)
        names.append(name)
    with open(os.path.join(folder, "StartPreset.4.start"), "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(names))
    return folder


def start_game(env):
    if WINE_RUN:
        return subprocess.Popen([WINE_RUN, os.environ["IRUVR_FAKE_GAME"]], env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return subprocess.Popen(["bash", "-c", 'exec -a %s sleep 600' % GAME_NAME], env=env)


def log_text(box):
    for folder in program_data(box, "Local"):
        path = os.path.join(folder, "logs", "iru-vr.log")
        if os.path.isfile(path):
            with open(path, encoding="utf-8", errors="replace") as f:
                return f.read()
    return ""


def last_state(log):
    """What the last line of the live state says."""
    return log[log.rindex("游戏状态："):].split("\n")[0][len("游戏状态："):].strip() if "游戏状态：" in log else None


def kneeboard(box):
    folders = [os.path.join(d, "kneeboard") for d in program_data(box, "Local")]
    return next((f for f in folders if os.path.isdir(f)), folders[0] if folders else "")


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def whole_png(data):
    return data is not None and data.startswith(b"\x89PNG\r\n\x1a\n") and data.endswith(b"IEND\xaeB`\x82")


def test(box, env, problems):
    game_dir = os.path.join(box, "Elite Dangerous")
    os.makedirs(os.path.join(game_dir, "Products", "elite-dangerous-odyssey-64", "ControlSchemes"))
    journal = os.path.join(box, "存档 日志")
    os.makedirs(journal)
    env = dict(env, IRU_VR_GAME_DIR=program_path(game_dir), IRU_VR_BINDINGS_DIR=program_path(player_folder(box)),
               IRU_VR_JOURNAL_DIR=program_path(journal))
    game = start_game(env)
    try:
        # The file must be younger than the game's process to count as its state.
        time.sleep(2)
        write_status(journal, STEPS[0][1], STEPS[0][2])
        program = Program(box, env, EXE)
        wait_for("the first live state in the log", lambda: "游戏状态：飞船" in log_text(box), WAIT)
        pages = kneeboard(box)
        current = os.path.join(pages, "1-current.png")
        wait_for("the kneeboard pages", lambda: all(whole_png(read(os.path.join(pages, p)))
                                                    for p in ["1-current.png"] + PART_PAGES), WAIT)
        parts = {p: read(os.path.join(pages, p)) for p in PART_PAGES}
        seen = {STEPS[0][0]: read(current)}
        for number, (part, flags, flags2) in enumerate(STEPS[1:], 2):
            before = read(current)
            lines = log_text(box).count("游戏状态：")
            started = time.time()
            write_status(journal, flags, flags2)
            wait_for("the log to say %s" % part, lambda: log_text(box).count("游戏状态：") > lines and
                     last_state(log_text(box)) == part, WAIT)
            now = wait_for("1-current.png to show %s" % part,
                           lambda: (lambda d: d if whole_png(d) and d != before else None)(read(current)), WAIT, 0.05)
            print("step %d (%s): 1-current.png replaced after %.2f s" % (number, part, time.time() - started))
            if part in seen and seen[part] != now:
                problems.append("step %d: the page of %s is not the one drawn before for it" % (number, part))
            seen[part] = now
            for page, data in parts.items():
                if read(os.path.join(pages, page)) != data:
                    problems.append("step %d: %s was rewritten though the bindings did not change" % (number, page))
        program.close()
    finally:
        game.kill()
        game.wait()
    if WINE_RUN:
        shutil.rmtree(kneeboard(box), ignore_errors=True)


def main():
    run_test("iruvr-live-window-", [], test,
             lambda: "ship, SRV, on foot and ship again each reached the log and 1-current.png alone")


if __name__ == "__main__":
    main()
