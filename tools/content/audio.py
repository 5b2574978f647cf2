"""Renders a sound recipe (content/sounds/README.md) to Ogg Vorbis.

Notes are played on sampled instruments, glides and puffs are synthesized, and every sound leaves at one loudness. What
comes out of the encoder is measured: it must not come near clipping, and a loop must join without a click.
"""

import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOUDNESS = 0.17  # the RMS of the loudest tenth of a second
PEAK = 0.8  # leaves room for the encoder's overshoot
SQUEEZE = 3  # decibels that the limiter may take off a peak; a sound squashed harder is heard to distort
CEILING = -1  # dBFS that no decoded sample may reach
SEAM = 2  # how much larger than the steps beside it the jump where a loop joins may be before it is heard as a click
SEAM_FLOOR = 0.003  # a jump this small is lost in the encoder's own noise
RING_OUT = 3  # seconds that the last note may sound on
TICKS_PER_SECOND = 960
DRUM_CHANNEL = 9

# General MIDI programs.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "guitar": 24,
    "bass": 32, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 49, "trumpet": 56, "brass": 61, "flute": 73,
    "ocarina": 79, "kalimba": 108, "tinkle": 112, "woodblock": 115, "drums": 0,
}  # fmt: skip
DRUMS = {"kick": 36, "stick": 37, "crash": 49, "shaker": 82, "triangle": 81, "claves": 75}
NOTE = re.compile(r"([A-G])([#b]?)(\d)")


def pitch(name):
    """The MIDI key of "C5", "F#4" or a drum."""
    if name in DRUMS:
        return DRUMS[name]
    match = NOTE.fullmatch(name)
    if not match:
        raise ValueError(f'"{name}" is no note')
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


def _hertz(word):
    return float(word) if word[0].isdigit() else 440 * 2 ** ((pitch(word) - 69) / 12)


def _notes(instrument, start, step, velocity, *words):
    """The (instrument, key, velocity, start, end) of a `play` line."""
    if instrument not in INSTRUMENTS:
        raise ValueError(f'"{instrument}" is no instrument')
    words = [word for word in words if word != "|"]
    for index, word in enumerate(words):
        if word in ".-":
            continue
        held = next((i for i, later in enumerate(words[index + 1 :]) if later != "-"), len(words) - index - 1)
        begin = float(start) + index * float(step)
        accent = 1 if index % 4 == 0 else 0.88  # a player leans on the beat
        for name in word.split("+"):
            yield instrument, pitch(name), round(int(velocity) * accent), begin, begin + (held + 0.95) * float(step)


def _midi(notes):
    melodic = [name for name in dict.fromkeys(note[0] for note in notes) if name != "drums"]
    channels = {name: index + (index >= DRUM_CHANNEL) for index, name in enumerate(melodic)} | {"drums": DRUM_CHANNEL}
    events = [(0, 0, bytes([0xC0 | channel, INSTRUMENTS[name]])) for name, channel in channels.items()]
    events += [(0, 0, bytes([0xB0 | channel, 91, 50])) for channel in channels.values()]  # a little room
    for name, key, velocity, start, end in notes:
        events.append((start, 2, bytes([0x90 | channels[name], key, velocity])))
        events.append((end, 1, bytes([0x80 | channels[name], key, 0])))
    events.append((max(event[0] for event in events) + RING_OUT, 0, b"\xff\x2f\x00"))

    track, now = bytearray(), 0
    for seconds, _, message in sorted(events):
        wait = round(seconds * TICKS_PER_SECOND) - now
        now += wait
        track += bytes([0x80 | wait >> 14 & 0x7F, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_SECOND // 2)
    return header + b"MTrk" + struct.pack(">I", len(track)) + track


def _perform(notes):
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(_midi(notes))
        options = f"-niq -g 1 -C 0 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", take, SOUND_FONT, score], check=True, capture_output=True)
        return np.fromfile(take, np.float32).reshape(-1, 2)


def _sweep(length, low, high, attack):
    """The frequency and the envelope of each sample of a synthesized layer."""
    t = np.linspace(0, 1, round(float(length) * RATE))
    rise = max(float(attack), 0.002 / float(length))
    envelope = np.where(t < rise, np.sin(t / rise * np.pi / 2) ** 2, (np.clip(1 - t, 0, 1) / (1 - rise)) ** 2.5)
    return _hertz(low) * (_hertz(high) / _hertz(low)) ** t, envelope


def _glide(length, low, high, attack="0", wobble="0"):
    hertz, envelope = _sweep(length, low, high, attack)
    hertz *= 1 + 0.06 * np.sin(2 * np.pi * float(wobble) * np.arange(len(hertz)) / RATE)
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return envelope * (np.sin(phase) + 0.3 * envelope * np.sin(2 * phase) + 0.1 * envelope * np.sin(3 * phase))


