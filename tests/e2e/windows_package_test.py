# SPDX-License-Identifier: MIT
"""The Windows zip as a player gets it: packed by CPack, unpacked into a folder of the prefix's C: drive whose
name has a space and Chinese characters, run from there with nothing but what the zip holds. The game is found
through Steam's registry value alone, in a second library.

Usage: windows_package_test.py BUILD_DIR"""
import glob
import os
import shutil
import subprocess
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_host as wh  # noqa: E402

INSTALL = os.path.join(wh.PREFIX, "drive_c", "Program Files", "IRU-VR 座舱")
STEAM = os.path.join(wh.PREFIX, "drive_c", "Games", "Steam Client")
LIBRARY = os.path.join(wh.PREFIX, "drive_c", "SteamLibrary 2")
GAME_WIN = r"C:\SteamLibrary 2\steamapps\common\Elite Dangerous"
STEAM_KEY = r"HKCU\Software\Valve\Steam"

# What the program needs beside it, in the layout windeployqt gives.
REQUIRED = [
    "iru-vr.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
    "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
    "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll",
    "resources/fonts/NotoSansSC-Medium.otf", "resources/fonts/NotoSansCJKsc-Bold.otf", "resources/fonts/OFL.txt",
    "resources/binds/binds.json", "resources/keymaps/keyboard-mouse.png",
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def make_steam():
    """Steam in a folder of its own choosing, known only to the registry; the game in a second library."""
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
    schemes = wh.make_game(os.path.join(LIBRARY, "steamapps", "common", "Elite Dangerous"))
    reg(["add", STEAM_KEY, "/v", "SteamPath", "/t", "REG_SZ", "/d", "c:/games/steam client", "/f"])
    return schemes


def reg(args):
    subprocess.run([wh.WINE_RUN, "reg"] + args, check=False, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)


def clean():
    reg(["delete", STEAM_KEY, "/v", "SteamPath", "/f"])
    for folder in (INSTALL, os.path.dirname(STEAM), LIBRARY):
        shutil.rmtree(folder, ignore_errors=True)


def run_installed(exe_win, env):
    return subprocess.run([wh.WINE_RUN, exe_win, "--install-binds"], env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120).returncode


def main():
    build = sys.argv[1]
    box = wh.sandbox()
    clean()
    try:
        # Pack afresh, so the zip under test is the one this build makes.
        packed = subprocess.run(["cpack", "-G", "ZIP", "-B", box, "--config", os.path.join(build, "CPackConfig.cmake")],
                                capture_output=True, text=True)
        zips = glob.glob(os.path.join(box, "IRU-VR-*-win64.zip"))
        if packed.returncode != 0 or len(zips) != 1:
            wh.fail("cpack made no IRU-VR-<version>-win64.zip:\n" + packed.stdout + packed.stderr)
        with zipfile.ZipFile(zips[0]) as z:
            z.extractall(INSTALL)
        top = os.path.join(INSTALL, os.path.basename(zips[0])[:-4])
        missing = [f for f in REQUIRED if not os.path.isfile(os.path.join(top, f))]
        if missing:
            wh.fail("the zip lacks %s" % ", ".join(missing))

        schemes = make_steam()
        env = wh.player_env(os.path.join(box, "unused"), box)
        del env["IRU_VR_GAME_DIR"]
        env["IRUVR_NO_WINEPATH"] = "1"  # only what the zip holds
        exe_win = "C:\\Program Files\\IRU-VR 座舱\\" + os.path.basename(top) + "\\iru-vr.exe"

        wh.clear_program_data()
        code = run_installed(exe_win, env)
        log = wh.log_text()
        if code != 0:
            wh.fail("exit code %d from the unpacked zip; log:\n%s" % (code, log))
        for needed in ("界面字体：Noto Sans CJK SC\r\n", "已定位精英危险目录（Steam）：" + GAME_WIN + "\r\n",
                       "命令行安装按键预设完成，失败 0 项\r\n"):
            if needed not in log:
                wh.fail("the log lacks %r; log:\n%s" % (needed, log))
        shipped = os.path.join(top, "resources", "binds")
        binds = sorted(f for f in os.listdir(shipped) if f.endswith(".binds"))
        for name in binds:
            with open(os.path.join(shipped, name), "rb") as a, open(os.path.join(schemes, name), "rb") as b:
                if a.read() != b.read():
                    wh.fail(name + " in the game differs from the shipped file")

        # The player edited one preset: the next run backs it up before putting the official one back.
        edited = os.path.join(schemes, binds[0])
        with open(edited, "wb") as f:
            f.write(b"the pilot's own edits")
        if run_installed(exe_win, env) != 0:
            wh.fail("the update run failed; log:\n" + wh.log_text())
        backups = glob.glob(edited + ".iru-backup-*")
        if len(backups) != 1 or open(backups[0], "rb").read() != b"the pilot's own edits":
            wh.fail("expected one backup holding the pilot's edits, found %r" % backups)
        print("package: %s unpacked into %s ran, found the game through Steam's registry value, installed %d "
              "presets and backed up an edited one" % (os.path.basename(zips[0]), INSTALL, len(binds)))
    finally:
        clean()
        shutil.rmtree(box, ignore_errors=True)


if __name__ == "__main__":
    main()
