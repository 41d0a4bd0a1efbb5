"""Sound in memory: arrays of one row per instant and one column per channel, worked on by sox."""

import numpy
from numpy.lib.stride_tricks import sliding_window_view

from jobs import run

RATE = 44100
SILENCE_DB = -36  # below a sound's loudest moment
PEAK_DB = -2
JOIN_DB = -55  # the game trims a loop's ends while they are below -60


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


def rejoin(loop):
    """The same loop, begun a moment earlier at the place where cutting it does least harm.

    That is where the wave is low, since encoders smear a sudden edge, yet not so low that the
    game would take it for an encoder's padding and trim it.
    """
    reach = 16
    ending = abs(loop[-frames(0.25) :]).max(axis=1)
    around = sliding_window_view(ending, 2 * reach)
    kept = around[:, reach - 1 : reach + 1].min(axis=1) > amplitude(JOIN_DB)
    cut = numpy.where(kept, around.max(axis=1), numpy.inf).argmin() + reach
    return numpy.roll(loop, len(ending) - cut, axis=0)


def blocks(sound, length):
    """One row for every `length` frames."""
    return pad(sound, after=-len(sound) % length).reshape(-1, length * sound.shape[1])


def trim(sound):
    """Without the silence, or the faint hiss, at its ends."""
    block = frames(0.01)
    levels = blocks(sound, block).std(axis=1)
    heard = numpy.flatnonzero(levels >= levels.max() * amplitude(SILENCE_DB))
    return sound[max(0, heard[0] - 1) * block : (heard[-1] + 3) * block]


def loudness(sound):
    """In LUFS for each channel, but gated in blocks short enough for a single syllable."""
    headroom = 12
    weighted = process(sound, "gain", -headroom, "highpass", 38, "0.5q", "treble", 4, 1500, "0.707q")
    power = blocks(weighted, frames(0.02)).var(axis=1)
    return 10 * numpy.log10(power[power >= power.mean() / 10].mean()) - 0.691 + headroom


def limit(sound):
    """Turned down smoothly around any peak above PEAK_DB."""
    block, ceiling = frames(0.005), amplitude(PEAK_DB)
    allowed = ceiling / numpy.maximum(abs(blocks(sound, block)).max(axis=1), ceiling)
    at_edges = sliding_window_view(numpy.pad(allowed, 2, "edge"), 4).min(axis=1)
    gain = numpy.interp(numpy.arange(len(sound)) / block, numpy.arange(len(at_edges)), at_edges)
    return (sound * gain[:, None]).astype(numpy.float32)


def level(sound, lufs):
    """Brought to that loudness. The second pass makes up for what the limiter took."""
    for _ in range(2):
        sound = limit(sound * amplitude(lufs - loudness(sound)))
    return sound
