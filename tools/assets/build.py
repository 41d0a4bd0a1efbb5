#!/usr/bin/python3
"""Builds the game's assets folder from the sources under assets/."""

import argparse
import filecmp
import json
import os
import shutil
import sys
import threading
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

import pictures
import sounds
from jobs import ROOT, SOURCES, BrokenSource, copy_job

CACHE = Path(os.environ.get("WAVORA_ASSET_CACHE", ROOT / "build" / "asset-cache"))
FONTS = Path("/usr/share/fonts/truetype/andika")
SIZES = "pictures.json"


def packaged_files():
    """The fonts, and everything under assets/data, which is packaged as it is."""
    data = SOURCES / "data"
    jobs = [copy_job(file, str(file.relative_to(data))) for file in data.rglob("*") if file.is_file()]
    for name in ("Andika-Regular.ttf", "Andika-Bold.ttf"):
        if not (FONTS / name).exists():
            sys.exit(f"{FONTS / name} is missing: install fonts-sil-andika")
        jobs.append(copy_job(FONTS / name, f"fonts/{name}"))
    return jobs


class Progress:
    """Tells how many of the files are done: at a terminal as one line that it redraws, and where
    WAVORA_PROGRESS=lines asks for it, as a line each hundredth for a reader that shows them so.
    Otherwise it keeps quiet."""

    WHAT = "Building the pictures and sounds"

    def __init__(self, total, stream=sys.stdout):
        self.total, self.done, self.shown, self.stream = total, 0, -1, stream
        self.lines = os.environ.get("WAVORA_PROGRESS") == "lines"
        self.redraws = not self.lines and stream.isatty()
        self.lock = threading.Lock()

    def advance(self):
        with self.lock:
            self.done += 1
            hundredths = self.done * 100 // max(self.total, 1)
            if hundredths == self.shown or not (self.lines or self.redraws):
                return
            self.shown = hundredths
            said = f"{self.WHAT}: {self.done} of {self.total}"
            ending = "\n" if self.lines or self.done == self.total else ""
            self.stream.write(("\r\033[K" if self.redraws else "") + said + ending)
            self.stream.flush()


def build(jobs, folder):
    """Brings the jobs' files in `folder` up to date."""
    sources = {}
    for job in jobs:
        if job.path in sources:
            raise BrokenSource(job.source, f"{job.path} is also made by {sources[job.path].name}")
        sources[job.path] = job.source

    def install(job):
        result, target = job.cached(CACHE), folder / job.path
        if not (target.exists() and filecmp.cmp(result, target)):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(result, target)
        progress.advance()

    progress = Progress(len(jobs))
    CACHE.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(install, jobs))


def matching(things, patterns):
    return [thing for thing in things if any(fnmatch(thing.path, pattern) for pattern in patterns)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the assets go")
    parser.add_argument("--only", nargs="+", metavar="GLOB", help="build just these, e.g. 'audio/*'")
    options = parser.parse_args()

    drawn = pictures.all_pictures()
    jobs = sounds.all_jobs() + [picture.job() for picture in drawn] + packaged_files()
    build(matching(jobs, options.only or ["*"]), options.folder)

    # Boards are laid out from these sizes, which don't depend on a file's pixel density.
    sizes = {picture.path: [picture.width, picture.height] for picture in drawn}
    (options.folder / SIZES).write_text(json.dumps(sizes, sort_keys=True))

    remove_stale(options.folder, {job.path for job in jobs} | {SIZES})


def remove_stale(folder, made):
    """Removes what no source makes any more, so that a source taken away takes its file along."""
    for file in sorted(folder.rglob("*"), reverse=True):
        if file.is_dir():
            if not any(file.iterdir()):
                file.rmdir()
        elif str(file.relative_to(folder)) not in made:
            file.unlink()


if __name__ == "__main__":
    try:
        main()
    except BrokenSource as error:
        sys.exit(str(error))
