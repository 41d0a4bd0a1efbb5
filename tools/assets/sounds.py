"""Turns the sources under assets/sounds into the clips the game asks for."""

import functools
import math
import re
import tempfile
from dataclasses import dataclass
from fnmatch import fnmatch
from pathlib import Path
from typing import Callable

import numpy

import audio
from jobs import SOURCES, BrokenSource, Job, run

FOLDER = SOURCES / "sounds"
SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
THIS_CODE = Path(__file__).read_bytes() + Path(audio.__file__).read_bytes()

# Where each clip goes, and sox's quality for it. A variable bit rate gives an mp3 the header
# from which a decoder learns its exact length, without the encoder's padding.
FORMATS = {"audio/common/{}.mp3": -2.2, "audio/winphone/{}.ogg": 5}

VOICE_LUFS = -20
CLICK_LUFS = -24
MUSIC_LUFS = -35
BUBBLES_LUFS = -39

LONGEST_LAYER = 60  # seconds; sox would go on for ever if a layer were given no length
SYNTHESISER = {
    "dynamic-sample-loading": 1,
    "chorus.active": 0,
    "reverb.room-size": 0.7,
    "reverb.damp": 0.4,
    "reverb.level": 0.6,
}

USUAL_PACE = 1.15
LEAD_IN, LEAD_OUT = 0.01, 0.03  # seconds of silence around speech
# flite skips a phoneme it doesn't know, and carries on.
PHONEME = re.compile(r"(a[aehowxy]|e[hry]|i[hy]|o[wy]|u[hw])[01]|[cdhjstz]h|ng|[bdfgklmnprstvwyz]")

# The activities are timed by their clips: the shortest and longest that these may be, in seconds.
LENGTHS = {
    "number/*": (0.32, 0.79),
    "alphabet/*": (0.32, 0.79),
    "vocabulary/*": (0.32, 0.79),
    "color/*": (0.67, 0.765),
    "other/for": (0.28, 0.36),
    "false/*": (0.32, 1.95),
    "you_have_receive_a_new_gift": (0.32, 1.95),
    "*": (0.32, math.inf),
}


@dataclass(eq=False)
class Clip:
    """One sound. `recipe` is the part of its source that `render` depends on."""

    name: str
    source: Path
    recipe: bytes
    render: Callable[[], numpy.ndarray]
    lufs: float
    looped: bool = False

    @functools.cache
    def master(self):
        """The finished sound, from which each format is encoded."""
        sound = self.render()
        if not sound.any():
            raise BrokenSource(self.source, f"{self.name} is silent")
        sound = audio.level(sound, self.lufs)
        return audio.rejoin(sound) if self.looped else sound

    def job(self, path, quality):
        recipe = THIS_CODE + self.name.encode() + self.recipe
        return Job(path, self.source, recipe, lambda target: audio.write(self.master(), target, quality))


def rows(source):
    """(line number, fields) of a table with tabs between its columns and # before its comments."""
    for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            yield number, [field.strip() for field in line.split("\t")]


def fit(speech, name):
    """Trimmed, then hurried or followed by silence if the clip's length calls for it."""
    if not speech.any():
        return speech
    shortest, longest = next(limits for pattern, limits in LENGTHS.items() if fnmatch(name, pattern))
    speech = audio.trim(speech)
    excess = len(speech) / audio.RATE / (longest - LEAD_IN - LEAD_OUT)
    if excess > 1:
        speech = audio.process(speech, "tempo", "-s", excess)
    speech = audio.process(speech, "fade", "h", 0.002, f"{len(speech)}s", 0.008)
    speech = audio.pad(speech, audio.frames(LEAD_IN), audio.frames(LEAD_OUT))
    return audio.pad(speech, after=max(0, audio.frames(shortest) - len(speech)))


def speak(text, pace, phonemes):
    with tempfile.TemporaryDirectory() as scratch:
        lexicon, wave = Path(scratch, "lexicon"), Path(scratch, "speech.wav")
        lexicon.write_text(phonemes.replace(":", " : ") + "\n")
        run("flite", "-voice", "rms", "-add_lex", lexicon, "--setf", f"duration_stretch={pace}", "-t", text, "-o", wave)
        # The voice is muffled as it comes: more treble brings out its consonants.
        return audio.read([wave], "gain", -18, "highpass", 80, "treble", 14, 2500)


