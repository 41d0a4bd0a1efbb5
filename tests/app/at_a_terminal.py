"""Runs bash with the script that the first argument names at a terminal of its own, a pseudo-terminal that
this makes: it is the controlling terminal of bash's new session, and its stdin, stdout and stderr. What the
command after it writes, if one is given, is typed there. All that the terminal showed is written to stdout
once nothing holds the terminal any more. Whatever terminal this itself runs at, or none, it takes nothing
from it.

With --hang-up before the script, the terminal is closed once the typing command has ended, as a window is,
and this waits until nothing of bash's session runs.

The status is 0 once bash and all that it started have let the terminal go, whatever bash's own status.
Where that doesn't happen in time, or this is stopped, what is left of the session is said on stderr and
killed, and the status is 124.
"""

import fcntl
import os
import select
import signal
import subprocess
import sys
import termios
import time

PATIENCE_SECONDS = 120
# What bash started may take a moment to end after bash has, as a step's processes do once signalled.
LINGERING_SECONDS = 10


class Stopped(Exception):
    pass


def in_session(session):
    """The processes of a session, with what each runs."""
    found = {}
    for name in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{name}/stat", "rb") as stat:
                fields = stat.read().rsplit(b")", 1)[1].split()
            if int(fields[3]) == session and fields[0] != b"Z":  # A process that ended holds nothing.
                with open(f"/proc/{name}/cmdline", "rb") as cmdline:
                    found[int(name)] = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except (OSError, IndexError, ValueError):
            pass  # It ended meanwhile.
    return found


def end_session(session, why):
    left = in_session(session)
    if left:
        said = "".join(f"\n  {pid} {command}" for pid, command in sorted(left.items()))
        print(f"{why}, so these are killed:{said}", file=sys.stderr)
    for pid in left:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def as_its_own():
    """In bash, before it runs: the terminal becomes the controlling terminal of its new session."""
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


def stopped(number, frame):
    raise Stopped(f"this was stopped by {signal.Signals(number).name}")


def main(arguments):
    hang_up = arguments[:1] == ["--hang-up"]
    script, *typer = arguments[hang_up:]
    for number in signal.SIGHUP, signal.SIGINT, signal.SIGTERM:
        signal.signal(number, stopped)
    master, slave = os.openpty()
    try:
        bash = subprocess.Popen(["bash", script], stdin=slave, stdout=slave, stderr=slave,
                                start_new_session=True, preexec_fn=as_its_own)
    finally:
        os.close(slave)
    # The typing command runs in a process group of its own, which ends with this.
    typing = subprocess.Popen(typer or ["true"], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              process_group=0, restore_signals=True)
    shown, status, deadline = [], 124, time.monotonic() + PATIENCE_SECONDS
    try:
        while True:
            if bash.poll() is not None:
                if master is None and not (hang_up and in_session(bash.pid)):
                    break
                deadline = min(deadline, time.monotonic() + LINGERING_SECONDS)
            elif master is None and not hang_up:
                break  # bash let the terminal go: what is left is its own.
            if time.monotonic() > deadline:
                raise Stopped("bash ran on" if bash.returncode is None else "what bash started ran on")
            watched = [source for source in (master, typing.stdout) if source is not None]
            ready, _, _ = select.select(watched, [], [], 0.2)
            if typing.stdout in ready:
                typed = os.read(typing.stdout.fileno(), 4096)
                if not typed:
                    typing.stdout.close()
                    typing.stdout = None
                    if hang_up and master is not None:
                        os.close(master)
                        master = None
                elif master is not None:
                    os.write(master, typed)
            elif master in ready:
                try:
                    shown.append(os.read(master, 65536))
                except OSError:  # EIO: nothing holds the terminal any more, and all it showed was read.
                    os.close(master)
                    master = None
        bash.wait(LINGERING_SECONDS)
        status = 0
    except (Stopped, subprocess.TimeoutExpired) as stop:
        end_session(bash.pid, f"at_a_terminal: {stop}")
        bash.wait()
    finally:
        try:
            os.killpg(typing.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        typing.wait()
    sys.stdout.buffer.write(b"".join(shown))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
