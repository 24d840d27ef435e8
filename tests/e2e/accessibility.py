"""Reading the program the way a screen reader does: through the
accessibility bus (AT-SPI).

`AccessibilityBus` starts the accessibility bus on the display's D-Bus
session, and gives the environment a program needs to show itself on it:
QT_LINUX_ACCESSIBILITY_ALWAYS_ON, but never AT_SPI_BUS_ADDRESS, which keeps
Qt 6.4 from registering at all. `Reader` finds the program on the bus and
reads names (a label's name is its text).

Debian's python3-gi speaks the protocol. libatspi joins the bus once per
Python process, so one process reads through one bus."""

import os
import subprocess
import time

from desktop import Failure, check, stop

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def _atspi():
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
    except (ImportError, ValueError) as why:
        raise Failure(f"reading through the accessibility bus needs Debian's python3-gi and "
                      f"gir1.2-atspi-2.0 for this Python ({why})") from why
    return Atspi


class AccessibilityBus:
    def __init__(self, display):
        check(os.path.exists(LAUNCHER), f"{LAUNCHER} is missing (Debian's at-spi2-core)")
        self.processes = []
        self.saved = {}
        try:
            self._open(display)
        except BaseException:
            self.close()
            raise

    def _open(self, display):
        self.env = dict(display.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self._start([LAUNCHER, "--launch-immediately"], env=self.env)
        self._wait_for_launcher()
        # libatspi reads where the buses are from this process's environment.
        self.saved = {name: os.environ.get(name) for name in ("DBUS_SESSION_BUS_ADDRESS",
                                                              "DISPLAY", "AT_SPI_BUS_ADDRESS")}
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=display.env["DBUS_SESSION_BUS_ADDRESS"],
                          DISPLAY=display.name)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def _start(self, command, env):
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL,
                                   stdin=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def _wait_for_launcher(self, timeout=10):
        """Waits until the launcher has taken its name on the session bus. It
        only asks: asking the launcher itself would start another one."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            result = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.a11y.Bus"], env=self.env, capture_output=True, text=True,
                timeout=timeout)
            if "boolean true" in result.stdout:
                return
            time.sleep(0.1)
        raise Failure("the accessibility bus did not start")

    def close(self):
        for name, value in self.saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        # The launcher takes its own bus and registry down with it.
        stop(self.processes)


class Reader:
    """The program with the given process id, as the accessibility bus shows it."""

    def __init__(self, pid, timeout=20):
        self.Atspi = _atspi()
        # No answer may take longer than this, however slow the program.
        self.Atspi.set_timeout(timeout * 1000, timeout * 1000)
        self.app = self._find_application(pid, timeout)

    def _find_application(self, pid, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            desktop = self.Atspi.get_desktop(0)
            desktop.clear_cache()
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == pid:
                    return app
            time.sleep(0.2)
        raise Failure("the program did not show itself on the accessibility bus")

    def children(self, node):
        node.clear_cache()
        return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count()))
                if c is not None]

    def all_below(self, node, role, depth=3):
        """Every node of the given role below `node`, down to `depth` levels,
        the nearer first."""
        level = [node]
        for _ in range(depth):
            level = [c for n in level for c in self.children(n)]
            yield from (c for c in level if c.get_role() == role)

    def window(self, name, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            for node in self.all_below(self.app, self.Atspi.Role.FRAME, depth=3):
                if self.name(node) == name:
                    return node
            time.sleep(0.1)
        raise Failure(f"no window named {name!r} on the accessibility bus")

    def labels_at(self, window, places, tolerance=2):
        """The labels of a window whose top-left corners lie at the given
        screen places, keyed as `places` is."""
        found = {}
        for node in self.all_below(window, self.Atspi.Role.LABEL, depth=2):
            box = node.get_extents(self.Atspi.CoordType.SCREEN)
            for key, (x, y) in places.items():
                if abs(box.x - x) <= tolerance and abs(box.y - y) <= tolerance:
                    found[key] = node
        missing = sorted(set(places) - set(found))
        check(not missing, f"no label on the accessibility bus for {missing}")
        return found

    def name(self, node):
        node.clear_cache()
        return node.get_name()

    def has_state(self, node, state):
        node.clear_cache()
        return node.get_state_set().contains(state)

    def notice_texts(self):
        """The texts of the labels in each open notice (a dialog of the program)."""
        roles = (self.Atspi.Role.DIALOG, self.Atspi.Role.ALERT)
        return [[self.name(label) for label in self.all_below(top, self.Atspi.Role.LABEL)]
                for top in self.children(self.app) if top.get_role() in roles]
