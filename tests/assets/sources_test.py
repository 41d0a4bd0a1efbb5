"""The asset build names the source that stops it, and a recording takes the synthetic voice's place."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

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


if __name__ == "__main__":
    unittest.main()
