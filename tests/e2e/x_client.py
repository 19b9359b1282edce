# SPDX-License-Identifier: MIT
"""Requests to a top-level X window as a player's desktop makes them, through Xlib itself (ctypes), so that each
is exactly the one a window manager or a task bar sends:

  x_client.py WINDOW delete    WM_DELETE_WINDOW straight to the client, as a window manager's close does
  x_client.py WINDOW taskbar   _NET_CLOSE_WINDOW to the root with source 2, as a task bar or pager sends it
  x_client.py WINDOW iconify   minimise it, as the title bar's button asks the window manager to

The display is $DISPLAY."""
import ctypes
import ctypes.util
import sys

CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0
SUBSTRUCTURE_REDIRECT_MASK = 1 << 20
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
CURRENT_TIME = 0


class ClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessageEvent), ("pad", ctypes.c_long * 24)]


def main():
    window, how = int(sys.argv[1], 0), sys.argv[2]
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x.XIconifyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    x.XDefaultScreen.argtypes = [ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.format = 32
    if how == "delete":
        event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = CURRENT_TIME
        x.XSendEvent(display, window, 0, NO_EVENT_MASK, ctypes.byref(event))
    elif how == "taskbar":
        event.xclient.message_type = x.XInternAtom(display, b"_NET_CLOSE_WINDOW", 0)
        event.xclient.data[0] = CURRENT_TIME
        event.xclient.data[1] = 2  # a pager or task bar
        x.XSendEvent(display, x.XDefaultRootWindow(display), 0,
                     SUBSTRUCTURE_REDIRECT_MASK | SUBSTRUCTURE_NOTIFY_MASK, ctypes.byref(event))
    elif how == "iconify":
        x.XIconifyWindow(display, window, x.XDefaultScreen(display))
    else:
        sys.exit("unknown request: " + how)
    x.XFlush(display)
    x.XCloseDisplay(display)


if __name__ == "__main__":
    main()
