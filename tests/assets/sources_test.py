"""The asset build names the source that stops it, a recording takes the synthetic voice's place, and a
source that comes or goes makes the assets again."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "assets"))

import build  # noqa: E402
import pictures  # noqa: E402
import sounds  # noqa: E402
from jobs import BrokenSource  # noqa: E402

VOICE = "number/3\tthree\nnumber/4\tfour\n"
PICTURE = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">{}</svg>'


class Sources(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name, text):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def assertNamesItsFile(self, source, build, *details):
        with self.assertRaises(BrokenSource) as raised:
            build()
        message = str(raised.exception)
        self.assertEqual(Path(message.split(": ", 1)[0]).name, source.name)
        for detail in details:
            self.assertIn(detail, message)

    def test_a_broken_voice_line_names_its_table_and_line(self):
        table = self.write("voice.tsv", "number/3\tthree\tslow\n")
        for fields, detail in (
            (["number/3", "three", "slow"], "line 7"),
            (["number/3", "three", "9"], "pace"),
            (["number/3", "three", "", "four: f ao1 r"], "phonemes"),
            (["number/3", "three", "", "three: qq1"], "phonemes"),
        ):
            with self.subTest(fields=fields):
                self.assertNamesItsFile(table, lambda: sounds.spoken_clip(table, 7, fields), detail)

    def test_a_broken_picture_names_its_file(self):
        source = self.write("star.svg", "")
        for text, detail in (
            ("<svg", "line 1"),
            (PICTURE.format('<use href="#nowhere"/>'), "#nowhere"),
            (PICTURE.format("").replace('viewBox="0 0 10 10"', ""), "viewBox"),
        ):
            with self.subTest(text=text):
                self.assertNamesItsFile(source, lambda: pictures.assemble("images/star.png", source, text, {}), detail)

    def test_a_recording_replaces_the_synthetic_voice(self):
        self.write("voice.tsv", VOICE)
        recording = self.write("recordings/number/3.wav", "")
        original, sounds.FOLDER = sounds.FOLDER, self.folder
        self.addCleanup(setattr, sounds, "FOLDER", original)

        clips = {clip.name: clip for clip in sounds.voice_clips()}
        self.assertEqual(clips.keys(), {"number/3", "number/4"})
        self.assertEqual(clips["number/3"].source, recording)
        self.assertEqual(clips["number/4"].source, self.folder / "voice.tsv")

        self.write("recordings/number/5.wav", "")
        self.assertNamesItsFile(self.folder / "recordings/number/5.wav", sounds.voice_clips, "not in voice.tsv")


    def test_a_file_that_no_source_makes_any_more_goes(self):
        for name in ("images/kept.png", "images/gone.png", "trace/gone.json", "old/deep/gone.mp3", "pictures.json"):
            self.write(name, "")
        build.remove_stale(self.folder, {"images/kept.png", "pictures.json"})
        left = sorted(str(path.relative_to(self.folder)) for path in self.folder.rglob("*"))
        self.assertEqual(left, ["images", "images/kept.png", "pictures.json"])


class Rule(unittest.TestCase):
    """The build rule itself, on a small project whose asset build only notes that it ran."""

    def test_a_source_added_or_removed_builds_the_assets_again(self):
        project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (project / "CMakeLists.txt").write_text(
            f"cmake_minimum_required(VERSION 3.25)\nproject(rule NONE)\ninclude([==[{ROOT}/cmake/assets.cmake]==])\n"
        )
        runs = project / "runs"
        script = project / "tools/assets/build.py"
        script.parent.mkdir(parents=True)
        script.write_text(
            "import sys, pathlib\n"
            "out = pathlib.Path(sys.argv[1]); out.mkdir(exist_ok=True); (out / 'pictures.json').write_text('{}')\n"
            f"with open({str(runs)!r}, 'a') as runs: runs.write('ran\\n')\n"
        )
        recording = project / "assets/sounds/recordings/number/3.wav"
        recording.parent.mkdir(parents=True)
        (project / "assets/sounds/voice.tsv").write_text(VOICE)

        binary = project / "build"
        subprocess.run(
            ["cmake", "-G", "Ninja", "-S", project, "-B", binary, f"-DWAVORA_PYTHON={sys.executable}"],
            check=True,
            capture_output=True,
        )

        def runs_after(change):
            change()
            subprocess.run(["cmake", "--build", binary], check=True, capture_output=True)
            return runs.read_text().count("ran")

        self.assertEqual(runs_after(lambda: None), 1)
        self.assertEqual(runs_after(lambda: None), 1)
        self.assertEqual(runs_after(lambda: recording.write_text("")), 2)
        self.assertEqual(runs_after(recording.unlink), 3)
        self.assertEqual(runs_after(lambda: None), 3)


if __name__ == "__main__":
    unittest.main()