def spoken_clip(source, number, fields):
    try:
        name, text, pace, phonemes = fields + [""] * (4 - len(fields))
        pace = float(pace or USUAL_PACE)
    except ValueError:
        raise BrokenSource(source, f"line {number}: expected clip, text, pace and phonemes") from None
    if not re.search(r"\w", text) or not 0.3 <= pace <= 3:
        raise BrokenSource(source, f"line {number}: needs a text, and a pace between 0.3 and 3")
    if phonemes:
        word, _, sounds = phonemes.partition(":")
        sounds = sounds.split()
        if word not in re.findall(r"[\w']+", text.lower()) or not sounds or not all(map(PHONEME.fullmatch, sounds)):
            raise BrokenSource(source, f"line {number}: expected a word of the text, a colon and its phonemes")
    return Clip(name, source, repr(fields).encode(), lambda: fit(speak(text, pace, phonemes), name), VOICE_LUFS)


def recorded_clip(name, source):
    return Clip(name, source, source.read_bytes(), lambda: fit(audio.read([source], "gain", -6), name), VOICE_LUFS)


def voice_clips():
    """Every line of the voice, from its recording if there is one."""
    table, recordings = FOLDER / "voice.tsv", FOLDER / "recordings"
    clips = [spoken_clip(table, number, fields) for number, fields in rows(table)]
    unrecorded = {clip.name: clip for clip in clips}
    for source in sorted(recordings.rglob("*")):
        if source.suffix.lower() in (".wav", ".flac", ".mp3", ".ogg"):
            name = str(source.relative_to(recordings).with_suffix(""))
            if name not in unrecorded:
                raise BrokenSource(source, f"{name} is not in {table.name}, or has another recording")
            clips[clips.index(unrecorded.pop(name))] = recorded_clip(name, source)
    return clips


def synthesise(source):
    """Mixes the layers of a .sox file."""
    layers, loop = [], None
    for number, fields in rows(source):
        try:
            start, effects = fields
            if start == "loop":
                loop = audio.frames(float(effects))
            else:
                layer = audio.read(["-r", audio.RATE, "-n"], *effects.split(), "gain", -12, "trim", 0, LONGEST_LAYER)
                if len(layer) == audio.frames(LONGEST_LAYER):
                    raise BrokenSource(source, f"line {number}: a layer must end within {LONGEST_LAYER} seconds")
                layers.append(audio.pad(layer, before=audio.frames(float(start))))
        except ValueError:
            raise BrokenSource(source, f"line {number}: expected a time, a tab and sox effects") from None
    if not layers:
        raise BrokenSource(source, "has no layers")
    return audio.wrap(audio.mix(layers), loop) if loop else audio.mix(layers)


def midi_seconds(midi):
    """The length, to the nearest beat, of a tune that keeps one tempo."""
    events = run("mftext", midi).decode(errors="replace")
    ticks_per_beat = int(re.search(r"division=(\d+)", events)[1])
    microseconds_per_beat = int(re.search(r"quarter-note=(\d+)", events)[1])
    last_tick = max(map(int, re.findall(r"Time=(\d+)", events)))
    return round(last_tick / ticks_per_beat) * microseconds_per_beat / 1e6


def perform(score):
    """Plays an ABC score as a loop."""
    if not SOUND_FONT.exists():
        raise BrokenSource(score, f"{SOUND_FONT} is missing: install fluidr3mono-gm-soundfont")
    with tempfile.TemporaryDirectory() as scratch:
        midi, wave = Path(scratch, "tune.mid"), Path(scratch, "tune.wav")
        report = run("abc2midi", score, "-o", midi).decode(errors="replace")
        complaints = re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE)
        if complaints or not midi.exists():
            raise BrokenSource(score, "\n".join(complaints) or "holds no tune")
        settings = [f"-osynth.{name}={value}" for name, value in SYNTHESISER.items()]
        run("fluidsynth", "-niq", *settings, "-r", audio.RATE, "-O", "float", "-F", wave, SOUND_FONT, midi)
        tune = audio.read([wave], "highpass", 55, "treble", -3, 5000, channels=2)
        return audio.wrap(tune, audio.frames(midi_seconds(midi)))


def whole_file_clip(file, render, lufs, looped=False):
    source = FOLDER / file
    return Clip(source.stem, source, source.read_bytes(), lambda: render(source), lufs, looped)


def all_jobs():
    clips = [
        whole_file_clip("menu.abc", perform, MUSIC_LUFS, looped=True),
        whole_file_clip("bubbles_blown.sox", synthesise, BUBBLES_LUFS, looped=True),
        whole_file_clip("click1.sox", synthesise, CLICK_LUFS),
        *voice_clips(),
    ]
    return [clip.job(path.format(clip.name), quality) for path, quality in FORMATS.items() for clip in clips]
