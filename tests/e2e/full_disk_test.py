# SPDX-License-Identifier: MIT
"""The command-line installation on a disk too small for what it writes leaves ControlSchemes holding only whole
files: no empty or truncated preset for the game to list, no partial backup, the player's own files as they were.

A file-size limit stands in for the full disk, root or not: with RLIMIT_FSIZE set and SIGXFSZ ignored, a write
past the limit fails with EFBIG. Wine writes from the process it runs in, so the limit holds for the Windows
program as well. The presets are 22 to 26 KB.

Usage: full_disk_test.py IRU_VR [WINE_RUN]"""
import errno
import os
import re
import resource
import shutil
import signal
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from headless_host import Host, read  # noqa: E402

EXE = sys.argv[1]
WINE_RUN = sys.argv[2] if len(sys.argv) > 2 else None
# What the failing write reports: EFBIG on Linux, which Wine turns into ERROR_GEN_FAILURE.
TOO_BIG = 31 if WINE_RUN else errno.EFBIG
KEEP = "the previous row's folder"

# name, the pilot's file for each preset (its size), file-size limit, exit code, each preset's message,
# what each target holds afterwards, backups of each.
ROWS = [
    ("a fresh install that does not fit", None, 16384, 3, "write failed", None, 0),
    ("an update whose backup does not fit", 40000, 32768, 3, "backup failed", "pilot", 0),
    ("an update whose new file does not fit", 1000, 16384, 3, "write failed", "pilot", 1),
    # The backup of the failed run already holds the pilot's bytes whole: no second copy of them.
    ("a later run with room", KEEP, None, 0, "updated", "preset", 1),
]


def limited_to(limit):
    def limited():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        if limit:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return limited


def main():
    box = tempfile.mkdtemp(prefix="iruvr-full-disk-")
    host = Host(EXE, WINE_RUN, box)
    presets = host.presets()
    problems = []
    try:
        schemes, pilot = None, {}
        for index, (row, size, limit, want_code, want_message, holds, backups_each) in enumerate(ROWS):
            def problem(text):
                problems.append("%s: %s" % (row, text))

            if size != KEEP:
                schemes = host.make_game(os.path.join(box, "game-%d" % index))
                pilot = {}
                for file, _ in presets:
                    if size:
                        pilot[file] = (("<!-- %s as the pilot edited it -->" % file).encode() + b"o" * size)[:size]
                        with open(os.path.join(schemes, file), "wb") as f:
                            f.write(pilot[file])

            earlier = set(os.listdir(schemes)) - set(pilot)  # a kept folder's backups
            code, messages, _ = host.install(limited_to(limit))
            if code != want_code:
                problem("exit code %d, not %d" % (code, want_code))
            for file, name in presets:
                target = host.program_path(os.path.join(schemes, file))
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
                want = {None: None, "pilot": pilot.get(file), "preset": read(os.path.join(host.binds, file))}[holds]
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
