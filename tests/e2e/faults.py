"""Untrapped failures of the real program: each shows its error notice, and
once that is dismissed the program ends with a non-zero exit status, not by a
signal, leaving its files as they were."""

import contextlib
import os
import stat
import subprocess
import sys

from board import RESET, at, board_origin
from desktop import Skip, check
from frame import menu_entries, start_at_frame
from gate import NEXT, OPTION1, start_at_gate


def folder_contents(program):
    """Every entry of the program folder: a file's bytes, where a link
    leads, or the kind of anything else (never read: a named pipe would
    hold the test)."""
    contents = {}
    for name in sorted(os.listdir(program.folder)):
        path = program.path(name)
        mode = os.lstat(path).st_mode
        if stat.S_ISLNK(mode):
            contents[name] = f"-> {os.readlink(path)}"
        elif stat.S_ISREG(mode):
            contents[name] = program.read(name)
        else:
            contents[name] = "<folder>" if stat.S_ISDIR(mode) else f"<kind {stat.S_IFMT(mode):o}>"
    contents.pop("torvel")
    return contents


def put_in_place(program, name, what):
    """Puts `what` where the data file `name` was: "named pipe", or a path
    for a link to lead to."""
    os.remove(program.path(name))
    if what == "named pipe":
        os.mkfifo(program.path(name))
    else:
        os.symlink(what, program.path(name))


def dismiss_notice_and_end(display, program, what):
    """Waits for the error notice, answers it with Return and returns once
    the program has ended with a failure status."""
    notice = display.wait_window("^Torvel$")
    check(program.alive(), f"{what}: the program ended before its notice was dismissed")
    display.key(notice, "Return")
    status, output = program.wait_exit()
    check(status > 0, f"{what}: ended with status {status} "
                      f"({'a signal' if status < 0 else 'success'}): {output}")
    check(not display.windows("^Torvel"), f"{what}: a window stayed or the frame showed")


PRIVATE_MOUNTS = "TORVEL_E2E_PRIVATE_MOUNTS"


def enter_private_mounts():
    """Runs this test again in a mount namespace of its own, as root, so that
    the mounts it makes are private to it and go with it, even when it is
    killed. Call it first, before any thread or program starts."""
    if os.geteuid() != 0 or os.environ.get(PRIVATE_MOUNTS):
        return
    if subprocess.run(["unshare", "--mount", "true"], capture_output=True).returncode != 0:
        return  # no namespaces here: mounting fails too, and the cases skip
    os.environ[PRIVATE_MOUNTS] = "1"
    os.execvp("unshare", ["unshare", "--mount", "--propagation", "private",
                          sys.executable, *sys.argv])


@contextlib.contextmanager
def read_only(path):
    """`path` made read-only in place by a bind mount; root writes through
    file permissions, so nothing less is real for a test run as root."""
    if os.geteuid() != 0:
        raise Skip("a read-only place needs a mount, and mounting needs root")
    for args in (["--bind", path, path], ["-o", "remount,bind,ro", path]):
        result = subprocess.run(["mount", *args], capture_output=True, text=True)
        if result.returncode != 0:
            subprocess.run(["umount", "--lazy", path], capture_output=True)
            raise Skip(f"cannot mount: {result.stderr.strip()}")
    try:
        yield
    finally:
        subprocess.run(["umount", "--lazy", path], check=True)


def a_file_that_cannot_be_read_at_start_ends_with_a_notice(display, program):
    licence = program.read("license.txt")
    cases = [("agree.dat missing", "agree.dat", b""),
             ("agree.dat empty", None, b""),
             ("license.txt missing", "license.txt", b"no\r\n")]
    for what, missing, agreement in cases:
        program.write("agree.dat", agreement)
        program.write("license.txt", licence)
        if missing:
            os.remove(program.path(missing))
        before = folder_contents(program)
        program.start()
        dismiss_notice_and_end(display, program, what)
        check(not display.windows("^License$"), f"{what}: the gate showed")
        check(folder_contents(program) == before, f"{what}: the program folder changed")


def a_data_file_that_is_not_a_file_ends_with_a_notice(display, program):
    """A named pipe would hold the program at its open, and /dev/zero never
    ends: each is refused before it is opened."""
    licence = program.read("license.txt")
    for name in ("agree.dat", "license.txt"):
        for what in ("named pipe", "/dev/zero"):
            case = f"{name} as {what}"
            program.write("agree.dat", b"no\r\n")
            program.write("license.txt", licence)
            put_in_place(program, name, what)
            before = folder_contents(program)
            program.start()
            dismiss_notice_and_end(display, program, case)
            check(not display.windows("^License$"), f"{case}: the gate showed")
            check(folder_contents(program) == before, f"{case}: the program folder changed")
            os.remove(program.path(name))


def a_cell_picture_that_cannot_be_loaded_ends_with_a_notice(display, program):
    """Reset paints every cell from whiteCN.bmp: a picture cut short must not
    paint noise, and a named pipe must not hold the program."""
    picture = program.read("whiteCN.bmp")
    for what in ("first 100 bytes", "first 2000 bytes", "named pipe"):
        case = f"whiteCN.bmp as {what}"
        program.write("whiteCN.bmp", picture)
        if what == "named pipe":
            put_in_place(program, "whiteCN.bmp", what)
        else:
            program.write("whiteCN.bmp", picture[:int(what.split()[1])])
        frame = start_at_frame(display, program)
        display.click(*menu_entries(display, frame)[1])  # Start
        before = folder_contents(program)
        display.click(*at(board_origin(display, frame), RESET))
        dismiss_notice_and_end(display, program, case)
        check(folder_contents(program) == before, f"{case}: the program folder changed")
        os.remove(program.path("whiteCN.bmp"))


def an_agreement_state_that_cannot_be_written_ends_with_a_notice(display, program):
    before = folder_contents(program)
    with read_only(program.folder):
        gate = start_at_gate(display, program)
        display.click_in(gate, *OPTION1)
        display.click_in(gate, *NEXT)
        dismiss_notice_and_end(display, program, "a read-only program folder")
        check(folder_contents(program) == before, "the program folder changed")
    check(program.read("agree.dat") == b"no\r\n", "agree.dat changed")


SCENARIOS = [a_file_that_cannot_be_read_at_start_ends_with_a_notice,
             a_data_file_that_is_not_a_file_ends_with_a_notice,
             a_cell_picture_that_cannot_be_loaded_ends_with_a_notice,
             an_agreement_state_that_cannot_be_written_ends_with_a_notice]
