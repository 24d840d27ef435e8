"""The frame of the real program: getting there past the gate, and its menu bar."""

import time

from desktop import Failure

PALE_CYAN = (192, 255, 255)


def start_at_frame(display, program, environment=None):
    program.write("agree.dat", b"yes\r\n")
    program.start(environment)
    return display.wait_window("^Torvel")


def menu_entries(display, frame):
    """The centres of the menu bar's entries, found on a screenshot."""
    left, top, width, _ = display.geometry(frame)
    runs = display.screenshot().dark_runs((left, top + 1, left + min(width, 600), top + 18))
    return [((a + b) // 2, top + 10) for a, b in runs]


def count_in_client(display, window, colour):
    left, top, width, height = display.geometry(window)
    return display.screenshot().count(colour, (left, top + 30, left + width, top + height))


def wait_for_colour(display, window, colour, at_least=None, at_most=None, what="", timeout=10):
    deadline = time.time() + timeout
    while True:
        count = count_in_client(display, window, colour)
        if (at_least is None or count >= at_least) and (at_most is None or count <= at_most):
            return count
        if time.time() > deadline:
            raise Failure(f"{what}: {count} pixels of {colour}")
        time.sleep(0.2)


def wait_for_title(display, window, title, timeout=5):
    deadline = time.time() + timeout
    while True:
        shown = display.xdotool("getwindowname", window)
        if shown == title:
            return
        if time.time() > deadline:
            raise Failure(f"the title bar reads {shown!r}, not {title!r}")
        time.sleep(0.1)


def title_bar_light(display, window):
    """The light pixels in the middle band of the title bar that the window
    manager draws above the window: the title's letters, and the icon and
    the buttons, which are the same for windows of one kind."""
    left, top, width, _ = display.geometry(window)
    shot = display.screenshot()
    return sum(1 for y in range(top - 16, top - 3) for x in range(left, left + width)
               if min(shot.pixel(x, y)) > 200)
