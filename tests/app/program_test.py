"""Runs the real program, which $WAVORA names, on a display of its own with real clicks and keys."""

import ctypes
import os
import pwd
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import numpy
from at_a_terminal import end_session, in_session
from PIL import ImageGrab

WAVORA = Path(os.environ["WAVORA"])
DRIVE = Path(os.environ["WAVORA_DRIVE"])
PATIENCE_SECONDS = 120
PLAY_BUTTON = (367, 233)  # in content units
PR_SET_PDEATHSIG = 1
TEST_PROCESS = os.getpid()
LEAKS_OF_OTHERS = Path(__file__).parents[1] / "lsan.supp"
# Mesa unloads its driver when the display closes, and what the driver holds for good would then look lost.
# Loaded with the game, it stays to the end, and what it holds is still seen to be held. It comes before the
# sanitizer's runtime then, which that allows. The test programs that draw by OpenGL get the same from ctest:
# tests/CMakeLists.txt says what else it spares LeakSanitizer.
KEEPING_THE_DRIVER = {
    "LD_PRELOAD": " ".join(map(str, Path("/usr/lib").glob("*/dri/swrast_dri.so"))),
    "ASAN_OPTIONS": "verify_asan_link_order=0",
}


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.processes = []
        for number in signal.SIGHUP, signal.SIGINT, signal.SIGTERM:
            signal.signal(number, self.stopped)
        desktop = ("DISPLAY", "WAYLAND_", "SDL_", "XDG_")
        self.environment = {name: value for name, value in os.environ.items() if not name.startswith(desktop)}
        self.environment["HOME"] = str(self.folder)


    def stopped(self, number, frame):
        """Stopped, as at Ctrl-C, a closing terminal or the end of ./check, the test ends what it started and
        takes its folder away before it ends in turn. An X server takes a HUP for a reset, and would run on.
        The cleanups of the test would wait for what they end, which the signal may have broken off, so this
        waits for the processes itself."""
        for process in self.processes:
            process.terminate()  # An X server that is terminated takes its socket away, as a killed one can't.
        deadline = time.monotonic() + 5
        for process in self.processes:
            try:
                while os.waitpid(process.pid, os.WNOHANG) == (0, 0):
                    if time.monotonic() > deadline:
                        process.kill()
                        os.waitpid(process.pid, 0)
                        break
                    time.sleep(0.05)
            except ChildProcessError:
                pass  # It was waited for already.
        shutil.rmtree(self.folder, ignore_errors=True)
        signal.signal(number, signal.SIG_DFL)
        os.kill(os.getpid(), number)


def ending_with_this(number=signal.SIGKILL):
    """Run in a process that a test starts, before it runs its program: the system sends it the signal where
    the test's process ends, however that ends."""
    prctl = ctypes.CDLL(None, use_errno=True).prctl
    if prctl(PR_SET_PDEATHSIG, number) != 0 or os.getppid() != TEST_PROCESS:
        os._exit(1)  # The test ended meanwhile.


