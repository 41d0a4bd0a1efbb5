"""What the asset build is made of: jobs, and the cache that spares repeating them."""

import hashlib
import os
import shutil
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "assets"


class BrokenSource(Exception):
    """A source that cannot be built. The message starts with the name of its file."""

    def __init__(self, source, reason):
        super().__init__(f"{os.path.relpath(source, ROOT)}: {str(reason).strip()}")


@dataclass
class Job:
    """Makes one file of the game's assets folder.

    `recipe` holds everything the result depends on, the code that makes it included:
    a result is made again only when its recipe has changed.
    """

    path: str
    source: Path
    recipe: bytes
    make: Callable[[Path], None]

    def cached(self, cache):
        """The finished file in `cache`, made now if it isn't there yet."""
        suffix = Path(self.path).suffix
        result = cache / (hashlib.sha256(self.recipe).hexdigest()[:32] + suffix)
        if not result.exists():
            with tempfile.TemporaryDirectory(dir=cache) as scratch:
                draft = Path(scratch, "draft" + suffix)
                try:
                    self.make(draft)
                except subprocess.CalledProcessError as error:
                    reason = (error.stderr or b"").decode(errors="replace") or error
                    raise BrokenSource(self.source, f"{self.path}: {reason}") from None
                draft.replace(result)
        return result


def copy_job(source, path):
    """A job for a file that is packaged as it is."""
    return Job(path, source, source.read_bytes(), lambda target: shutil.copyfile(source, target))


def run(*command, stdin=None):
    """Runs a tool and returns what it printed; a failure ends the job."""
    words = [str(word) for word in command]
    return subprocess.run(words, input=stdin, capture_output=True, check=True).stdout
