# SPDX-License-Identifier: MIT
"""A player who starts the command-line installation from a console (`cmd /c` under a terminal) sees its lines;
run without a terminal it echoes nothing and ends with the same exit code.

Usage: windows_console_test.py IRU_VR_EXE VERSION"""
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_host as wh  # noqa: E402

DONE = "命令行安装按键预设完成，失败 0 项"


def run_under_terminal(argv, env):
    """Runs argv on a new pty; returns (exit code, what the terminal showed)."""
    pid, fd = pty.fork()
    if pid == 0:
        os.execvpe(argv[0], argv, env)
    shown = b""
    status = None
    closed = False
    deadline = time.time() + 120
    while time.time() < deadline:
        ready = not closed and select.select([fd], [], [], 0.2)[0]
        if ready:
            try:
                chunk = os.read(fd, 65536)
            except OSError:  # EIO: every writer has closed the terminal
                chunk = b""
            shown += chunk
            closed = not chunk
        if status is None:
            done, status_word = os.waitpid(pid, os.WNOHANG)
            if done:
                status = os.waitstatus_to_exitcode(status_word)
            elif closed:
                time.sleep(0.1)
        if status is not None and (closed or not ready):
            break
    os.close(fd)
    if status is None:
        os.kill(pid, 9)
        wh.fail("the run did not end within 120 s; terminal showed: %r" % shown)
    # Wine's console draws with escape sequences; the lines are what is left between them.
    text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07|\r", "", shown.decode("utf-8", "replace"))
    return status, text


def main():
    exe, version = sys.argv[1:3]
    started = "IRU-VR %s 原型启动" % version
    box = wh.sandbox()
    try:
        wh.make_game(os.path.join(box, "Elite Dangerous"))
        env = wh.player_env(os.path.join(box, "Elite Dangerous"), box)
        argv = [wh.WINE_RUN, "cmd", "/c", wh.windows_path(exe), "--install-binds"]

        wh.clear_program_data()
        code, shown = run_under_terminal(argv, env)
        if code != 0:
            wh.fail("exit code %d under a terminal; it showed:\n%s" % (code, shown))
        for line in (started, DONE):
            if line not in shown:
                wh.fail("the terminal did not show %r; it showed:\n%s" % (line, shown))
        if DONE + "\r\n" not in wh.log_text():
            wh.fail("the log file lacks the closing line")

        # No terminal: standard input, output and error are files, so there is no console to find.
        wh.clear_program_data()
        out_path = os.path.join(box, "out.txt")
        with open(out_path, "wb") as out, open(os.devnull, "rb") as nothing:
            code = subprocess.run(argv, env=env, stdin=nothing, stdout=out, stderr=subprocess.STDOUT,
                                  timeout=120).returncode
        with open(out_path, "rb") as f:
            captured = f.read().decode("utf-8", "replace")
        if code != 0:
            wh.fail("exit code %d without a terminal" % code)
        if "命令行安装" in captured:
            wh.fail("lines were echoed without a terminal: %r" % captured)
        if DONE not in wh.log_text():
            wh.fail("the log file lacks the closing line without a terminal")
        print("console echo: shown under a terminal, silent without one, exit code 0 both times")
    finally:
        shutil.rmtree(box, ignore_errors=True)


if __name__ == "__main__":
    main()
