#!/usr/bin/env python3
"""Makes the game's five sounds (data/sounds/*.wav) from plain sine tones; standard library only.

Run from anywhere: python3 data/make_sounds.py. The output is deterministic, so the
committed WAVs are exactly what this script writes.
"""
import math
import os
import struct
import wave

RATE = 22050  # mono, 16-bit: small files, plenty for short effects


def tone(freq, ms, volume=0.5, attack_ms=4, decay=6.0, harmonics=(1.0, 0.3, 0.1), glide=0.0):
    """One note: a few harmonics under a fast attack and an exponential decay.
    glide bends the pitch by that fraction over the note (0.2 = a fifth-ish upward)."""
    n = int(RATE * ms / 1000)
    attack = max(1, int(RATE * attack_ms / 1000))
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = freq * (1.0 + glide * t)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, i / attack) * math.exp(-decay * t)
        s = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics))
        out.append(volume * env * s / sum(harmonics))
    return out


def silence(ms):
    return [0.0] * int(RATE * ms / 1000)


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def write(path, samples):
    # A short fade at the end keeps the last sample from clicking.
    fade = min(len(samples), int(RATE * 0.005))
    for i in range(fade):
        samples[-1 - i] *= i / fade
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def sounds():
    return {
        # A bright upward blip: the snake eats.
        "Eat.wav": tone(660, 90, glide=0.5, decay=4) + tone(990, 60, volume=0.35, decay=5),
        # Two soft descending notes: the game holds its breath.
        "Pause.wav": tone(784, 110, volume=0.4) + tone(523, 160, volume=0.4),
        # A tiny tick under the pointer.
        "Click.wav": tone(1760, 25, volume=0.3, attack_ms=1, decay=9, harmonics=(1.0, 0.2)),
        # A rising major arpeggio with a held chord: success.
        "Great.wav": tone(523, 90) + tone(659, 90) + tone(784, 90)
        + mix(tone(1047, 420, volume=0.3, decay=3), tone(784, 420, volume=0.2, decay=3),
              tone(659, 420, volume=0.2, decay=3)),
        # A low falling buzz: a life is lost.
        "Ouch.wav": tone(330, 380, volume=0.55, glide=-0.45, decay=3, harmonics=(1.0, 0.5, 0.35, 0.2))
        + silence(20),
    }


def main():
    out_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, samples in sounds().items():
        write(os.path.join(out_dir, name), samples)
        print(f"{name}: {len(samples) / RATE * 1000:.0f} ms")


if __name__ == "__main__":
    main()
