#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/sounds/<name>.ogg.

One family: soft sine and triangle tones on a C major pentatonic scale, short envelopes, a
little noise for sand, rain and whooshes. Everything is computed (no samples), seeded, and
encoded with oggenc (Debian's vorbis-tools) at a fixed serial number, so a remake of
unchanged code gives the same files.

    tools/sounds/make_sounds.py            # all clips into assets/sounds/
    tools/sounds/make_sounds.py --wav DIR  # also keep the WAV files in DIR
    tools/sounds/make_sounds.py --list     # the clip names, one a line
"""

import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
QUALITY = "2"
SERIAL = "20240"
MERGE_LEVELS = 10  # the board plays "Mergelv" + min(level - 1, 10)
TAU = 2 * math.pi

# C major pentatonic, as semitones above C5; steps beyond the list climb octaves.
PENTATONIC = [0, 2, 4, 7, 9]


def note(step, base=523.25):
    octave, degree = divmod(step, len(PENTATONIC))
    return base * 2 ** (octave + PENTATONIC[degree] / 12)


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(*tracks):
    out = [0.0] * max(len(t) for t in tracks)
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def at(seconds, track):
    return silence(seconds) + track


def triangle(phase):
    x = (phase / TAU) % 1.0
    return 4 * abs(x - 0.5) - 1


def tone(freq, seconds, volume=0.5, attack=0.005, release=None, shape="sine", glide=0.0, vibrato=0.0, bright=0.0):
    """A tone with a quick attack and an exponential fall; glide bends the pitch by that
    fraction over the tone, bright adds a soft octave above."""
    n = int(RATE * seconds)
    release = seconds / 4 if release is None else release
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + glide * t / seconds) * (1 + vibrato * math.sin(TAU * 6 * t))
        phase += TAU * f / RATE
        wave_ = triangle(phase) if shape == "triangle" else math.sin(phase)
        if bright:
            wave_ += bright * math.sin(2 * phase)
        env = min(1.0, t / attack) * math.exp(-t / release)
        out.append(volume * env * wave_)
    return fade_tail(out)


def fade_tail(track, seconds=0.01):
    n = min(len(track), int(RATE * seconds))
    for i in range(n):
        track[len(track) - 1 - i] *= i / n
    return track


def noise(seconds, volume, rng, cutoff_from, cutoff_to, attack=0.01, release=None, loop=False):
    """Low-passed noise whose cutoff sweeps from one frequency to another. A loop runs the
    filter over the buffer twice so that its end meets its start."""
    n = int(RATE * seconds)
    raw = [rng.uniform(-1, 1) for _ in range(n)]
    state, state2, out = 0.0, 0.0, []
    for pass_ in range(2 if loop else 1):
        out = []
        for i, x in enumerate(raw):
            cutoff = cutoff_from + (cutoff_to - cutoff_from) * i / n
            a = 1 - math.exp(-TAU * cutoff / RATE)
            state += a * (x - state)
            state2 += a * (state - state2)
            out.append(state2)
    peak = max(abs(v) for v in out) or 1
    if loop:
        return [volume * v / peak for v in out]
    release = seconds / 3 if release is None else release
    return fade_tail([volume * v / peak * min(1.0, i / RATE / attack) * math.exp(-i / RATE / release)
                      for i, v in enumerate(out)])


def arpeggio(steps, gap, length, volume, **kw):
    return mix(*[at(i * gap, tone(note(s), length, volume, **kw)) for i, s in enumerate(steps)])


# --- the clips


def merge(level):
    # Two plucks a fifth apart, rising one scale step per level; higher levels sparkle more.
    root = level - 1
    sparkle = 0.1 + 0.04 * level
    return mix(tone(note(root), 0.22, 0.45, shape="triangle", bright=sparkle),
               at(0.07, tone(note(root + 3), 0.3, 0.4, bright=sparkle)))


def clips():
    rng = random.Random(7)
    table = {f"Mergelv{level}": (lambda level=level: merge(level)) for level in range(1, MERGE_LEVELS + 1)}
    table.update({
        # taps
        "ButtonClick": lambda: tone(1320, 0.06, 0.35, attack=0.002, release=0.015, glide=-0.3),
        "ItemClick": lambda: tone(note(2), 0.09, 0.35, attack=0.002, release=0.03, shape="triangle"),
        "Plop": lambda: tone(620, 0.14, 0.5, attack=0.003, release=0.05, glide=-0.55),
        "KeyOpen": lambda: mix(tone(note(4), 0.15, 0.3, bright=0.5), at(0.08, tone(note(7), 0.3, 0.3, bright=0.5))),
        "SandBreak": lambda: mix(noise(0.3, 0.5, rng, 2500, 600, release=0.08), tone(140, 0.2, 0.4, glide=-0.4, release=0.05)),
        "BoardFull": lambda: mix(tone(note(-3), 0.16, 0.4, shape="triangle"), at(0.13, tone(note(-5), 0.25, 0.4, shape="triangle"))),
        "ProducerCD": lambda: tone(note(2), 0.35, 0.35, shape="triangle", glide=-0.35, release=0.12),
        "ProducerCDFinished": lambda: arpeggio([3, 5], 0.08, 0.3, 0.35, bright=0.2),
        "MergeBubbleSpawn": lambda: tone(note(1), 0.3, 0.4, glide=0.8, vibrato=0.03, release=0.1),
        # the fishing hook: a whoosh out over the water, and the catch coming up
        "FishStart": lambda: mix(noise(0.35, 0.35, random.Random(29), 3000, 800, release=0.1), tone(note(4), 0.25, 0.25, glide=-0.5)),
        "FishSuccess": lambda: mix(noise(0.25, 0.3, random.Random(30), 1500, 4000, release=0.08), at(0.1, arpeggio([4, 7, 9], 0.07, 0.3, 0.35, bright=0.3))),
        # rewards
        "MergeCollectCoins": lambda: coins(),
        "CoinHud": lambda: coins(),
        "SpendCoins": lambda: arpeggio([9, 7, 5], 0.05, 0.15, 0.3, bright=0.4),
        "MergeCollectDiamond": lambda: gems(),
        "GemHud": lambda: gems(),
        "MergeCollectEnergy": lambda: energy(),
        "EnergyReplenish": lambda: energy(),
        "ExperienceHud": lambda: arpeggio([2, 4, 7], 0.05, 0.25, 0.3),
        "RewardCollect": lambda: arpeggio([0, 2, 3, 5], 0.07, 0.35, 0.33, bright=0.2),
        "OrderComplete": lambda: mix(arpeggio([0, 3, 5], 0.09, 0.25, 0.33),
                                     at(0.27, chord([5, 7, 10], 0.6, 0.18))),
        # level-up fanfare
        "LevelupPop": lambda: mix(arpeggio([0, 2, 3, 4, 5], 0.08, 0.3, 0.3, shape="triangle", bright=0.2),
                                  at(0.4, chord([5, 7, 8, 10], 1.0, 0.16))),
        # panels and board switch
        "WindowOpen": lambda: mix(noise(0.25, 0.25, rng, 400, 3000, attack=0.08, release=0.12),
                                  tone(note(0), 0.2, 0.15, glide=0.5)),
        "WindowClose": lambda: mix(noise(0.22, 0.25, rng, 3000, 400, attack=0.03, release=0.1),
                                   tone(note(3), 0.18, 0.15, glide=-0.4)),
        "SwitchToBoard": lambda: mix(noise(0.5, 0.3, rng, 300, 4000, attack=0.15, release=0.2),
                                     at(0.2, arpeggio([0, 3, 5], 0.06, 0.3, 0.25))),
        "SwitchToMap": lambda: mix(noise(0.5, 0.3, rng, 4000, 300, attack=0.05, release=0.2),
                                   at(0.2, arpeggio([5, 3, 0], 0.06, 0.3, 0.25))),
        # the shop: its opening and a purchase (no noise, so the other clips keep their draws)
        "ShopPop": lambda: mix(tone(note(0), 0.12, 0.3, shape="triangle", glide=0.3), at(0.1, chord([4, 7], 0.3, 0.2))),
        "ShopBuy": lambda: mix(arpeggio([0, 4, 7], 0.05, 0.2, 0.3, bright=0.4), at(0.15, gems())),
        # dice board
        "sieve": lambda: mix(tone(note(4), 0.06, 0.3, shape="triangle", release=0.02),
                             at(0.07, tone(note(2), 0.06, 0.3, shape="triangle", release=0.02)),
                             at(0.15, tone(note(5), 0.08, 0.3, shape="triangle", release=0.03))),
        "jump": lambda: tone(note(0), 0.16, 0.35, glide=0.6, release=0.06),
        "battery": lambda: mix(tone(note(-5), 0.5, 0.3, glide=1.0, vibrato=0.05, release=0.2),
                               at(0.3, arpeggio([5, 7, 10], 0.06, 0.25, 0.25, bright=0.3))),
        # loops
        "Rain": lambda: rain(rng),
        "Fountain": lambda: fountain(rng),
        "bgm": lambda: music(),
        # the Triple tiles (no noise, so the other clips keep their draws)
        "tripleEvent": lambda: tone(note(5), 0.1, 0.35, attack=0.002, release=0.04, shape="triangle", glide=0.2),
        "tripleRemove": lambda: mix(arpeggio([4, 7, 9], 0.05, 0.18, 0.3, bright=0.3), at(0.12, chord([9, 11], 0.3, 0.16))),
        # the Screw board (no noise either)
        "ScrewClicked": lambda: tone(note(7), 0.08, 0.3, attack=0.002, release=0.03, shape="triangle", glide=-0.15),
        "ModuleClose": lambda: mix(arpeggio([0, 4, 7], 0.05, 0.15, 0.3, bright=0.2), at(0.1, chord([7, 12], 0.25, 0.14))),
        # the CatchGoose clock's last seconds
        "Countdown": lambda: tone(note(9), 0.08, 0.3, attack=0.002, release=0.03, shape="square"),
        # the Loong board: its loop, a leg of a flight to a turret, a blocked arrow's bump
        "LoongBgm": lambda: music(bpm=112, tune=[4, 3, 2, 4, 5, 4, 3, 2, 0, 2, 3, 4, 2, 1, 0, 1]),
        "Boxsound": lambda: tone(note(3), 0.07, 0.25, attack=0.002, release=0.03, shape="triangle", glide=0.4),
        "Hit": lambda: tone(note(-3), 0.09, 0.35, attack=0.002, release=0.04, shape="square", glide=-0.3),
        # the Pinball table (no noise either): the pins, the baffles, the launch and a pocket
        "PinballNail": lambda: tone(note(9), 0.06, 0.3, attack=0.002, release=0.03, shape="triangle"),
        "PinballBaffle": lambda: tone(note(2, 262), 0.12, 0.4, attack=0.002, release=0.05, shape="square", glide=0.4),
        "PinBallLaunch": lambda: tone(note(0, 262), 0.35, 0.4, attack=0.01, release=0.1, glide=1.2),
        "PinBallFinish": lambda: mix(arpeggio([0, 4, 7], 0.06, 0.2, 0.3, bright=0.3), at(0.18, chord([7, 12], 0.4, 0.18))),
        # the Loong battle: a turret's shot and a segment hit (own seeds, so the draws above stay)
        "Launching": lambda: mix(noise(0.12, 0.3, random.Random(47), 4000, 900, release=0.05), tone(note(5), 0.1, 0.25, glide=-0.4)),
        "ShootDragon": lambda: mix(noise(0.2, 0.35, random.Random(48), 1200, 300, release=0.08), tone(note(-3), 0.18, 0.3, glide=-0.5)),
        # the hidden-object scene (no noise either): an object found, the magnifier's circle
        "SeekItem": lambda: mix(arpeggio([2, 5, 7], 0.05, 0.2, 0.3, bright=0.3), at(0.12, chord([7, 9], 0.3, 0.16))),
        "SeekProp": lambda: tone(note(4), 0.3, 0.3, shape="triangle", glide=0.6, vibrato=0.03, release=0.12),
        # the Christmas tree: a decoration settling on its branch (no noise either)
        "tree": lambda: mix(arpeggio([7, 9, 12], 0.06, 0.25, 0.3, bright=0.4), at(0.15, chord([12, 16], 0.4, 0.16))),
        # the Treasure ice board: two chisel blows and the wall's door (no noise either)
        "Ice1": lambda: tone(note(11), 0.09, 0.3, attack=0.002, release=0.04, shape="triangle", glide=-0.2, bright=0.4),
        "Ice2": lambda: tone(note(12), 0.09, 0.3, attack=0.002, release=0.04, shape="triangle", glide=-0.25, bright=0.4),
        "Door": lambda: mix(tone(note(-5), 0.4, 0.3, shape="triangle", glide=0.3, release=0.15), at(0.2, chord([4, 7], 0.3, 0.14))),
        # the Garden board: a spade in the sod (noise of its own seed, so the draws above stay)
        "GardenItem": lambda: mix(noise(0.22, 0.4, random.Random(53), 1800, 350, release=0.08),
                                  tone(note(-5), 0.14, 0.3, glide=-0.45, release=0.06)),
    })
    return table


def chord(steps, seconds, volume):
    return mix(*[tone(note(s), seconds, volume, attack=0.02, release=seconds / 2) for s in steps])


def coins():
    return mix(tone(note(8), 0.12, 0.3, bright=0.3, release=0.04), at(0.07, tone(note(11), 0.3, 0.3, bright=0.3, release=0.1)))


def gems():
    return mix(*[at(i * 0.045, tone(note(9 + i), 0.25, 0.22, bright=0.6, release=0.08)) for i in range(4)])


def energy():
    return mix(tone(note(0), 0.35, 0.3, shape="triangle", glide=1.0, release=0.15),
               at(0.12, tone(note(5), 0.25, 0.2, release=0.08)))


def looped(track, seconds):
    """Folds sounds that run past the loop's end back onto its start."""
    n = int(RATE * seconds)
    out = [0.0] * n
    for i, v in enumerate(track):
        out[i % n] += v
    return out


def drops(rng, seconds, count, volume, low, high):
    events = [at(rng.uniform(0, seconds), tone(rng.uniform(low, high), 0.06, volume * rng.uniform(0.4, 1),
                                               attack=0.002, release=0.02, glide=-0.3)) for _ in range(count)]
    return looped(mix(*events), seconds)


def rain(rng):
    seconds = 4.0
    return mix(noise(seconds, 0.18, rng, 1800, 1800, loop=True), drops(rng, seconds, 24, 0.12, 1500, 3000))


def fountain(rng):
    seconds = 4.0
    return mix(noise(seconds, 0.15, rng, 900, 900, loop=True), drops(rng, seconds, 40, 0.1, 500, 1200))


def music(bpm=96, tune=(0, 2, 3, 2, 4, 3, 2, 0, 1, 2, 3, 5, 4, 3, 2, 1)):
    # Four bars over C, A minor, F and G: soft triangle pads and a plucked pentatonic tune;
    # every note ends inside the loop, and the tails fold back to its start.
    beat = 60 / bpm
    seconds = 16 * beat
    pads = [[-5, -3, 0], [-4, -2, 0], [-6, -3, -1], [-5, -2, 1]]
    tracks = []
    for bar, pad in enumerate(pads):
        for s in pad:
            tracks.append(at(bar * 4 * beat, tone(note(s, base=261.63), 4 * beat, 0.07, attack=0.3,
                                                  release=2.5, shape="triangle")))
    for i, s in enumerate(tune):
        tracks.append(at(i * beat, tone(note(s), beat * 0.9, 0.1, release=0.25)))
        if i % 2:
            tracks.append(at((i + 0.5) * beat, tone(note(s + 2), beat * 0.4, 0.05, release=0.12)))
    return looped(mix(*tracks), seconds)


# --- output


def write_wav(path, track):
    peak = max(1.0, max(abs(v) for v in track))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(32767 * v / peak))) for v in track))


def encode(wav, ogg):
    subprocess.run(["oggenc", "--quiet", "-q", QUALITY, "-s", SERIAL, "-o", ogg, wav], check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "sounds"))
    parser.add_argument("--wav", help="keep the WAV files in this folder")
    parser.add_argument("--list", action="store_true", help="print the clip names and stop")
    args = parser.parse_args()
    table = clips()
    if args.list:
        print("\n".join(sorted(table)))
        return 0
    if not shutil.which("oggenc"):
        sys.exit("oggenc is missing: apt-get install vorbis-tools")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav_dir = args.wav or tmp
        os.makedirs(wav_dir, exist_ok=True)
        for name in sorted(table):
            wav = os.path.join(wav_dir, name + ".wav")
            write_wav(wav, table[name]())
            encode(wav, os.path.join(args.out, name + ".ogg"))
            print(f"{name}.ogg {os.path.getsize(os.path.join(args.out, name + '.ogg'))} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
