"""A soak of the board: thousands of random clicks on the real program, with a
small model of the rules fed the same clicks.

The clicks fall on cells (mostly on a small set of them, so that cells are
clicked again and change hands), on the two army discs, on "Reset" and on
"Determine Who Starts"; the seed is fixed. Each click is handled before the
next comes. Each notice the model expects must come, with its text, and is
answered with Return; no other notice may come. Every COUNTERS_EVERY
actions the four counters (read through the accessibility bus, as a screen
reader would) must be what the model says and no notice may be open; every
CELLS_EVERY actions and at the end, so must the centre pixel of every cell.
At the end the program must be alive, its peak memory within
MEMORY_BOUND_MIB of what it held when the board had just opened, and closing
it must end it cleanly.

TORVEL_SOAK_ACTIONS (default 2000) sets the number of actions and
TORVEL_SOAK_SECONDS (default 360) the time after which the soak stops early
and checks what it has."""

import collections
import os
import random
import time

from accessibility import AccessibilityBus, Reader
from board import (BLACK, BLACK_DISC, CELLS, COUNTERS, DETERMINE, RESET, WHITE, YELLOW,
                   YELLOW_DISC, at, board_origin, cell_centre)
from desktop import Failure, check
from frame import menu_entries, start_at_frame

SEED = 1101
COUNTERS_EVERY = 10
CELLS_EVERY = 100
MEMORY_BOUND_MIB = 30
PLAYS_PER_TURN = 10

NO_ARMY = "You must determine which player starts"
NEXT_PLAYER = "Next Player"

BUTTONS = {RESET: "Reset", DETERMINE: "Determine Who Starts"}

# Army codes, as the cells' tags hold them.
YELLOW_ARMY, EMPTY, BLACK_ARMY = 1, 2, 3
COMMANDS = {YELLOW_ARMY: "Command YELLOW", BLACK_ARMY: "Command BLACK"}
COLOURS = {YELLOW_ARMY: YELLOW, EMPTY: WHITE, BLACK_ARMY: BLACK}

# (army to move, cell before) -> change of the yellow count, of the black
# count, and whether the two count labels are written. Only the hidden white
# disc makes EMPTY the army to move, so a user never reaches its rows.
PLAYS = {
    (YELLOW_ARMY, YELLOW_ARMY): (+1, 0, True),
    (YELLOW_ARMY, EMPTY): (+1, 0, True),
    (YELLOW_ARMY, BLACK_ARMY): (+1, -1, True),
    (EMPTY, YELLOW_ARMY): (-1, 0, True),
    (EMPTY, EMPTY): (0, 0, False),
    (EMPTY, BLACK_ARMY): (0, -1, True),
    (BLACK_ARMY, YELLOW_ARMY): (-1, +1, True),
    (BLACK_ARMY, EMPTY): (0, +1, True),
    (BLACK_ARMY, BLACK_ARMY): (0, +1, True),
}


class Model:
    """What the board must show, from the clicks alone. A label shows what was
    last written to it: the counters are blank until their first write."""

    def __init__(self):
        self.cells = [EMPTY] * CELLS
        self.army = None  # no army chosen since the board opened
        self.plays = 0
        self.yellow = self.black = 0
        self.labels = {"Label1": "", "Label2": "", "Label4": "", "Label6": "Command:"}

    def click_cell(self, index):
        """Plays on a cell; gives the text of the notice the click must show, if any."""
        if self.army is None:
            return NO_ARMY
        self.plays += 1
        if self.plays > PLAYS_PER_TURN:
            self.plays = 0
            return NEXT_PLAYER
        self.labels["Label4"] = str(self.plays)
        yellow, black, shown = PLAYS[(self.army, self.cells[index])]
        self.yellow += yellow
        self.black += black
        if shown:
            self.labels["Label1"] = str(self.yellow)
            self.labels["Label2"] = str(self.black)
        self.cells[index] = self.army
        return None

    def choose(self, army):
        self.plays = 0
        self.labels["Label4"] = "0"
        self.army = army
        self.labels["Label6"] = COMMANDS[army]

    def reset(self):
        self.yellow = self.black = self.plays = 0
        for label in ("Label4", "Label1", "Label2"):
            self.labels[label] = "0"
        self.cells = [EMPTY] * CELLS


def random_actions(rng, count, opening=3):
    """The clicks of the soak: mostly cells, and most of those on a few. The
    first few are on cells, which the board refuses until an army is chosen."""
    favourites = rng.sample(range(CELLS), 24)
    for _ in range(min(opening, count)):
        yield "cell", rng.choice(favourites)
    for _ in range(count - opening):
        roll = rng.random()
        if roll < 0.54:
            yield "cell", rng.choice(favourites)
        elif roll < 0.90:
            yield "cell", rng.randrange(CELLS)
        elif roll < 0.94:
            yield "yellow", None
        elif roll < 0.98:
            yield "black", None
        elif roll < 0.99:
            yield "determine", None
        else:
            yield "reset", None


