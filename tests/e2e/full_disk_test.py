# SPDX-License-Identifier: MIT
"""The command-line installation on a disk too small for what it writes leaves ControlSchemes holding only whole
files: no empty or truncated preset for the game to list, no partial backup, the player's own files as they were.

A file-size limit stands in for the full disk, root or not: with RLIMIT_FSIZE set and SIGXFSZ ignored, a write
past the limit fails with EFBIG. Wine writes from the process it runs in, so the limit holds for the Windows
program as well. The presets are 22 to 26 KB.

Usage: full_disk_test.py IRU_VR [WINE_RUN]"""
import errno
import glob
import json
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

EXE = os.path.abspath(sys.argv[1])
WINE_RUN = sys.argv[2] if len(sys.argv) > 2 else None
BINDS = os.path.join(os.path.dirname(EXE), "resources", "binds")
# What the failing write reports: EFBIG on Linux, which Wine turns into ERROR_GEN_FAILURE.
TOO_BIG = 31 if WINE_RUN else errno.EFBIG
KEEP = "the previous row's folder"

# name, the pilot's file for each preset (its size), file-size limit, exit code, each preset's message,
# what each target holds afterwards, backups of each.
ROWS = [
    ("a fresh install that does not fit", None, 16384, 3, "write failed", None, 0),
    ("an update whose backup does not fit", 40000, 32768, 3, "backup failed", "pilot", 0),
    ("an update whose new file does not fit", 1000, 16384, 3, "write failed", "pilot", 1),
    ("a later run with room", KEEP, None, 0, "updated", "preset", 2),
]


def program_path(path):
    """A host path as the program sees it: the host's root is drive Z: under Wine."""
    return "Z:" + path.replace("/", "\\") if WINE_RUN else path


def program_data(home):
    """The program's own folders (settings and log): in the sandbox, or in the throwaway prefix under Wine."""
    if not WINE_RUN:
        return [os.path.join(home, ".local", "state", "IRU-VR"), os.path.join(home, ".config", "IRU-VR")]
    users = os.path.join(os.environ["IRUVR_WINEPREFIX"], "drive_c", "users", "*", "AppData")
    return glob.glob(os.path.join(users, "Local", "IRU-VR")) + glob.glob(os.path.join(users, "Roaming", "IRU-VR"))


def install(env, home, limit):
    """Runs the installation under `limit` bytes per file; returns the exit code and each preset's message."""
    for folder in program_data(home):
        shutil.rmtree(folder, ignore_errors=True)

    def limited():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        if limit:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    argv = ([WINE_RUN] if WINE_RUN else []) + [EXE, "--install-binds"]
    code = subprocess.run(argv, env=env, preexec_fn=limited, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=240).returncode
    logs = [os.path.join(f, "logs", "iru-vr.log") for f in program_data(home)]
    text = "".join(open(p, encoding="utf-8", newline="").read() for p in logs if os.path.exists(p))
    lines = re.findall(r"\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} 命令行安装按键预设：(.+?) → (.*)\r\n", text)
    return code, dict(lines)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    with open(os.path.join(BINDS, "binds.json"), encoding="utf-8") as f:
        presets = [(p["file"], p["name"]) for p in json.load(f)["presets"]]
    box = tempfile.mkdtemp(prefix="iruvr-full-disk-")
    home = os.path.join(box, "home")
    env = dict(os.environ, HOME=home, XDG_STATE_HOME=os.path.join(home, ".local", "state"),
               XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), QT_QPA_PLATFORM="offscreen",
               IRU_VR_IRU_HOME=program_path(os.path.join(box, "no-iru")))
    problems = []
    try:
        schemes, pilot = None, {}
        for index, (row, size, limit, want_code, want_message, holds, backups_each) in enumerate(ROWS):
            def problem(text):
                problems.append("%s: %s" % (row, text))

            if size != KEEP:
                game = os.path.join(box, "game-%d" % index)
                schemes = os.path.join(game, "Products", "elite-dangerous-odyssey-64", "ControlSchemes")
                os.makedirs(schemes)
                env["IRU_VR_GAME_DIR"] = program_path(game)
                pilot = {}
                for file, _ in presets:
                    if size:
                        pilot[file] = (("<!-- %s as the pilot edited it -->" % file).encode() + b"o" * size)[:size]
                        with open(os.path.join(schemes, file), "wb") as f:
                            f.write(pilot[file])

            earlier = set(os.listdir(schemes)) - set(pilot)  # a kept folder's backups
            code, messages = install(env, home, limit)
            if code != want_code:
                problem("exit code %d, not %d" % (code, want_code))
            for file, name in presets:
                target = program_path(os.path.join(schemes, file))
                message = messages.get(file, "<no line>")
                ok = {
                    "write failed": message == "写入失败（错误码 %d）：%s" % (TOO_BIG, target),
                    "backup failed": re.fullmatch(re.escape("备份旧文件失败：" + target + ".iru-backup-") +
                                                  r"\d{8}-\d{6}", message),
                    "updated": message == name + " 已更新，旧文件备份为 " + file + ".iru-backup-*",
                }[want_message]
                if not ok:
                    problem("%s: %r is not %s" % (file, message, want_message))

            names = set(os.listdir(schemes))
            for file, _ in presets:
                path = os.path.join(schemes, file)
                want = {None: None, "pilot": pilot.get(file), "preset": read(os.path.join(BINDS, file))}[holds]
                got = read(path) if os.path.isfile(path) else None
                if got != want:
                    problem("%s holds %s bytes, not %s" % (file, "no" if got is None else len(got), holds or "nothing"))
                names.discard(file)
                backups = sorted(n for n in names if n.startswith(file + ".iru-backup-"))
                names -= set(backups)
                if len(backups) != backups_each:
                    problem("%s has %d backups, not %d" % (file, len(backups), backups_each))
                for b in backups:
                    if read(os.path.join(schemes, b)) != pilot[file]:
                        problem("%s is not the pilot's whole file" % b)
            if earlier - set(os.listdir(schemes)):
                problem("earlier backups gone: %s" % ", ".join(sorted(earlier - set(os.listdir(schemes)))))
            if names:
                problem("left behind: %s" % ", ".join(sorted(names)))
    finally:
        shutil.rmtree(box, ignore_errors=True)
    if problems:
        print("FAIL:\n  " + "\n  ".join(problems))
        sys.exit(1)
    print("%d rows: ControlSchemes held only whole files" % len(ROWS))


if __name__ == "__main__":
    main()
