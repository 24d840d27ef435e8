"""The licence window of the real program: where to click, and how to get there."""

# Places in the licence window's client area, in pixels.
OPTION1 = (368, 448)
NEXT = (364, 516)
CANCEL = (508, 516)


def start_at_gate(display, program):
    program.start()
    return display.wait_window("^License$")
