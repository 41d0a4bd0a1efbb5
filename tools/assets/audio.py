"""Sound in memory: arrays of one row per instant and one column per channel, worked on by sox."""

import numpy

from jobs import run

RATE = 44100
SILENCE_DB = -52  # below a sound's peak
PEAK_DB = -2


def amplitude(decibels):
    return 10 ** (decibels / 20)


def frames(seconds):
    return round(seconds * RATE)


def raw_format(channels):
    return "-t", "f32", "-r", RATE, "-c", channels, "-"


def read(source, *effects, channels=1, stdin=None):
    """What sox makes of `source`, which is the list of its arguments that name the input."""
    raw = run("sox", "-R", *source, *raw_format(channels), *effects, stdin=stdin)
    return numpy.frombuffer(raw, numpy.float32).reshape(-1, channels)


def process(sound, *effects):
    channels = sound.shape[1]
    return read(raw_format(channels), *effects, channels=channels, stdin=sound.tobytes())


def write(sound, target, quality):
    run("sox", "-R", *raw_format(sound.shape[1]), "-C", quality, "--comment", "", target, stdin=sound.tobytes())


def pad(sound, before=0, after=0):
    return numpy.pad(sound, ((before, after), (0, 0)))


def mix(layers):
    length = max(map(len, layers))
    return sum(pad(layer, after=length - len(layer)) for layer in layers)


def wrap(sound, length):
    """A seamless loop of `length` frames: what rings on past its end is mixed into its start."""
    return pad(sound, after=-len(sound) % length).reshape(-1, length, sound.shape[1]).sum(axis=0)


def trim(sound):
    """Without the silence at its ends."""
    level = abs(sound).max(axis=1)
    heard = numpy.flatnonzero(level >= level.max() * amplitude(SILENCE_DB))
    return sound[heard[0] : heard[-1] + 1]


def loudness(sound):
    """In LUFS, but gated in blocks short enough for a single syllable."""
    headroom = 12
    weighted = process(sound, "gain", -headroom, "highpass", 38, "0.5q", "treble", 4, 1500, "0.707q")
    block = frames(0.02)
    power = (pad(weighted, after=-len(weighted) % block) ** 2).sum(axis=1).reshape(-1, block).mean(axis=1)
    return 10 * numpy.log10(power[power >= power.mean() / 10].mean()) - 0.691 + headroom


def level(sound, lufs):
    """Brought to that loudness, or as near as its peaks allow."""
    return sound * min(amplitude(lufs - loudness(sound)), amplitude(PEAK_DB) / abs(sound).max())
