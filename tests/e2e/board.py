"""The board window of the real program: where its controls lie on the screen."""

import time

from desktop import Failure

WHITE, YELLOW, BLACK = (255, 255, 255), (255, 255, 0), (0, 0, 0)
CELLS = 486

# Centres in the board window's client area, in pixels.
RESET = (48 + 36, 16 + 20)
DETERMINE = (144 + 36, 16 + 20)
YELLOW_DISC = (248 + 17, 16 + 17)
BLACK_DISC = (760 + 17, 16 + 17)

# Top-left corners of the counters in the client area.
COUNTERS = {"Label1": (312, 24), "Label4": (496, 24), "Label6": (584, 16), "Label2": (824, 24)}


def board_origin(display, frame, timeout=10):
    """The board window's client origin on the screen: found from the top of
    the last column's first ring, which touches its cell's top edge."""
    left, top, _, height = display.geometry(frame)
    x = left + 40 + 34 * 26 + 17
    deadline = time.time() + timeout
    while time.time() < deadline:
        shot = display.screenshot()
        for y in range(top + 20, top + height):
            if shot.pixel(x, y) == BLACK:
                return left, y - 66
        time.sleep(0.2)
    raise Failure("no board on the screen")


def at(origin, place):
    return origin[0] + place[0], origin[1] + place[1]


def cell_centre(origin, index):
    row, column = divmod(index, 27)
    return at(origin, (40 + 34 * column + 17, 66 + 34 * row + 17))
