#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Whole-process figures of the real program, measured, never judged:

  whole_process.py shot BUILD_DIR [RUNS]   screenshot run vs. the floor program: CPU time and peak memory ratios
                                           (medians of paired runs)
  whole_process.py idle BUILD_DIR [SECONDS] the open window left alone: CPU time as a share of one core

Runs in a throwaway home with the offscreen platform."""
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time


def env_in(box):
    env = dict(os.environ, HOME=box, XDG_STATE_HOME=box + "/state", XDG_CONFIG_HOME=box + "/config",
               IRU_VR_GAME_DIR=box + "/no-game", IRU_VR_IRU_HOME=box + "/no-iru", QT_QPA_PLATFORM="offscreen")
    return env


def measure(argv, env):
    """CPU seconds (user + system) and peak resident memory (KiB) of one run of argv."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit("%s failed with status %d" % (argv[0], status))
    del before
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def shot(build, runs):
    with tempfile.TemporaryDirectory() as box:
        env = env_in(box)
        program = [os.path.join(build, "iru-vr"), "--shot", box + "/p.png"]
        floor = [os.path.join(build, "bench", "core", "shot_floor"), os.path.join(build, "resources"), box + "/f.png"]
        cpu, mem = [], []
        for _ in range(runs):
            p_cpu, p_mem = measure(program, env)
            f_cpu, f_mem = measure(floor, env)
            cpu.append(p_cpu / f_cpu)
            mem.append(p_mem / f_mem)
        print("screenshot run / floor over %d paired runs: CPU time ratio %.2f (median), peak memory ratio %.2f "
              "(median)" % (runs, statistics.median(cpu), statistics.median(mem)))


def idle(build, seconds):
    with tempfile.TemporaryDirectory() as box:
        proc = subprocess.Popen([os.path.join(build, "iru-vr")], env=env_in(box), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(3)  # start-up is not idling

        def cpu():
            with open("/proc/%d/stat" % proc.pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

        start_cpu, start = cpu(), time.time()
        time.sleep(seconds)
        used, elapsed = cpu() - start_cpu, time.time() - start
        proc.terminate()
        proc.wait()
        print("idle window over %.0f s: %.3f s CPU, %.2f %% of one core, %.1f ms per one-second tick"
              % (elapsed, used, 100 * used / elapsed, 1000 * used / elapsed))


if __name__ == "__main__":
    what, build = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else (10 if what == "shot" else 60)
    shot(build, count) if what == "shot" else idle(build, count)
