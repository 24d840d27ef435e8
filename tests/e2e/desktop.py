"""A real X display for end-to-end tests: Xvfb with openbox, the program
started from a temporary copy of its folder, xdotool for the mouse and the
keyboard, and screenshots read pixel by pixel."""

import ctypes
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time


# A session bus with no services to start: the same on every machine.
SESSION_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Failure(AssertionError):
    pass


class Skip(Exception):
    """A scenario that cannot run here; the reason says why."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def stop(processes):
    """Ends the processes, the last started first; those that do not end when
    asked are killed."""
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Display:
    """Xvfb with a window manager and a D-Bus session of its own.

    Every program started on it gets the same environment on every machine:
    nothing of the caller's but the sanitizer options, a home and an XDG
    runtime folder of the display's own, the C.UTF-8 locale, and this session
    bus. The bus knows no services, so nothing is started on demand that one
    machine has and another lacks."""

    PASSED_ON = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")

    def __init__(self, width=1280, height=1024):
        self.folder = tempfile.mkdtemp(prefix="torvel-display-")
        self.processes = []
        self.input = None
        try:
            self._open(width, height)
        except BaseException:
            self.close()
            raise

    def _open(self, width, height):
        home, runtime = (os.path.join(self.folder, name) for name in ("home", "runtime"))
        for path in (home, runtime):
            os.mkdir(path, 0o700)
        self.env = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "HOME": home,
                    "XDG_RUNTIME_DIR": runtime}
        self.env.update((name, os.environ[name]) for name in self.PASSED_ON
                        if name in os.environ)

        read, write = os.pipe()
        self._start(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                     "-nolisten", "tcp"], pass_fds=[write])
        os.close(write)
        self.name = ":" + self._read_line(read, "Xvfb did not start")
        os.close(read)
        self.env["DISPLAY"] = self.name

        config = os.path.join(self.folder, "session.conf")
        with open(config, "w") as f:
            f.write(SESSION_BUS_CONFIG.format(socket=os.path.join(runtime, "bus")))
        read, write = os.pipe()
        self._start(["dbus-daemon", f"--config-file={config}", "--nofork", "--nopidfile",
                     f"--print-address={write}"], pass_fds=[write])
        os.close(write)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(
            read, "the D-Bus session did not start")
        os.close(read)

        self._start(["openbox"])
        time.sleep(0.5)

    def _start(self, command, **options):
        process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   **options)
        self.processes.append(process)
        return process

    @staticmethod
    def _read_line(fd, what, timeout=10):
        line = b""
        deadline = time.time() + timeout
        while not line.endswith(b"\n"):
            check(time.time() < deadline, what)
            chunk = os.read(fd, 256)
            check(chunk, what)
            line += chunk
        return line.decode().strip()

    def close(self):
        if self.input:
            self.input.close()
        stop(self.processes)
        shutil.rmtree(self.folder, ignore_errors=True)

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env,
                                capture_output=True, text=True)
        return result.stdout.strip()

    def windows(self, pattern):
        out = self.xdotool("search", "--onlyvisible", "--name", pattern)
        return [int(w) for w in out.split()] if out else []

    def wait_window(self, pattern, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = self.windows(pattern)
            if found:
                time.sleep(0.3)  # let it paint
                return found[0]
            time.sleep(0.1)
        raise Failure(f"no window named {pattern!r} appeared")

    def wait_no_window(self, pattern, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.windows(pattern):
                return
            time.sleep(0.1)
        raise Failure(f"the window named {pattern!r} stayed")

    def geometry(self, window):
        """The client area on the screen: left, top, width, height."""
        out = subprocess.run(["xwininfo", "-id", str(window)], env=self.env,
                             capture_output=True, text=True).stdout
        values = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(-?\d+)\s*$", out, re.M))
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def click(self, x, y):
        self.xdotool("mousemove", "--sync", x, y)
        self.xdotool("click", 1)
        time.sleep(0.2)

    def fake_input(self):
        if not self.input:
            self.input = FakeInput(self.name)
        return self.input

    def tap(self, x, y):
        """A click without waiting for the program to take it. Qt 6.4 can lose
        or misplace clicks that queue up faster than a program handles them:
        wait for the program before the next click that matters."""
        self.fake_input().click(x, y)

    def tap_key(self, name):
        """A key press, without waiting, to the window that has the focus."""
        self.fake_input().key(name)

    def click_in(self, window, x, y):
        left, top, _, _ = self.geometry(window)
        self.click(left + x, top + y)

    def key(self, window, *keys):
        self.xdotool("windowactivate", "--sync", window)
        self.xdotool("key", "--clearmodifiers", *keys)
        time.sleep(0.2)

    def screenshot_file(self, name):
        """Saves the screen as a PNG for a failure report and gives its path."""
        path = os.path.join(tempfile.gettempdir(), f"torvel-e2e-{name}.png")
        subprocess.run(["import", "-window", "root", path], env=self.env)
        return path

    def screenshot(self, save_as=None):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, check=True).stdout
        if save_as:
            with open(save_as, "wb") as f:
                f.write(data)
        return Picture(data)


class FakeInput:
    """The mouse and keyboard through the XTEST extension, some hundred times
    quicker than xdotool. Events come at least GAP seconds apart, as no hand
    clicks quicker."""

    GAP = 0.015

    def __init__(self, display_name):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_int, ctypes.c_ulong]
        for fake in (self.xtest.XTestFakeButtonEvent, self.xtest.XTestFakeKeyEvent):
            fake.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.connection = self.x11.XOpenDisplay(display_name.encode())
        check(self.connection, f"cannot open the display {display_name}")
        self.last = 0.0

    def _pace(self):
        time.sleep(max(0.0, self.last + self.GAP - time.monotonic()))
        self.last = time.monotonic()

    def click(self, x, y):
        self._pace()
        self.xtest.XTestFakeMotionEvent(self.connection, -1, x, y, 0)
        self.xtest.XTestFakeButtonEvent(self.connection, 1, True, 0)
        self.xtest.XTestFakeButtonEvent(self.connection, 1, False, 0)
        self.x11.XSync(self.connection, False)

    def key(self, name):
        """Presses and releases a key, named as X names its keysym ("Tab")."""
        self._pace()
        code = self.x11.XKeysymToKeycode(self.connection, self.x11.XStringToKeysym(name.encode()))
        check(code, f"no key for {name!r}")
        self.xtest.XTestFakeKeyEvent(self.connection, code, True, 0)
        self.xtest.XTestFakeKeyEvent(self.connection, code, False, 0)
        self.x11.XSync(self.connection, False)

    def close(self):
        self.x11.XCloseDisplay(self.connection)


class Picture:
    """A PPM screenshot."""

    def __init__(self, data):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        self.width, self.height = int(match[1]), int(match[2])
        self.pixels = data[match.end():]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def count(self, colour, box):
        left, top, right, bottom = box
        return sum(1 for y in range(top, bottom) for x in range(left, right)
                   if self.pixel(x, y) == colour)

    def dark_runs(self, box, gap=8, dark=100):
        """Runs of columns holding dark pixels within the box, split where more
        than `gap` light columns stand between them: the words of a menu bar."""
        left, top, right, bottom = box
        columns = [x for x in range(left, right)
                   if any(max(self.pixel(x, y)) < dark for y in range(top, bottom))]
        runs = []
        for x in columns:
            if runs and x - runs[-1][1] <= gap:
                runs[-1][1] = x
            else:
                runs.append([x, x])
        return [tuple(run) for run in runs]


class Program:
    """The built program run from a temporary copy of its folder."""

    FILES = ["agree.dat", "license.txt", "whiteCN.bmp", "yellowCN.bmp", "blackCN.bmp"]

    def __init__(self, display, executable, shipped_agreement):
        self.display = display
        self.folder = tempfile.mkdtemp(prefix="torvel-e2e-")
        build_dir = os.path.dirname(os.path.abspath(executable))
        shutil.copy2(executable, os.path.join(self.folder, "torvel"))
        for name in self.FILES:
            shutil.copy2(os.path.join(build_dir, name), self.folder)
        # The build folder may hold an acceptance; start as shipped.
        shutil.copy2(shipped_agreement, self.path("agree.dat"))
        self.process = None

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def start(self, environment=None):
        env = dict(environment or self.display.env)
        self.process = subprocess.Popen([self.path("torvel")], cwd="/", env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        # Read what it prints as it comes, so that a long run never fills the pipe.
        self.chunks = []
        self.reader = threading.Thread(target=self._collect, args=(self.process, self.chunks),
                                       daemon=True)
        self.reader.start()

    @staticmethod
    def _collect(process, chunks):
        for chunk in iter(lambda: process.stdout.read1(4096), b""):
            chunks.append(chunk)

    def printed(self):
        """What the program printed so far."""
        return b"".join(self.chunks).decode(errors="replace")

    def wait_exit(self, timeout=15):
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the program did not end")
        self.reader.join(5)
        return self.process.returncode, self.printed()

    def alive(self):
        return self.process.poll() is None

    def close(self):
        if self.process and self.alive():
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)
