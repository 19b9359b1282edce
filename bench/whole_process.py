#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Whole-process figures of the real program against a floor program, measured, never judged:

  whole_process.py [--wine] shot BUILD_DIR [RUNS]      screenshot run vs. the floor: CPU time and peak memory
  whole_process.py [--wine] window BUILD_DIR [SECONDS] the open window: first painted frame, resident memory after
                                                       SECONDS idle (vs. the floor's window), idle CPU
  whole_process.py [--wine] all BUILD_DIR              the five figures above with their goals

The floor (bench/floor/shot_floor.cpp) registers the same two fonts and opens a 1400 x 880 window showing the
program's own screenshot, so that both paint, grab and encode the same picture; its screenshot run has the same
timers. Natively both run in a throwaway home with the offscreen platform. --wine runs the Windows build
(build/mingw) and its floor, built with the same Qt, in a prefix of the benchmark's own in that build folder, with
the real windows platform on the caller's X display:
  xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24 -nolisten tcp" \
      bench/whole_process.py --wine all build/mingw
The first painted frame is the first flush that Qt's qt.widgets.painting log reports, timed from the start of the
process; the log itself costs the program about 2 % more instructions than the floor before that frame."""
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MiB = 1024.0
PAINTING_LOG = "qt.widgets.painting.info=true"
GOALS = {"cpu": 1.5, "peak": 1.25, "rss": 1.25, "frame": 1.3, "idle": 0.3}


class Runner:
    """Starts the program or the floor natively, or under Wine with paths as Windows sees them."""

    def __init__(self, build, wine, box):
        self.build, self.wine, self.box = os.path.abspath(build), wine, box
        self.env = dict(os.environ, HOME=box, XDG_STATE_HOME=box + "/state", XDG_CONFIG_HOME=box + "/config",
                        IRU_VR_GAME_DIR=self.path(box + "/no-game"), IRU_VR_IRU_HOME=self.path(box + "/no-iru"),
                        QT_QPA_PLATFORM="offscreen")
        self.env.pop("QT_LOGGING_RULES", None)
        if wine:
            # As a player runs it: the real windows platform, on the X display the caller gives (xvfb-run).
            if not os.environ.get("DISPLAY"):
                sys.exit("--wine needs an X display: run it under xvfb-run")
            del self.env["QT_QPA_PLATFORM"]
            # A prefix of its own: Wine passes no QT_ variable on, so the log is switched on in its registry.
            self.prefix = os.path.join(self.build, "bench-wineprefix")
            self.env.update(IRUVR_WINEPREFIX=self.prefix, WINEPREFIX=self.prefix, WINEDEBUG="-all")

    def path(self, path):
        return "Z:" + path.replace("/", "\\") if self.wine else path

    def program(self, *args):
        return self.argv("iru-vr", list(args))

    def floor(self, picture, *args):
        return self.argv("shot_floor", [self.path(os.path.join(self.build, "resources")), self.path(picture)] +
                         list(args))

    def argv(self, name, args):
        exe = os.path.join(self.build, name + (".exe" if self.wine else ""))
        return ([os.path.join(self.build, "wine-run.sh")] if self.wine else []) + [exe] + args

    def clear_program_data(self):
        """Each run starts without the settings and the log of the one before (under Wine they live in the prefix)."""
        if not self.wine:
            return
        for kind in ("Local", "Roaming"):
            for folder in glob.glob(os.path.join(self.prefix, "drive_c", "users", "*", "AppData", kind, "IRU-VR")):
                shutil.rmtree(folder, ignore_errors=True)

    def log_painting(self, on):
        """Under Wine: Qt's painting log on stderr for the programs started from now on, or off again."""
        for name, value in (("QT_LOGGING_RULES", PAINTING_LOG), ("QT_FORCE_STDERR_LOGGING", "1")):
            args = ["add", r"HKCU\Environment", "/v", name, "/d", value, "/f"] if on else \
                ["delete", r"HKCU\Environment", "/v", name, "/f"]
            subprocess.run([os.path.join(self.build, "wine-run.sh"), "reg"] + args, env=self.env,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start(self, argv, log_painting=False):
        self.clear_program_data()
        env = dict(self.env, QT_LOGGING_RULES=PAINTING_LOG) if log_painting and not self.wine else self.env
        return subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE if log_painting else subprocess.DEVNULL)


def measure(runner, argv):
    """CPU seconds (user + system) and peak resident memory (KiB) of one run of argv."""
    proc = runner.start(argv)
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit("%s failed with status %d" % (argv[-1], status))
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def first_frame(runner, argv):
    """Seconds from the start of the process to its first flush to the window."""
    start = time.monotonic()
    proc = runner.start(argv, log_painting=True)
    try:
        for line in proc.stderr:
            if b"Flushing" in line:
                return time.monotonic() - start
        sys.exit("%s painted nothing" % argv[-1])
    finally:
        proc.kill()
        proc.wait()


def stat_cpu(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rss_kib(pid):
    """Resident memory (KiB) and its private part: mapped files, as the fonts and the code, are the rest."""
    fields = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "RssAnon"):
                fields[name] = int(value.split()[0])
    return fields.get("VmRSS", 0), fields.get("RssAnon", 0)


def wine_server(prefix):
    """The pid of the Wine server of this prefix, or None."""
    for comm in glob.glob("/proc/[0-9]*/comm"):
        try:
            with open(comm) as f:
                if not f.read().startswith("wineserver"):
                    continue
            with open(comm[:-4] + "environ", "rb") as f:
                if ("WINEPREFIX=" + prefix).encode() in f.read().split(b"\0"):
                    return int(comm.split("/")[2])
        except OSError:
            continue
    return None


def idle_window(runner, argv, seconds):
    """Resident memory (KiB) after `seconds` left alone, the CPU share of one core over them, and the Wine
    server's share over the same time."""
    proc = runner.start(argv)
    time.sleep(3)  # start-up is not idling
    server = wine_server(runner.prefix) if runner.wine else None
    start_cpu, start_server, start = stat_cpu(proc.pid), stat_cpu(server) if server else 0, time.monotonic()
    time.sleep(seconds)
    used, elapsed = stat_cpu(proc.pid) - start_cpu, time.monotonic() - start
    server_used = stat_cpu(server) - start_server if server else None
    rss = rss_kib(proc.pid)
    if proc.poll() is not None:
        sys.exit("%s ended while idle, status %d" % (argv[-1], proc.returncode))
    proc.kill()
    proc.wait()
    return rss, 100 * used / elapsed, None if server_used is None else 100 * server_used / elapsed


def picture_of(runner):
    """The program's own screenshot, for the floor to show."""
    picture = os.path.join(runner.box, "program.png")
    measure(runner, runner.program("--shot", runner.path(picture)))
    return picture


def ratio_line(name, program, floor, unit, goal, ratio=None):
    ratio = program / floor if ratio is None else ratio
    mark = "meets" if ratio <= goal else "misses"
    return "%-38s %7.1f %-3s vs floor %7.1f %-3s  x%.2f  (goal <= x%.2f: %s)" % (
        name, program, unit, floor, unit, ratio, goal, mark)


def shot(runner, runs):
    picture = picture_of(runner)
    out = os.path.join(runner.box, "out.png")
    program, floor = [], []
    for _ in range(runs):
        program.append(measure(runner, runner.program("--shot", runner.path(out))))
        floor.append(measure(runner, runner.floor(picture, runner.path(out))))
    cpu = [p[0] / f[0] for p, f in zip(program, floor)]
    peak = [p[1] / f[1] for p, f in zip(program, floor)]
    p_cpu, f_cpu = statistics.median(p[0] for p in program), statistics.median(f[0] for f in floor)
    p_mem, f_mem = statistics.median(p[1] for p in program), statistics.median(f[1] for f in floor)
    print("screenshot run, medians of %d paired runs (ratios are medians of the pairs' ratios):" % runs)
    print(ratio_line("  CPU time", 1000 * p_cpu, 1000 * f_cpu, "ms", GOALS["cpu"], statistics.median(cpu)))
    print(ratio_line("  peak memory", p_mem / MiB, f_mem / MiB, "MiB", GOALS["peak"], statistics.median(peak)))
    return picture


def window(runner, seconds, picture=None, runs=11):
    picture = picture or picture_of(runner)
    if runner.wine:
        runner.log_painting(True)
    try:
        frames = [(first_frame(runner, runner.program()), first_frame(runner, runner.floor(picture)))
                  for _ in range(runs)]
    finally:
        if runner.wine:
            runner.log_painting(False)
    p_frame, f_frame = statistics.median(p for p, _ in frames), statistics.median(f for _, f in frames)
    print("window run:")
    print(ratio_line("  first painted frame (median of %d)" % runs, 1000 * p_frame, 1000 * f_frame, "ms",
                     GOALS["frame"]))
    p_rss, p_idle, p_server = idle_window(runner, runner.program(), seconds)
    f_rss, f_idle, f_server = idle_window(runner, runner.floor(picture), seconds)
    print(ratio_line("  resident memory after %.0f s idle" % seconds, p_rss[0] / MiB, f_rss[0] / MiB, "MiB",
                     GOALS["rss"]))
    print("    of which private (not mapped files)  %7.1f MiB vs floor %7.1f MiB  x%.2f"
          % (p_rss[1] / MiB, f_rss[1] / MiB, p_rss[1] / f_rss[1]))
    mark = "meets" if p_idle <= GOALS["idle"] else "misses"
    print("  idle CPU over %.0f s                    %.2f %% of one core, floor %.2f %%  (goal <= %.1f %%: %s)"
          % (seconds, p_idle, f_idle, GOALS["idle"], mark))
    if p_server is not None:
        print("  Wine's server over the same time:  %.2f %% beside the program, %.2f %% beside the floor"
              % (p_server, f_server))


def main():
    args = sys.argv[1:]
    wine = bool(args) and args[0] == "--wine"
    if wine:
        args = args[1:]
    if len(args) < 2 or args[0] not in ("shot", "window", "all"):
        sys.exit(__doc__)
    what, build = args[0], args[1]
    count = float(args[2]) if len(args) > 2 else None
    with tempfile.TemporaryDirectory() as box:
        runner = Runner(build, wine, box)
        started = False
        if wine:  # the prefix made and its services started once, before anything is timed
            run_quietly = dict(env=runner.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
            if not os.path.isdir(runner.prefix):
                subprocess.run([os.path.join(runner.build, "wine-run.sh"), "cmd", "/c", "exit"], **run_quietly)
                subprocess.run(["wineserver", "-w"], **run_quietly)
            started = subprocess.run(["wineserver", "-p"], **run_quietly).returncode == 0
            subprocess.run([os.path.join(runner.build, "wine-run.sh"), "cmd", "/c", "exit"], **run_quietly)
        try:
            if what == "shot":
                shot(runner, int(count or 10))
            elif what == "window":
                window(runner, count or 60)
            else:
                window(runner, 60, shot(runner, 10))
        finally:
            if started:
                subprocess.run(["wineserver", "-k"], env=runner.env)


if __name__ == "__main__":
    main()