def _puff(length, low, high, attack="0"):
    """Noise through a band-pass filter whose centre moves."""
    hertz, envelope = _sweep(length, low, high, attack)
    noise = np.random.default_rng(len(hertz)).uniform(-1, 1, len(hertz))
    below = band = 0.0
    for index, tuning in enumerate(2 * np.sin(np.pi * np.minimum(hertz, 7000) / RATE)):
        below += tuning * band
        band += tuning * (noise[index] - below - 0.7 * band)
        noise[index] = band
    return envelope * noise / np.abs(noise).max()


def _mix(layers):
    """Adds up (start in seconds, stereo samples)."""
    mixed = np.zeros((max(round(start * RATE) + len(samples) for start, samples in layers), 2))
    for start, samples in layers:
        mixed[round(start * RATE) :][: len(samples)] += samples
    return mixed


def loudness(samples):
    energy = np.cumsum(np.pad((samples**2).mean(axis=1), RATE // 10))
    return float(np.sqrt((energy[RATE // 10 :] - energy[: -RATE // 10]).max() / (RATE // 10)))


def _decibels(ratio):
    return 20 * np.log10(ratio)


def _finish(samples, loop):
    if loop:  # What rings on past the end sounds under the beginning, as often as it wraps, so the seam is not heard.
        length = round(loop * RATE)
        periods = -(-len(samples) // length)
        samples = np.pad(samples, ((0, periods * length - len(samples)), (0, 0)))
        samples = samples.reshape(periods, length, 2).sum(axis=0)
    else:
        level = np.abs(samples).max(axis=1)
        samples = samples[: np.flatnonzero(level > level.max() / 150)[-1] + RATE // 100]
        fade = len(samples) // 5
        samples[-fade:] *= np.linspace(1, 0, fade)[:, None]
    samples = samples * (LOUDNESS / loudness(samples))
    limited = PEAK * np.tanh(samples / PEAK)
    squeeze = _decibels(np.abs(samples).max() / np.abs(limited).max())
    if squeeze > SQUEEZE:
        raise ValueError(f"too peaky for its loudness: the limiter would take {squeeze:.1f} dB off its peak "
                         f"({SQUEEZE} at most); soften its attack or give it a longer body")
    return limited


def seam(samples):
    """The jump where a loop's end meets its beginning, and the largest step within 5 ms either side of it."""
    side = RATE // 200
    steps = np.abs(np.diff(np.concatenate([samples[-side:], samples[:side]]), axis=0)).max(axis=1)
    return float(steps[side - 1]), float(np.delete(steps, side - 1).max())


def faults(decoded, loop):
    """What is wrong with a sound as the game will hear it: a peak near clipping, or a loop that clicks."""
    found = []
    peak = _decibels(max(np.abs(decoded).max(), 1e-9))
    if peak > CEILING:
        found.append(f"peaks at {peak:.1f} dBFS once encoded ({CEILING} at most)")
    if loop:
        jump, nearby = seam(decoded)
        if jump > max(SEAM * nearby, SEAM_FLOOR):
            found.append(f"clicks where the loop joins: a jump of {jump:.3f} against steps of {nearby:.3f} beside it")
    return found


def render(recipe):
    """The Ogg file for the lines of one recipe. Raises ValueError or TypeError for a line that makes no sense, and
    ValueError for a sound that fails its measurement."""
    notes, layers, loop = [], [], None
    for kind, *words in map(str.split, recipe.splitlines()):
        if kind == "play":
            notes += _notes(*words)
        elif kind in ("glide", "puff"):
            start, gain, *shape = words
            samples = float(gain) * (_glide if kind == "glide" else _puff)(*shape)
            layers.append((float(start), np.stack([samples, samples], axis=1)))
        elif kind == "loop":
            loop = float(*words)
        else:
            raise ValueError(f'"{kind}" is no kind of line')
    if notes:
        played = _perform(notes)
        layers.append((0, played / np.abs(played).max()))
    raw = _finish(_mix(layers), loop).astype(np.float32).tobytes()
    encode = f"sox -R -t f32 -r {RATE} -c 2 - -t ogg -C 3 -".split()
    ogg = subprocess.run(encode, input=raw, check=True, capture_output=True).stdout
    if found := faults(decode(ogg), loop):
        raise ValueError("; ".join(found))
    return ogg


def decode(ogg):
    """The stereo samples of an Ogg file, as the game's mixer gets them."""
    command = f"sox -t ogg - -t f32 -r {RATE} -c 2 -".split()
    raw = subprocess.run(command, input=ogg, check=True, capture_output=True).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, 2)
