# SPDX-License-Identifier: MIT
"""The command-line installation on exFAT mounted through FUSE, a file system with neither the no-replace rename
nor hard links (players keep games on such drives): a pilot's edited preset is backed up whole and updated, and a
second run within the same second takes the next backup name. Needs root, a loop device and exfat-fuse; skips
(exit 77) with the reason where it cannot mount.

Usage: exfat_test.py IRU_VR [WINE_RUN]"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from headless_host import Host, read  # noqa: E402

SKIP = 77


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def mount_exfat(image, folder):
    """Returns the loop device of `image` mounted on `folder` through exfat-fuse."""
    if os.geteuid() != 0:
        skip("mounting a loop device needs root")
    for tool in ("mkfs.exfat", "mount.exfat-fuse", "losetup"):
        if not shutil.which(tool):
            skip(tool + " is not installed (scripts/setup.sh installs it)")
    with open(image, "wb") as f:
        f.truncate(64 << 20)
    subprocess.run(["mkfs.exfat", image], check=True, stdout=subprocess.DEVNULL)
    loop = subprocess.run(["losetup", "-f", "--show", image], capture_output=True, text=True)
    if loop.returncode != 0:
        skip("no loop device: " + loop.stderr.strip())
    device = loop.stdout.strip()
    if subprocess.run(["mount.exfat-fuse", device, folder], capture_output=True).returncode != 0:
        subprocess.run(["losetup", "-d", device])
        skip("exfat-fuse cannot mount here")
    return device


def main():
    box = tempfile.mkdtemp(prefix="iruvr-exfat-")
    host = Host(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None, box)
    mount = os.path.join(box, "drive")
    os.makedirs(mount)
    device = mount_exfat(os.path.join(box, "exfat.img"), mount)
    problems = []
    try:
        schemes = host.make_game(os.path.join(mount, "Games", "Elite Dangerous"))
        presets = host.presets()
        edits = []
        for run in (1, 2):
            pilot = {}
            for file, _ in presets:
                pilot[file] = ("<!-- %s, the pilot's edit %d -->" % (file, run)).encode()
                with open(os.path.join(schemes, file), "wb") as f:
                    f.write(pilot[file])
            edits.append(pilot)
            code, messages, _ = host.install()
            print("run %d: exit code %d" % (run, code))
            if code != 0:
                problems.append("run %d: exit code %d: %s" % (run, code, messages))
        names = sorted(os.listdir(schemes))
        print("ControlSchemes: " + ", ".join(names))
        for file, name in presets:
            if read(os.path.join(schemes, file)) != read(os.path.join(host.binds, file)):
                problems.append("%s is not the shipped preset" % file)
            backups = [n for n in names if n.startswith(file + ".iru-backup-")]
            held = sorted(read(os.path.join(schemes, b)) for b in backups)
            if held != sorted(e[file] for e in edits):
                problems.append("%s: the backups %s do not hold both edits whole" % (file, backups))
            for b in backups:
                if not re.fullmatch(re.escape(file) + r"\.iru-backup-\d{8}-\d{6}(-\d+)?", b):
                    problems.append("unexpected backup name " + b)
            names = [n for n in names if n != file and n not in backups]
        if names:
            problems.append("left behind: " + ", ".join(names))
    finally:
        subprocess.run(["umount", mount])
        subprocess.run(["losetup", "-d", device])
        shutil.rmtree(box, ignore_errors=True)
    if problems:
        print("FAIL:\n  " + "\n  ".join(problems))
        sys.exit(1)
    print("both runs backed up every edit whole on exFAT")


if __name__ == "__main__":
    main()