def memory_kib(pid):
    """The process's resident memory now and at its peak, in KiB."""
    with open(f"/proc/{pid}/status") as status:
        fields = dict(line.split(":", 1) for line in status)
    return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


class Board:
    """The board on the screen, read through pixels and the accessibility bus."""

    def __init__(self, display, program, origin):
        self.display = display
        self.program = program
        self.origin = origin
        self.reader = Reader(program.process.pid)
        window = self.reader.window("Playing Field")
        places = {name: at(origin, place) for name, place in COUNTERS.items()}
        self.counters = self.reader.labels_at(window, places)
        buttons = self.reader.all_below(window, self.reader.Atspi.Role.PUSH_BUTTON)
        self.buttons = {self.reader.name(node): node for node in buttons}
        check(set(self.buttons) == set(BUTTONS.values()),
              f"the board's buttons are {list(self.buttons)}")
        self.focus = BUTTONS[RESET]
        check(self.has_focus(self.focus), '"Reset" has not the focus when the board opens')

    def tap(self, place):
        self.display.tap(*at(self.origin, place))
        self.focus = BUTTONS.get(place, self.focus)  # a button takes the focus when clicked

    def tap_cell(self, index):
        self.display.tap(*cell_centre(self.origin, index))

    def counter(self, name):
        return self.reader.name(self.counters[name])

    def has_focus(self, button):
        return self.reader.has_state(self.buttons[button], self.reader.Atspi.StateType.FOCUSED)

    def settle(self, timeout=30):
        """Returns once the program has handled every click made so far.
        Tab moves the focus from one button to the other, and the program
        takes the key after every click before it: once the focus has moved,
        the clicks are done."""
        self.display.tap_key("Tab")
        self.focus = next(b for b in BUTTONS.values() if b != self.focus)
        deadline = time.time() + timeout
        while not self.has_focus(self.focus):
            check(self.program.alive(), "the program ended")
            if self.notice_windows():
                raise Failure(f"an unexpected notice is open: {self.reader.notice_texts()}")
            check(time.time() < deadline, f"the focus did not move to {self.focus!r} on Tab")
            time.sleep(0.01)

    def drawn_army(self):
        """The army a click on "Determine Who Starts" drew, as Label6 names it,
        once the click is handled."""
        turn, command = self.counter("Label4"), self.counter("Label6")
        armies = [army for army, text in COMMANDS.items() if text == command]
        check(armies and turn == "0", f"after the draw Label4 shows {turn!r}, Label6 {command!r}")
        return armies[0]

    def notice_windows(self):
        return self.display.windows("^Torvel$")

    def answer_notice(self, text, timeout=15):
        """Waits for the notice with the given text and presses Return on it."""
        deadline = time.time() + timeout
        while not (windows := self.notice_windows()):
            check(self.program.alive(), "the program ended")
            check(time.time() < deadline, f"the notice {text!r} did not appear")
            time.sleep(0.02)
        check(len(windows) == 1, f"{len(windows)} notices are open")
        while not (shown := self.reader.notice_texts()):
            check(time.time() < deadline, "the notice is not on the accessibility bus")
            time.sleep(0.02)
        check(len(shown) == 1 and text in shown[0],
              f"the notice shows {shown} where {text!r} was due")
        self.display.xdotool("windowactivate", "--sync", windows[0], "key", "--clearmodifiers",
                             "Return")
        while self.notice_windows():
            check(time.time() < deadline, f"the notice {text!r} stayed after Return")
            time.sleep(0.02)

    def differences(self, model, cells):
        shown = {name: self.counter(name) for name in COUNTERS}
        wrong = [f"{name} shows {shown[name]!r}, not {model.labels[name]!r}"
                 for name in COUNTERS if shown[name] != model.labels[name]]
        if not cells:
            return wrong
        shot = self.display.screenshot()
        for index, army in enumerate(model.cells):
            colour = shot.pixel(*cell_centre(self.origin, index))
            if colour != COLOURS[army]:
                wrong.append(f"cell {index} is {colour}, not {COLOURS[army]}")
        return wrong

    def check(self, model, when, cells=True, timeout=10):
        """The counters (and cells) match the model, and no notice is open."""
        try:
            self.settle()
        except Failure as failure:
            raise Failure(f"{when}: {failure}") from None
        deadline = time.time() + timeout
        while True:
            check(self.program.alive(), f"{when}: the program ended")
            if self.notice_windows():
                raise Failure(f"{when}: an unexpected notice is open: "
                              f"{self.reader.notice_texts()}")
            wrong = self.differences(model, cells)
            if not wrong:
                return
            if time.time() > deadline:
                wrong = self.differences(model, cells=True)
                raise Failure(f"{when}: {len(wrong)} differences from the model: "
                              + "; ".join(wrong[:12]))
            time.sleep(0.2)


