# SPDX-License-Identifier: MIT
"""A Steam game known only to the prefix's registry: Steam in a folder of its own choosing (its SteamPath value),
the game in a second library listed in libraryfolders.vdf. What the installed program must find by itself."""
import glob
import os
import shutil

import wine_host as wh

STEAM = os.path.join(wh.PREFIX, "drive_c", "Games", "Steam Client")
LIBRARY = os.path.join(wh.PREFIX, "drive_c", "SteamLibrary 2")
GAME = os.path.join(LIBRARY, "steamapps", "common", "Elite Dangerous")
GAME_WIN = r"C:\SteamLibrary 2\steamapps\common\Elite Dangerous"
STEAM_KEY = r"HKCU\Software\Valve\Steam"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def make_steam():
    """Returns the game's ControlSchemes folder (host path)."""
    vdf = '"libraryfolders"\n{\n'
    for i, path in enumerate([r"C:\Games\Steam Client", r"C:\SteamLibrary 2"]):
        vdf += '\t"%d"\n\t{\n\t\t"path"\t\t"%s"\n\t\t"label"\t\t""\n\t\t"apps"\n\t\t{\n' % (
            i, path.replace("\\", "\\\\"))
        if i == 1:
            vdf += '\t\t\t"359320"\t\t"41239182103"\n'
        vdf += "\t\t}\n\t}\n"
    write(os.path.join(STEAM, "steamapps", "libraryfolders.vdf"), vdf + "}\n")
    write(os.path.join(LIBRARY, "steamapps", "appmanifest_359320.acf"),
          '"AppState"\n{\n\t"appid"\t\t"359320"\n\t"name"\t\t"Elite Dangerous"\n\t"StateFlags"\t\t"4"\n'
          '\t"installdir"\t\t"Elite Dangerous"\n}\n')
    schemes = wh.make_game(GAME)
    wh.reg(["add", STEAM_KEY, "/v", "SteamPath", "/t", "REG_SZ", "/d", "c:/games/steam client", "/f"])
    return schemes


def remove_steam():
    wh.reg(["delete", STEAM_KEY, "/v", "SteamPath", "/f"])
    for folder in (os.path.dirname(STEAM), LIBRARY):
        shutil.rmtree(folder, ignore_errors=True)


def player_env(sandbox):
    """A player's run of an installed copy: the game found by the program alone, nothing but the copy's own DLLs."""
    env = wh.player_env(os.path.join(sandbox, "unused"), sandbox)
    del env["IRU_VR_GAME_DIR"]
    env["IRUVR_NO_WINEPATH"] = "1"
    return env


def install_and_back_up(exe_win, env, shipped, schemes, what):
    """The headless installation as a player runs it (settings and log start empty): the game found through the
    registry, every shipped preset in it byte for byte; then an edited preset backed up before it is put back.
    Returns the preset names."""
    wh.clear_program_data()
    code = wh.run_program(exe_win, env)
    log = wh.log_text()
    if code != 0:
        wh.fail("exit code %d from %s; log:\n%s" % (code, what, log))
    for needed in ("界面字体：Noto Sans CJK SC\r\n", "已定位精英危险目录（Steam）：" + GAME_WIN + "\r\n",
                   "命令行安装按键预设完成，失败 0 项\r\n"):
        if needed not in log:
            wh.fail("the log of %s lacks %r; log:\n%s" % (what, needed, log))
    binds = sorted(f for f in os.listdir(shipped) if f.endswith(".binds"))
    for name in binds:
        with open(os.path.join(shipped, name), "rb") as a, open(os.path.join(schemes, name), "rb") as b:
            if a.read() != b.read():
                wh.fail(name + " in the game differs from the shipped file")

    edited = os.path.join(schemes, binds[0])
    with open(edited, "wb") as f:
        f.write(b"the pilot's own edits")
    if wh.run_program(exe_win, env) != 0:
        wh.fail("the update run of %s failed; log:\n%s" % (what, wh.log_text()))
    backups = glob.glob(edited + ".iru-backup-*")
    if len(backups) != 1 or open(backups[0], "rb").read() != b"the pilot's own edits":
        wh.fail("expected one backup holding the pilot's edits, found %r" % backups)
    return binds
