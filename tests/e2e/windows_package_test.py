# SPDX-License-Identifier: MIT
"""The Windows zip as a player gets it: packed by CPack, unpacked into a folder of the prefix's C: drive whose
name has a space and Chinese characters, run from there with nothing but what the zip holds. The game is found
through Steam's registry value alone, in a second library.

Usage: windows_package_test.py BUILD_DIR"""
import glob
import os
import shutil
import struct
import subprocess
import sys
import zipfile

import pefile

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
    "resources/binds/binds.json", "resources/keymaps/keyboard-mouse.png", "LICENSE",
    "licenses/Qt-LGPL-3.0.txt",
]
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
RT_ICON, RT_GROUP_ICON = pefile.RESOURCE_TYPE["RT_ICON"], pefile.RESOURCE_TYPE["RT_GROUP_ICON"]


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


def resource_data(pe, entry):
    leaf = entry.directory.entries[0].data.struct  # the one language
    return pe.get_data(leaf.OffsetToData, leaf.Size)


def check_exe_resources(exe, version):
    """Explorer's file icon (IDI_ICON1: seven PNG images) and the version details of the shipped exe."""
    pe = pefile.PE(exe)
    resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    types = {t.id: t.directory.entries for t in (resources.entries if resources else [])}
    icons = {e.id: resource_data(pe, e) for e in types.get(RT_ICON, [])}
    groups = {str(e.name): resource_data(pe, e) for e in types.get(RT_GROUP_ICON, []) if e.name}
    if "IDI_ICON1" not in groups:
        wh.fail("iru-vr.exe has no icon group IDI_ICON1; groups: %r" % list(groups))
    group = groups["IDI_ICON1"]
    count = struct.unpack_from("<H", group, 4)[0]
    sizes = []
    for i in range(count):
        width, height, _, _, _, _, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        png = icons.get(icon_id, b"")
        if len(png) != size or png[:8] != b"\x89PNG\r\n\x1a\n":
            wh.fail("icon image %d of IDI_ICON1 is not the PNG its entry names" % icon_id)
        side = width or 256  # the entry's byte 0 stands for 256
        drawn = struct.unpack(">II", png[16:24])
        if height != width or drawn != (side, side):
            wh.fail("icon image %d: entry %d x %d, PNG %d x %d" % ((icon_id, width, height) + drawn))
        sizes.append(side)
    if sorted(sizes) != ICON_SIZES:
        wh.fail("IDI_ICON1 holds %r, not %r" % (sizes, ICON_SIZES))

    strings = {}
    for info in getattr(pe, "FileInfo", [[]])[0]:
        for table in getattr(info, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    expected = {"ProductName": "IRU-VR", "CompanyName": "Tolvik", "ProductVersion": version,
                "FileVersion": version, "OriginalFilename": "iru-vr.exe"}
    wrong = {k: strings.get(k) for k, v in expected.items() if strings.get(k) != v}
    if wrong or "MIT" not in strings.get("LegalCopyright", ""):
        wh.fail("version details differ from %r: %r" % (expected, strings))


def reg(args):
    subprocess.run([wh.WINE_RUN, "reg"] + args, check=False, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)


def clean():
    reg(["delete", STEAM_KEY, "/v", "SteamPath", "/f"])
    for folder in (INSTALL, os.path.dirname(STEAM), LIBRARY):
        shutil.rmtree(folder, ignore_errors=True)


def run_installed(exe_win, env, args=("--install-binds",)):
    return subprocess.run([wh.WINE_RUN, exe_win] + list(args), env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120).returncode


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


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
        version = os.path.basename(top)[len("IRU-VR-"):-len("-win64")]
        check_exe_resources(os.path.join(top, "iru-vr.exe"), version)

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
        # The window itself, through the real windows platform plugin: a screenshot run of the overview.
        shot = os.path.join(wh.PREFIX, "drive_c", "users", "Public", "iru-vr 截图.png")
        if os.path.exists(shot):
            os.remove(shot)
        code = run_installed(exe_win, env, ["--shot", r"C:\users\Public\iru-vr 截图.png", "--page", "overview"])
        if code != 0 or not os.path.isfile(shot) or png_size(shot) != (1400, 880):
            wh.fail("the screenshot run from the zip gave exit code %d and %r" % (code, os.path.isfile(shot) and
                                                                                 png_size(shot)))
        os.remove(shot)
        print("package: %s (with its licence, file icon and version details) unpacked into %s ran, found the game "
              "through Steam's registry value, installed %d presets and backed up an edited one"
              % (os.path.basename(zips[0]), INSTALL, len(binds)))
    finally:
        clean()
        shutil.rmtree(box, ignore_errors=True)


if __name__ == "__main__":
    main()