class Run:
    """The actions of one soak, applied to the program and to the model."""

    PLACES = {"yellow": YELLOW_DISC, "black": BLACK_DISC, "reset": RESET,
              "determine": DETERMINE}

    def __init__(self, board):
        self.board = board
        self.model = Model()
        self.done = self.checkpoints = self.with_cells = 0
        self.notices = {NO_ARMY: 0, NEXT_PLAYER: 0}
        self.recent = collections.deque(maxlen=12)

    def act(self, kind, cell):
        """One action, played out before the next: the program must have
        handled it (or shown its notice) before the next click comes. Qt 6.4
        loses or misplaces clicks that queue up faster than a program handles
        them, so a queue of clicks would test Qt's input, not the program."""
        self.recent.append(kind if cell is None else f"cell {cell}")
        try:
            self._play(kind, cell)
        except Failure as failure:
            raise Failure(f"at action {self.done + 1}: {failure}; "
                          f"the last actions: {', '.join(self.recent)}") from None
        self.done += 1
        if self.done % COUNTERS_EVERY == 0:
            self.check(f"after {self.done} actions", cells=self.done % CELLS_EVERY == 0)

    def _play(self, kind, cell):
        board, model = self.board, self.model
        notice = None
        if kind == "cell":
            notice = model.click_cell(cell)
            board.tap_cell(cell)
        else:
            board.tap(self.PLACES[kind])
        if notice:
            board.answer_notice(notice)
            self.notices[notice] += 1
        else:
            board.settle()
        if kind == "yellow":
            model.choose(YELLOW_ARMY)
        elif kind == "black":
            model.choose(BLACK_ARMY)
        elif kind == "reset":
            model.reset()
        elif kind == "determine":
            model.choose(board.drawn_army())

    def check(self, when, cells=True):
        try:
            self.board.check(self.model, when, cells)
        except Failure as failure:
            raise Failure(f"{failure}; the last actions: {', '.join(self.recent)}") from None
        self.checkpoints += 1
        self.with_cells += cells

    def summary(self):
        return (f"{self.done} actions, {sum(self.notices.values())} notices seen "
                f"({self.notices[NO_ARMY]} {NO_ARMY!r}, {self.notices[NEXT_PLAYER]} "
                f"{NEXT_PLAYER!r}), {self.checkpoints} checkpoints passed "
                f"({self.with_cells} with every cell)")


def program_environment(bus):
    env = dict(bus.env)
    # AddressSanitizer holds freed memory back from reuse, up to 256 MiB,
    # which would swamp any growth of the program's own; a small hold still
    # catches a use after free. Other builds ignore the variable.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                 "quarantine_size_mb=4"]))
    return env


def random_clicks_keep_the_board_as_the_rules_say(display, program):
    actions = int(os.environ.get("TORVEL_SOAK_ACTIONS", "2000"))
    seconds = float(os.environ.get("TORVEL_SOAK_SECONDS", "360"))
    bus = AccessibilityBus(display)
    try:
        frame = start_at_frame(display, program, program_environment(bus))
        display.click(*menu_entries(display, frame)[1])  # Start
        origin = board_origin(display, frame)
        pid = program.process.pid
        memory_at_start, _ = memory_kib(pid)
        run = Run(Board(display, program, origin))
        run.check("when the board opened")

        started = time.monotonic()
        for kind, cell in random_actions(random.Random(SEED), actions):
            if time.monotonic() - started > seconds:
                print(f"soak: stopped at the time limit of {seconds:.0f} s", flush=True)
                break
            run.act(kind, cell)
        run.check(f"at the end, after {run.done} actions")
        elapsed = time.monotonic() - started

        check(program.alive(), "the program ended")
        _, peak = memory_kib(pid)
        growth = peak - memory_at_start
        print(f"soak: {run.summary()} in {elapsed:.1f} s; memory {mib(memory_at_start)} when "
              f"the board opened, peak {mib(peak)} (+{mib(growth)})", flush=True)
        check(growth <= MEMORY_BOUND_MIB * 1024,
              f"peak memory grew by {mib(growth)}, more than {MEMORY_BOUND_MIB} MiB")

        display.key(frame, "alt+F4")  # the close box, through the window manager
        status, output = program.wait_exit(60)
        check(status == 0, f"closing the frame ended with status {status}: {output[-4000:]}")
    finally:
        bus.close()


SCENARIOS = [random_clicks_keep_the_board_as_the_rules_say]
