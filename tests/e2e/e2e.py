#!/usr/bin/env python3
"""End-to-end test of the real program in a real X display.

Usage: e2e.py EXECUTABLE SHIPPED_AGREE_DAT [SCENARIO ...]"""

import sys
import time
import traceback

import faults
import soak
from board import BLACK, BLACK_DISC, WHITE, YELLOW, YELLOW_DISC, at, board_origin, cell_centre
from desktop import Display, Failure, Program, Skip, check
from frame import (PALE_CYAN, count_in_client, menu_entries, start_at_frame, title_bar_light,
                   wait_for_colour, wait_for_title)
from gate import CANCEL, NEXT, OPTION1, start_at_gate

def accepting_opens_the_frame_and_the_next_start_skips_the_gate(display, program):
    gate = start_at_gate(display, program)
    check(not display.windows("^Torvel"), "the frame showed before acceptance")
    display.click_in(gate, *OPTION1)
    display.click_in(gate, *NEXT)
    frame = display.wait_window("^Torvel")
    display.wait_no_window("^License$")
    check(program.read("agree.dat") == b"yes\r\n", f"agree.dat holds {program.read('agree.dat')!r}")

    _, _, width, height = display.geometry(frame)
    wait_for_colour(display, frame, PALE_CYAN, at_least=width * height // 2,
                    what="the welcome screen does not fill the frame")

    entries = menu_entries(display, frame)
    check(len(entries) == 4, f"the menu bar shows {len(entries)} entries, not 4")
    display.click(*entries[3])  # Exit
    status, output = program.wait_exit()
    check(status == 0, f"Exit ended with status {status}: {output}")

    program.start()
    frame = display.wait_window("^Torvel")
    check(not display.windows("^License$"), "the gate showed after acceptance")
    display.key(frame, "alt+F4")  # the close box, through the window manager
    status, output = program.wait_exit()
    check(status == 0, f"closing the frame ended with status {status}: {output}")
    check(program.read("agree.dat") == b"yes\r\n", "agree.dat changed")


def leaving_the_gate_writes_nothing(display, program):
    for way in ("Cancel", "close box", "Next without accepting"):
        program.write("agree.dat", b"no\r\n")
        gate = start_at_gate(display, program)
        if way == "Cancel":
            display.click_in(gate, *CANCEL)
        elif way == "close box":
            display.key(gate, "alt+F4")
        else:
            display.click_in(gate, *NEXT)
        status, output = program.wait_exit()
        check(status == 0, f"{way} ended with status {status}: {output}")
        check(program.read("agree.dat") == b"no\r\n", f"{way} changed agree.dat")
        check(not display.windows("^Torvel"), f"{way} opened the frame")


LIGHT_CYAN = (128, 255, 255)
PLAYS_PER_TURN = 10


def the_rules_window_and_the_about_box_come_and_go(display, program):
    frame = start_at_frame(display, program)
    wait_for_colour(display, frame, PALE_CYAN, at_least=100000, what="no welcome screen")
    entries = menu_entries(display, frame)
    display.click(*entries[0])  # Game Rules
    wait_for_colour(display, frame, LIGHT_CYAN, at_least=50000, what="no rules text")
    check(count_in_client(display, frame, PALE_CYAN) == 0, "the rules window does not cover")
    rules_menu = menu_entries(display, frame)
    check(len(rules_menu) == 1, f"the rules window's menu shows {len(rules_menu)} entries")
    display.click(*rules_menu[0])  # its Exit
    wait_for_colour(display, frame, PALE_CYAN, at_least=100000, what="the welcome screen is not back")
    check(count_in_client(display, frame, LIGHT_CYAN) == 0, "the rules window stayed")
    check(len(menu_entries(display, frame)) == 4, "the frame's menu did not come back")

    display.click(*entries[2])  # About
    wait_for_colour(display, frame, PALE_CYAN, at_most=0, what="the welcome screen stayed")
    display.key(frame, "Return")  # OK is the default button
    wait_for_colour(display, frame, PALE_CYAN, at_least=100000, what="the welcome screen is not back")
    check(program.alive(), "the program ended")


def dismiss_notice(display, program):
    notice = display.wait_window("^Torvel$")
    check(program.alive(), "the program ended at a notice")
    display.key(notice, "Return")
    display.wait_no_window("^Torvel$")