class WindowTest(ProgramTest):
    SCREEN = (1000, 500)
    VERBOSE = True  # The log is read on the terminal.

    def setUp(self):
        super().setUp()
        # A leak of the game's fails the run, and the known ones of libraries outside it are left out.
        suppressions = self.quoted_for_sanitizer(LEAKS_OF_OTHERS)
        self.environment["LSAN_OPTIONS"] = f"suppressions={suppressions}:print_suppressions=0"

    def quoted_for_sanitizer(self, path):
        """The path as a sanitizer's option takes it: quoted, as a folder's name may have spaces and colons.
        Quotes can't be escaped there, so a path with both kinds is copied to the test's own folder first."""
        if "'" in str(path) and '"' in str(path):
            path = shutil.copy(path, self.folder)
        quote = "'" if "'" not in str(path) else '"'
        return f"{quote}{path}{quote}"

    def spawn(self, *command, env=None, ending=ending_with_this, **options):
        process = self.enterContext(subprocess.Popen(
            command, env=env or self.environment, cwd=self.folder, preexec_fn=ending, **options))
        self.addCleanup(process.terminate)
        self.processes.append(process)
        return process

    def start(self, *options, through=()):
        screen = "{}x{}x24".format(*self.SCREEN)
        # Where the test is killed, its X server is terminated rather than killed, so that it too takes its
        # socket away.
        server = self.spawn("Xvfb", "-displayfd", "1", "-screen", "0", screen, "-noreset", stdout=subprocess.PIPE,
                            ending=lambda: ending_with_this(signal.SIGTERM))
        self.display = ":" + server.stdout.readline().decode().strip()
        self.sound, self.terminal = self.folder / "sound.raw", self.folder / "terminal"
        self.log = self.terminal if self.VERBOSE else self.folder / ".local/state/wavora/last-run.log"
        self.environment |= {"DISPLAY": self.display, "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(self.sound)}
        with self.terminal.open("w") as terminal:
            self.game = self.spawn(
                *through, WAVORA, *options, *(["--verbose"] if self.VERBOSE else []), stderr=terminal,
                env=self.environment | KEEPING_THE_DRIVER,
            )
        self.wait_until("the home shows", self.shows_a_picture)
        self.xdotool("mousemove", 1, 1)  # Without a window manager, keys go to the window under the pointer.

    def wait_until(self, what, condition, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            if self.game.poll() is not None or time.monotonic() > deadline:
                self.fail(f"Waited in vain until {what}. The log:\n{self.log.read_text()}")
            meanwhile()
            time.sleep(0.2)

    def xdotool(self, *command):
        subprocess.run(["xdotool", *map(str, command)], env=self.environment, check=True)

    def shows_a_picture(self):
        """Many colours, and out to the far corner."""
        screen = ImageGrab.grab(xdisplay=self.display)
        far_corner = screen.getpixel((screen.width - 1, screen.height - 1))
        return screen.getcolors(maxcolors=1000) is None and sum(far_corner) > 100

    def has_logged(self, pattern):
        return re.search(pattern, self.log.read_text())

    def expect_an_activity(self, build, press_play):
        self.wait_until("an activity begins", lambda: self.has_logged(rf"Entering script\.{build}\.play\d"), press_play)
        before = self.sound.stat().st_size // 2
        self.wait_until("it speaks", lambda: (numpy.fromfile(self.sound, numpy.int16)[before:] > 3000).any())
        self.wait_until("it shows", self.shows_a_picture)

    def expect_a_clean_exit(self):
        status = self.game.wait(PATIENCE_SECONDS)
        # A sanitizer's report goes to the terminal.
        self.assertEqual(status, 0, self.log.read_text() + ("" if self.VERBOSE else self.terminal.read_text()))
        self.assertTrue(self.has_logged("applicationExit"))
        self.assertFalse(self.has_logged("Cannot load"), self.log.read_text())


class Creations:
    """The names of the files made in a folder while this watches it, as the system tells them."""

    CREATE = 0x100
    EVENT = struct.Struct("iIII")  # The watch, what happened, a cookie and the length of the name that follows.

    def __init__(self, folder):
        libc = ctypes.CDLL(None, use_errno=True)
        self.descriptor = libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.descriptor < 0 or libc.inotify_add_watch(self.descriptor, bytes(folder), self.CREATE) < 0:
            raise OSError(ctypes.get_errno(), f"cannot watch {folder}")

    def names(self):
        events = b""
        try:
            while chunk := os.read(self.descriptor, 65536):
                events += chunk
        except BlockingIOError:
            pass
        os.close(self.descriptor)
        names, at = [], 0
        while at < len(events):
            *_, length = self.EVENT.unpack_from(events, at)
            at += self.EVENT.size + length
            names.append(events[at - length : at].rstrip(b"\0").decode())
        return names


class TouchBuild(WindowTest):
    VERBOSE = False  # The terminal stays quiet, and the log of the run is kept in the state folder.

    def test_each_folder_is_probed_once_at_start(self):
        folders = [self.folder / ".local/share/wavora", self.folder / ".local/state/wavora"]
        watches = []
        for folder in folders:
            folder.mkdir(parents=True)
            watches.append(Creations(folder))
        self.start()
        self.game.terminate()
        self.expect_a_clean_exit()
        for folder, watch in zip(folders, watches):
            probes = [name for name in watch.names() if name.startswith(".probe-")]
            self.assertEqual(len(probes), 1, f"{folder}: {probes}")

    def test_a_click_on_play_leads_to_an_activity_on_the_full_screen(self):
        self.start()
        x, y = PLAY_BUTTON[0] * self.SCREEN[0] // 800, PLAY_BUTTON[1] * self.SCREEN[1] // 480
        self.expect_an_activity("mobi", lambda: self.xdotool("mousemove", x, y, "click", 1))
        self.assertTrue((self.folder / ".local/share/wavora").is_dir())
        self.game.terminate()
        self.expect_a_clean_exit()
        self.assertEqual(self.terminal.read_text(), "")


class Unkept(WindowTest):
    def test_a_home_that_cannot_hold_the_games_files_is_said_in_one_line_and_the_game_plays_on(self):
        file = self.folder / ("home" * 50)
        file.write_text("")
        read_only = self.folder / "read-only"
        read_only.mkdir(mode=0o500)
        for variables, said in (
            ({"HOME": file}, f'"{file}", which is a file, not a folder'),
            ({"XDG_DATA_HOME": file, "XDG_STATE_HOME": file}, f'"{file}", which is a file, not a folder'),
            ({"XDG_DATA_HOME": "/proc", "XDG_STATE_HOME": "/proc"}, '"/proc/wavora", which cannot be made there'),
            *([({"HOME": read_only}, f'"{read_only}", which cannot be written: Permission denied')]
              if not os.access(read_only, os.W_OK) else []),
        ):
            with self.subTest(variables):
                self.environment |= {name: str(value) for name, value in variables.items()}
                self.start("--window", "{}x{}".format(*self.SCREEN))
                self.game.terminate()
                self.expect_a_clean_exit()
                lines = re.findall("The game can't keep.*", self.terminal.read_text())
                self.assertEqual(lines, [f"The game can't keep its files or its log in {said}, so nothing is kept."])
                for name in variables:
                    del self.environment[name]
                self.environment["HOME"] = str(self.folder)

    def test_a_full_disk_is_said_in_one_line_at_start(self):
        # A disk of 64 KiB, filled, in a user and mount namespace of the test's own.
        home = self.folder / "full"
        home.mkdir()
        filling = f'mount -t tmpfs -o size=64k tmpfs {home} && {{ cat /dev/zero >{home}/x 2>/dev/null; exec "$@"; }}'
        on_a_full_disk = ["unshare", "-rm", "sh", "-c", filling, "sh"]
        if subprocess.run([*on_a_full_disk, "true"], capture_output=True).returncode != 0:
            self.skipTest("this machine mounts nothing in a namespace of a test's own")
        self.environment["HOME"] = str(home)
        self.start("--window", "{}x{}".format(*self.SCREEN), through=on_a_full_disk)
        self.game.terminate()
        self.expect_a_clean_exit()
        folders = f'"{home}/.local/share/wavora" and "{home}/.local/state/wavora"'
        self.assertEqual(
            re.findall("The game can't.*", self.terminal.read_text()),
            [f"The game can't keep its files or its log in {folders}, which cannot be written: No space left on "
             "device, so nothing is kept."],
        )

    def test_a_user_without_any_home_is_told_once_and_nothing_is_made_where_the_game_was_started(self):
        # A user that the user database doesn't know, in a user namespace of the test's own, with no HOME.
        stranger = next(uid for uid in range(4_000_000, 5_000_000) if not known(uid))
        as_stranger = ["unshare", "--user", f"--map-user={stranger}", f"--map-group={stranger}"]
        if subprocess.run([*as_stranger, "true"], capture_output=True).returncode != 0:
            self.skipTest("this machine makes no user namespaces")
        del self.environment["HOME"]
        self.start("--window", "{}x{}".format(*self.SCREEN), through=as_stranger)
        self.game.terminate()
        self.expect_a_clean_exit()
        said = re.findall("no home folder.*", self.terminal.read_text())
        self.assertEqual(said, ["no home folder to keep its files and its log in, so nothing is kept."])
        self.assertEqual(sorted(path.name for path in self.folder.iterdir()), ["sound.raw", "terminal"])


def known(uid):
    try:
        return bool(pwd.getpwuid(uid))
    except KeyError:
        return False


class TvBuild(WindowTest):
    def test_keys_lead_to_an_activity_and_out_of_the_game(self):
        self.start("--platform", "tvos", "--window", "{}x{}".format(*self.SCREEN), "--documents", "saved")
        self.expect_an_activity("tvos", lambda: self.xdotool("key", "Return"))
        self.assertTrue((self.folder / "saved").is_dir())
        self.wait_until(
            "the exit alert's Ok quits",
            lambda: self.has_logged("applicationExit"),
            lambda: self.xdotool("key", "Escape", "Left", "Return"),
        )
        self.expect_a_clean_exit()


# A test that starts the game, says so, and waits to be stopped.
STARTED_AND_WAITING = """
import signal, unittest, program_test
class Waiting(program_test.WindowTest):
    def test(self):
        self.start()
        print("started", self.display, flush=True)
        signal.pause()
unittest.main(argv=["waiting"])
"""


def x_socket_left(display):
    """Whether the socket of the display is there with no X server to serve it: one that has the display now
    holds its lock."""
    number = display.lstrip(":")
    try:
        holder = int(Path(f"/tmp/.X{number}-lock").read_text())
        os.kill(holder, 0)
        return False
    except (OSError, ValueError):
        return Path(f"/tmp/.X11-unix/X{number}").exists()


class Stopped(ProgramTest):
    def test_a_stopped_test_leaves_no_process_and_no_file(self):
        """However a test that runs the game is stopped, its X server and its game end with it; and where it
        can clean up, at a signal that it may take, its folder goes too."""
        temporary = self.folder / "tmp"
        temporary.mkdir()
        environment = os.environ | {"TMPDIR": str(temporary), "PYTHONPATH": str(Path(__file__).parent)}
        said = self.folder / "said"
        # Ctrl-C and a closing terminal signal the whole process group, and so does ./check when it is
        # stopped; SIGKILL, as a test's time limit may send it, reaches the test's process alone.
        for number, whom in (
            (signal.SIGINT, os.killpg), (signal.SIGHUP, os.killpg), (signal.SIGTERM, os.killpg),
            (signal.SIGKILL, os.kill),
        ):
            with self.subTest(signal.Signals(number).name), said.open("w") as stderr:
                test = subprocess.Popen([sys.executable, "-B", "-c", STARTED_AND_WAITING], env=environment,
                                        start_new_session=True, stdout=subprocess.PIPE, stderr=stderr)
                try:
                    started, display = test.stdout.readline().decode().split()
                    self.assertEqual(started, "started", said.read_text())
                    whom(test.pid, number)
                    test.wait(PATIENCE_SECONDS)
                    deadline = time.monotonic() + PATIENCE_SECONDS
                    while (left := in_session(test.pid)) and time.monotonic() < deadline:
                        time.sleep(0.1)
                    self.assertEqual(left, {})
                    self.assertFalse(x_socket_left(display), "The X server left its socket")
                    if number != signal.SIGKILL:
                        self.assertEqual(list(temporary.iterdir()), [])
                finally:
                    end_session(test.pid, "What the stopped test started ran on")
                    test.wait()
                    test.stdout.close()
                    for folder in temporary.iterdir():
                        shutil.rmtree(folder)


class BadInput(ProgramTest):
    def test_one_line_says_what_is_wrong(self):
        (self.folder / "broken.json").write_text('{"probe":\n')
        (self.folder / "deep.json").write_text('{"probe":' + "[" * 200_000 + "]" * 200_000 + "}")
        (self.folder / "port.json").write_text('{"probe": {"port": 1e20}}')
        without_assets = shutil.copy(WAVORA, self.folder)
        for command, word in (
            ([WAVORA, "--loud"], "--loud"),
            ([WAVORA, "--window", "800"], "--window"),
            ([WAVORA, "--window", "0x480"], "--window"),
            ([WAVORA, "--config", "absent.json"], "absent.json"),
            ([WAVORA, "--config", "broken.json"], "broken.json"),
            ([WAVORA, "--config", "deep.json"], "deep.json.*deep"),
            ([WAVORA, "--config", "port.json"], "port.json.*port"),
            ([without_assets], "assets"),
            ([WAVORA], "display"),
            ([WAVORA, "--platform", "tv"], "linux, tvos, ios, android, macos, win32 and WinPhone"),
            ([DRIVE, "--platform", "TVOS"], "linux, tvos, ios, android, macos, win32 and WinPhone"),
            ([WAVORA, "--documents", "/dev/null"], '"/dev/null" is not a folder'),
            ([WAVORA, "--documents", "broken.json/saved"], '"broken.json" is a file, not a folder'),
            ([WAVORA, "--documents", "/proc"], '"/proc" cannot hold files$'),
            ([WAVORA, "--documents", "/proc/saved"], '"/proc/saved" cannot be made there$'),
            ([WAVORA, "--documents", ""], '--documents: "" names no folder'),
            ([DRIVE, "--documents", ""], '--documents: "" names no folder'),
            ([DRIVE, "--documents", "broken.json"], '"broken.json" is a file, not a folder'),
            ([WAVORA, "--documents", "d" * 100_000], r'"d{40}\.\.\." cannot be made: File name too long'),
            # What was given is repeated only in part.
            ([WAVORA, "--window", "9" * 100_000], r"not 9{40}\.\.\.$"),
            ([WAVORA, "--platform", "x" * 100_000], r'"x{40}\.\.\." is no platform.*WinPhone'),
            ([DRIVE, "--platform", "x" * 100_000], r'"x{40}\.\.\." is no platform.*WinPhone'),
            ([WAVORA, "--" + "w" * 100_000], "w{40}"),
            ([DRIVE, "--" + "w" * 100_000], "w{40}"),
            # Bytes that are not UTF-8 are escaped, and the line is cut after that.
            ([WAVORA, b"--" + b"\xff" * 100_000], r"(\\xff){40}"),
            ([DRIVE, b"--" + b"\xff" * 100_000], r"(\\xff){40}"),
        ):
            with self.subTest([part[:50] for part in map(os.fsencode, command)]):
                run = subprocess.run(
                    command, env=self.environment, cwd=self.folder, capture_output=True, text=True,
                    timeout=PATIENCE_SECONDS,
                )
                self.assertEqual(run.returncode, 1)
                self.assertRegex(run.stderr, rf"\A{Path(command[0]).name}: .*{word}.*\n\Z")
                self.assertLess(len(run.stderr), 500)

    def test_asking_for_help_makes_nothing(self):
        for program in WAVORA, DRIVE:
            with self.subTest(program.name):
                run = subprocess.run([program, "--documents", "saved", "--help"], env=self.environment,
                                     cwd=self.folder, capture_output=True, timeout=PATIENCE_SECONDS)
                self.assertEqual(run.returncode, 0)
                self.assertEqual(list(self.folder.iterdir()), [])


if __name__ == "__main__":
    unittest.main()
