# SPDX-License-Identifier: MIT
"""The main window reopens where the player left it: the real program on an X display of its own with a window
manager (openbox), started, moved and resized through the window manager, closed through it (a close request, as
the title bar's button sends), and started again, several times over; the client area must come back at exactly
the place saved in the settings each time, with no creep by the title bar's height. Then a maximised round trip:
closed maximised, it starts maximised and keeps the normal place saved, which it returns to when restored
(natively; under Wine the window manager chooses that place).

Natively the program runs with the xcb platform; under Wine (WINE_RUN and IRUVR_WINEPREFIX in the environment)
it runs with the real windows platform plugin.

Usage: window_place_test.py IRU_VR"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_session import (SCREEN, WINE_RUN, Program, frame_extents, maximised, read_settings, run,  # noqa: E402
                       run_test, settled, wait_for)

EXE = os.path.abspath(sys.argv[1])
# Where the player drags the window before each close (client x, y, width, height); None leaves it where it opened.
MOVES = [(60, 90, 1200, 760), None, (300, 40, 1100, 720), None, (150, 200, 1300, 740)]


def place(env, window, x, y, w, h):
    run(["wmctrl", "-i", "-r", window, "-e", "0,%d,%d,%d,%d" % (x, y, w, h)], env)


def set_maximised(env, window, on):
    run(["wmctrl", "-i", "-r", window, "-b", "%s,maximized_vert,maximized_horz" % ("add" if on else "remove")], env)
    wait_for("the window to be %s" % ("maximised" if on else "restored"), lambda: maximised(env, window) == on, 20)


def test(box, env, problems):
    def check(start, what, got, want):
        ok = got == want
        if not ok:
            problems.append("start %d: %s is %r, not %r" % (start, what, got, want))
        return ok

    def reopen(program):
        """Closed through the window manager and started again: what closing saved, the new window's place."""
        program.close()
        saved, is_max = read_settings(box)
        program = Program(box, env, EXE)
        return program, saved, is_max, settled(env, program.window)

    # The first run: the default size, the frame centred on the work area (the frame's top-left at the
    # centring place for the client's size). Under Wine the program's frame is Windows' own, not the window
    # manager's: allow the frame's thickness.
    program = Program(box, env, EXE)
    rect = settled(env, program.window)
    left, _, top, _ = frame_extents(env, program.window)
    centred = ((SCREEN[0] - rect[2]) // 2, (SCREEN[1] - rect[3]) // 2)
    print("start 1 (first run): client at (%d, %d) %dx%d, frame extents %r" %
          (rect + (frame_extents(env, program.window),)))
    if abs(rect[0] - left - centred[0]) > left + 2 or abs(rect[1] - top - centred[1]) > top + 2:
        problems.append("start 1: frame at (%d, %d), not centred at %r" % (rect[0] - left, rect[1] - top, centred))

    for round_number, move in enumerate(MOVES, 1):
        start = round_number + 1
        if move:
            before = rect
            place(env, program.window, *move)
            rect = settled(env, program.window, lambda r, b=before, m=move: r != b and r[2:] == m[2:])
        closed_at = rect
        program, saved, is_max, rect = reopen(program)
        check(start - 1, "the place saved at close", saved, closed_at)
        check(start - 1, "the maximised flag saved", is_max, False)
        offset = (rect[0] - saved[0], rect[1] - saved[1])
        print("start %d: saved (%d, %d) %dx%d%s, client at (%d, %d) %dx%d, off by %+d, %+d" %
              ((start,) + saved + (" after a move" if move else "",) + rect + offset))
        check(start, "the client area", rect, saved)

    # Closed maximised: the next starts are maximised and keep the normal place saved.
    normal = rect
    last = len(MOVES) + 1
    set_maximised(env, program.window, True)
    settled(env, program.window, lambda r: r != normal)
    for start in (last + 1, last + 2):
        program, saved, is_max, rect = reopen(program)
        check(start - 1, "the normal place saved", saved, normal)
        check(start - 1, "the maximised flag saved", is_max, True)
        is_max = maximised(env, program.window)
        print("start %d: maximised %s, client at (%d, %d) %dx%d" % ((start, is_max) + rect))
        check(start, "the maximised state", is_max, True)

    # Restored, it goes back to the normal place, and closing saves where it is.
    set_maximised(env, program.window, False)
    rect = settled(env, program.window, lambda r: r[2:] == normal[2:])
    print("start %d: restored, client at (%d, %d) %dx%d" % ((last + 2,) + rect))
    # Under Wine the window manager chooses where a window that started maximised goes when restored
    # (measured: its frame centred on the screen, whatever the saved place, before and after the fix alike).
    if not WINE_RUN:
        check(last + 2, "the restored client area", rect, normal)
    program.close()
    check(last + 2, "what closing restored saves", read_settings(box), (rect, False))


def main():
    run_test("iruvr-window-place-", [], test,
             lambda: "%d starts: the client area came back at the saved place every time" % (len(MOVES) + 3))


if __name__ == "__main__":
    main()