def players_paint_cells_in_turns_of_ten(display, program):
    frame = start_at_frame(display, program)
    display.click(*menu_entries(display, frame)[1])  # Start
    origin = board_origin(display, frame)
    yellow_disc = at(origin, YELLOW_DISC)
    black_disc = at(origin, BLACK_DISC)

    display.click(*cell_centre(origin, 0))  # no army chosen yet
    dismiss_notice(display, program)

    display.click(*yellow_disc)
    cells = [0, 26, 27, 100, 200, 300, 400, 459, 484, 485]
    for cell in cells:
        display.click(*cell_centre(origin, cell))
    display.click(*cell_centre(origin, 250))  # the eleventh play of the turn
    dismiss_notice(display, program)
    shot = display.screenshot()
    for cell in cells:
        check(shot.pixel(*cell_centre(origin, cell)) == YELLOW, f"cell {cell} is not yellow")
    check(shot.pixel(*cell_centre(origin, 250)) == WHITE, "the refused play painted its cell")

    display.click(*black_disc)
    for cell in (100, 251):
        display.click(*cell_centre(origin, cell))
    time.sleep(0.3)
    shot = display.screenshot()
    for cell in (100, 251):
        check(shot.pixel(*cell_centre(origin, cell)) == BLACK, f"cell {cell} is not black")
    check(shot.pixel(*cell_centre(origin, 200)) == YELLOW, "another cell changed")

    board_menu = menu_entries(display, frame)
    check(len(board_menu) == 2, f"the board's menu shows {len(board_menu)} entries")
    display.click(*board_menu[1])  # the board's Exit
    wait_for_colour(display, frame, PALE_CYAN, at_least=100000, what="the welcome screen is not back")
    display.click(*menu_entries(display, frame)[3])  # the frame's Exit
    status, output = program.wait_exit()
    check(status == 0, f"Exit ended with status {status}: {output}")


def leaving_the_rules_brings_the_board_back(display, program):
    frame = start_at_frame(display, program)
    display.click(*menu_entries(display, frame)[1])  # Start
    origin = board_origin(display, frame)
    display.click(*at(origin, YELLOW_DISC))
    cells = [0, 28, 56]
    for cell in cells:
        display.click(*cell_centre(origin, cell))
    display.click(*menu_entries(display, frame)[0])  # Directions
    wait_for_colour(display, frame, LIGHT_CYAN, at_least=50000, what="no rules text")
    wait_for_title(display, frame, "Torvel - [Directions]")

    display.click(*menu_entries(display, frame)[0])  # the rules window's Exit
    wait_for_colour(display, frame, LIGHT_CYAN, at_most=0, what="the rules window stayed")
    check(count_in_client(display, frame, PALE_CYAN) == 0, "the welcome screen came to the front")
    shot = display.screenshot()
    for cell in cells:
        check(shot.pixel(*cell_centre(origin, cell)) == YELLOW, f"cell {cell} is not yellow")
    board_menu = menu_entries(display, frame)
    check(len(board_menu) == 2, f"the menu bar shows {len(board_menu)} entries, not the board's 2")
    wait_for_title(display, frame, "Torvel - [Playing Field]")

    display.click(*cell_centre(origin, 84))  # the board takes plays again
    time.sleep(0.3)
    check(display.screenshot().pixel(*cell_centre(origin, 84)) == YELLOW, "the board took no play")

    display.click(*board_menu[1])  # the board's Exit
    wait_for_colour(display, frame, PALE_CYAN, at_least=100000, what="the welcome screen is not back")
    check(len(menu_entries(display, frame)) == 4, "the frame's menu did not come back")
    wait_for_title(display, frame, "Torvel - [Welcome]")


def a_notice_is_wide_enough_for_its_title(display, program):
    frame = start_at_frame(display, program)
    display.click(*menu_entries(display, frame)[1])  # Start
    origin = board_origin(display, frame)
    display.click(*cell_centre(origin, 0))  # no army chosen: a notice with a long text
    notice = display.wait_window("^Torvel$")
    whole = title_bar_light(display, notice)
    display.key(notice, "Return")
    display.wait_no_window("^Torvel$")

    display.click(*at(origin, YELLOW_DISC))
    for cell in range(PLAYS_PER_TURN + 1):
        display.click(*cell_centre(origin, cell))
    notice = display.wait_window("^Torvel$")  # "Next Player", a short text
    shown = title_bar_light(display, notice)
    check(shown == whole, f"the short notice's title bar shows {shown} light pixels, "
                          f"where the whole title and the buttons make {whole}")
    display.key(notice, "Return")
    display.wait_no_window("^Torvel$")


SCENARIOS = {
    "startup": [accepting_opens_the_frame_and_the_next_start_skips_the_gate,
                leaving_the_gate_writes_nothing],
    "info": [the_rules_window_and_the_about_box_come_and_go],
    "board": [players_paint_cells_in_turns_of_ten, leaving_the_rules_brings_the_board_back,
              a_notice_is_wide_enough_for_its_title],
    "faults": faults.SCENARIOS,
    "soak": soak.SCENARIOS,
}


def main():
    executable, shipped, *names = sys.argv[1:]
    names = names or list(SCENARIOS)
    if "faults" in names:
        faults.enter_private_mounts()
    passed = failed = 0
    display = Display()
    try:
        for name in names:
            for scenario in SCENARIOS[name]:
                program = Program(display, executable, shipped)
                try:
                    scenario(display, program)
                    passed += 1
                    print(f"PASS {scenario.__name__}", flush=True)
                except Skip as why:
                    print(f"SKIP {scenario.__name__}: {why}", flush=True)
                except Failure as failure:
                    failed += 1
                    print(f"FAIL {scenario.__name__}: {failure}", flush=True)
                    print(f"  screenshot: {display.screenshot_file(scenario.__name__)}")
                    if program.process and not program.alive():
                        print(program.printed()[-4000:])
                except Exception:
                    failed += 1
                    print(f"FAIL {scenario.__name__}", flush=True)
                    traceback.print_exc()
                finally:
                    program.close()
                    time.sleep(0.2)
    finally:
        display.close()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
