#!/usr/bin/env python3
"""Composes the game's music and writes it as General MIDI files to assets/music:

    Marimba.mid  the calm background piece that loops on the planet screen and the system map
    battle1.mid  battle music, driving strings and brass
    battle2.mid  battle music, synthesisers and choir over a syncopated beat

    python3 tools/make_music.py

The pieces are written out note by note from chord progressions, bass lines, arpeggio figures and
melodies kept as data below; the Standard MIDI File bytes are written directly (no packages). A
seeded random generator adds small variations, so every run gives the same files.
"""

import os
import random
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "music")

TICKS = 480  # ticks per quarter note
BAR = 4 * TICKS
DRUMS = 9  # the General MIDI percussion channel (channel 10)

# General MIDI programs used.
MARIMBA, VIBES, WARM_PAD, NEW_AGE_PAD, FRETLESS = 12, 11, 89, 88, 35
STRINGS, SYNTH_STRINGS, BRASS, TIMPANI, SYNTH_BASS, FRENCH_HORN = 48, 50, 61, 47, 38, 60
SAW_LEAD, CHOIR, ORCH_HIT, SYNTH_BASS2, SQUARE_LEAD, SWEEP_PAD = 81, 52, 55, 39, 80, 95

# Percussion keys.
KICK, SNARE, CLOSED_HAT, OPEN_HAT, CRASH, RIDE, LOW_TOM, HIGH_TOM, SHAKER, CLAP = 36, 38, 42, 46, 49, 51, 45, 50, 70, 39

NOTE = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7, "G#": 8,
        "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}
QUALITY = {"m": [0, 3, 7, 10], "M": [0, 4, 7, 11], "7": [0, 4, 7, 10], "sus": [0, 5, 7, 10], "m9": [0, 3, 7, 10, 14],
           "M9": [0, 4, 7, 11, 14], "5": [0, 7, 12]}


def chord(name):
    """'Dm' -> root pitch class and intervals; 'Bb:M' style names with an explicit quality also work."""
    if ":" in name:
        root, quality = name.split(":")
    else:
        root = name[:2] if len(name) > 1 and name[1] in "#b" else name[:1]
        quality = name[len(root):] or "M"
    return NOTE[root], QUALITY[quality]


class Track:
    def __init__(self, name, channel, program=None, volume=100, pan=64, reverb=40):
        self.name, self.channel = name, channel
        self.events = []  # (tick, order, bytes)
        if program is not None:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))
        for controller, value in ((7, volume), (10, pan), (91, reverb)):
            self.events.append((0, 0, bytes([0xB0 | channel, controller, value])))

    def note(self, start, length, pitch, velocity):
        pitch = max(0, min(127, pitch))
        velocity = max(1, min(127, velocity))
        self.events.append((start, 2, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((start + max(1, length), 1, bytes([0x80 | self.channel, pitch, 0])))

    def data(self):
        out = bytearray(meta(0x03, self.name.encode("ascii")))
        now = 0
        for tick, _, payload in sorted(self.events, key=lambda e: (e[0], e[1])):
            out += vlq(tick - now) + payload
            now = tick
        out += vlq(0) + b"\xff\x2f\x00"
        return bytes(out)


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def meta(kind, payload):
    return vlq(0) + bytes([0xFF, kind]) + vlq(len(payload)) + payload


def write_midi(filename, bpm, tracks, title):
    conductor = meta(0x03, title.encode("ascii"))
    conductor += meta(0x51, struct.pack(">I", int(60_000_000 / bpm))[1:])
    conductor += meta(0x58, bytes([4, 2, 24, 8]))
    conductor += vlq(0) + b"\xff\x2f\x00"
    chunks = [conductor] + [t.data() for t in tracks]
    with open(os.path.join(OUT, filename), "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS))
        for chunk in chunks:
            f.write(b"MTrk" + struct.pack(">I", len(chunk)) + chunk)
    seconds = max(max((e[0] for e in t.events), default=0) for t in tracks) / TICKS * 60 / bpm
    print(f"{filename}: {len(tracks)} tracks, {seconds:.0f} s")


def voicing(name, base):
    root, intervals = chord(name)
    low = base + (root - base) % 12
    return [low + i for i in intervals]


def scale_of(key_root, minor=True):
    steps = [0, 2, 3, 5, 7, 8, 10] if minor else [0, 2, 4, 5, 7, 9, 11]
    return [key_root + s + 12 * octave for octave in range(-1, 10) for s in steps]


def nearest_in(pitches, target):
    return min(pitches, key=lambda p: (abs(p - target), p))


# --- Marimba: the calm background piece ----------------------------------------------------------------


def marimba():
    rnd = random.Random(12)
    bpm = 92
    marimba_t = Track("Marimba", 0, MARIMBA, 100, 50, 60)
    vibes_t = Track("Vibraphon", 1, VIBES, 72, 84, 70)
    pad_t = Track("Flaeche", 2, WARM_PAD, 62, 64, 80)
    bass_t = Track("Bass", 3, FRETLESS, 88, 60, 40)
    perc_t = Track("Percussion", DRUMS, None, 55, 64, 50)

    part_a = ["Dm9", "BbM9", "FM9", "C:sus"]
    part_b = ["Gm", "Dm", "Eb:M9", "A:sus"]
    part_c = ["BbM9", "C:sus", "Dm9", "Dm9"]
    form = [("intro", part_a), ("a", part_a), ("a2", part_a), ("b", part_b), ("b", part_b), ("a", part_a),
            ("c", part_c), ("a2", part_a), ("b", part_b), ("a", part_a), ("c", part_c), ("outro", part_a)]
    key = scale_of(2, minor=True)  # D minor (dorian colour from the chords)

    # The melody's motif: (offset in eighths, length in eighths, step in the scale from the chord's root).
    motifs = [
        [(0, 2, 4), (2, 1, 3), (3, 1, 2), (4, 3, 0), (7, 1, 2)],
        [(0, 1, 0), (1, 1, 2), (2, 2, 4), (4, 2, 6), (6, 2, 4)],
        [(0, 3, 7), (3, 1, 6), (4, 2, 4), (6, 2, 2)],
    ]
    bar = 0
    for section, progression in form:
        for repeat, name in enumerate(progression):
            start = bar * BAR
            tones = voicing(name, 55)
            # Pad: the whole chord held through the bar (silent in the intro's first two bars).
            if not (section == "intro" and repeat < 2):
                for p in voicing(name, 50)[:4]:
                    pad_t.note(start, BAR - 20, p, 58)
            # Bass: root on one, fifth or octave later in the bar.
            root = tones[0] - 24 if tones[0] - 24 >= 33 else tones[0] - 12
            if section != "intro":
                bass_t.note(start, TICKS * 2 - 30, root, 82)
                bass_t.note(start + TICKS * 2 + TICKS // 2, TICKS - 30, root + 7, 70)
                bass_t.note(start + TICKS * 7 // 2, TICKS // 2 - 20, root + (12 if repeat % 2 else 10), 64)
            # Marimba: a rolling figure of sixteenths over the chord tones.
            figure = [0, 2, 1, 3, 2, 4 % len(tones), 1, 3] if section not in ("b",) else [0, 1, 2, 3, 1, 2, 3, 0]
            ext = tones + [t + 12 for t in tones]
            for k in range(16):
                if section == "outro" and repeat == 3 and k > 8:
                    break
                pitch = ext[figure[k % 8] + (len(tones) if k >= 8 and section in ("a2", "c") else 0)]
                accent = 92 if k % 4 == 0 else 70
                marimba_t.note(start + k * TICKS // 4, TICKS // 4, pitch, accent + rnd.randint(-6, 6))
            # Vibraphone melody in the main sections.
            if section in ("a2", "b", "c"):
                motif = motifs[(bar + (1 if section == "b" else 0)) % len(motifs)]
                chord_root = nearest_in(key, tones[0] + 12)
                base_index = key.index(chord_root)
                for offset, length, step in motif:
                    pitch = key[base_index + step]
                    vibes_t.note(start + offset * TICKS // 2, length * TICKS // 2 - 20, pitch, 78 + rnd.randint(-8, 8))
            # Light percussion: shaker on the off-beats, a soft rim of toms every other bar.
            if section not in ("intro", "outro"):
                for k in range(8):
                    perc_t.note(start + k * TICKS // 2 + TICKS // 4, TICKS // 4, SHAKER, 40 + (10 if k % 2 else 0))
                if repeat % 2 == 1:
                    perc_t.note(start + TICKS * 3 + TICKS // 2, TICKS // 4, HIGH_TOM, 44)
                    perc_t.note(start + TICKS * 3 + TICKS * 3 // 4, TICKS // 4, LOW_TOM, 48)
            bar += 1
    # The last chord rings out.
    end = bar * BAR
    for p in voicing("Dm9", 50)[:4]:
        pad_t.note(end, BAR * 2, p, 55)
    marimba_t.note(end, BAR, 62, 80)
    marimba_t.note(end, BAR, 50, 70)
    write_midi("Marimba.mid", bpm, [marimba_t, vibes_t, pad_t, bass_t, perc_t], "Marimba")


# --- Battle music -------------------------------------------------------------------------------------


def drum_bar(track, start, style, fill=False, crash=False, rnd=None):
    if crash:
        track.note(start, TICKS, CRASH, 100)
    if style == "rock":
        for beat in range(4):
            track.note(start + beat * TICKS, TICKS // 4, KICK if beat in (0, 2) else SNARE, 110 if beat in (0, 2) else 100)
        track.note(start + TICKS * 2 + TICKS // 2, TICKS // 4, KICK, 90)
        for k in range(8):
            track.note(start + k * TICKS // 2, TICKS // 4, CLOSED_HAT, 70 if k % 2 else 85)
    elif style == "march":
        for k in range(16):
            vel = 95 if k % 4 == 0 else (60 + (rnd.randint(0, 15) if rnd else 0))
            track.note(start + k * TICKS // 4, TICKS // 8, SNARE, vel)
        track.note(start, TICKS // 2, KICK, 110)
        track.note(start + TICKS * 2, TICKS // 2, KICK, 105)
    elif style == "syncopated":
        for pos in (0, 3, 6, 10, 12):  # sixteenths: a 3+3+2 feel in each half bar
            track.note(start + pos * TICKS // 4, TICKS // 4, KICK, 110)
        for pos in (4, 12):
            track.note(start + pos * TICKS // 4, TICKS // 4, CLAP, 100)
            track.note(start + pos * TICKS // 4, TICKS // 4, SNARE, 90)
        for k in range(16):
            track.note(start + k * TICKS // 4, TICKS // 8, CLOSED_HAT if k % 4 != 2 else OPEN_HAT, 60 + 20 * (k % 2 == 0))
    if fill:
        for k in range(8):
            track.note(start + TICKS * 2 + k * TICKS // 4, TICKS // 4, HIGH_TOM if k < 4 else LOW_TOM, 90 + k * 3)


def battle1():
    rnd = random.Random(140)
    bpm = 144
    strings = Track("Streicher", 0, STRINGS, 62, 54, 50)
    brass = Track("Blech", 1, BRASS, 66, 74, 50)
    horn = Track("Horn", 2, FRENCH_HORN, 58, 40, 60)
    bass = Track("Bass", 3, SYNTH_BASS, 64, 64, 20)
    timpani = Track("Pauken", 4, TIMPANI, 60, 64, 40)
    drums = Track("Schlagzeug", DRUMS, None, 64, 64, 30)

    key = scale_of(4, minor=True)  # E minor
    part_a = ["Em", "C", "D", "B:7"]
    part_b = ["Am", "Em", "C", "D"]
    part_c = ["Em", "G", "C", "B:7"]
    form = [("intro", part_a), ("a", part_a), ("a", part_a), ("b", part_b), ("a", part_a), ("c", part_c),
            ("b", part_b), ("break", part_a), ("a", part_a), ("c", part_c), ("a", part_a), ("b", part_b),
            ("c", part_c), ("a", part_a), ("end", ["Em"])]
    # Brass theme over four bars: (bar, eighth, length in eighths, scale step above E).
    theme = [(0, 0, 3, 7), (0, 3, 1, 6), (0, 4, 4, 4), (1, 0, 2, 5), (1, 2, 2, 4), (1, 4, 4, 2),
             (2, 0, 3, 3), (2, 3, 1, 4), (2, 4, 2, 5), (2, 6, 2, 6), (3, 0, 6, 4), (3, 6, 2, 3)]
    theme_b = [(0, 0, 2, 9), (0, 2, 2, 7), (0, 4, 4, 8), (1, 0, 4, 7), (1, 4, 4, 4),
               (2, 0, 2, 5), (2, 2, 2, 6), (2, 4, 4, 7), (3, 0, 8, 6)]
    e_index = key.index(64)
    bar = 0
    for section, progression in form:
        for repeat, name in enumerate(progression):
            start = bar * BAR
            tones = voicing(name, 52)
            root = tones[0] - 12 if tones[0] - 12 >= 36 else tones[0]
            last = section == "end"
            # Strings: driving sixteenths on root and fifth, full chord in the break.
            if section == "break":
                for p in voicing(name, 55)[:3] + [voicing(name, 55)[0] + 12]:
                    strings.note(start, BAR - 30, p, 80)
            elif not last:
                pattern = [0, 0, 2, 0, 0, 2, 0, 3, 0, 0, 2, 0, 1, 2, 3, 2]
                ext = tones + [tones[0] + 12]
                for k in range(16):
                    strings.note(start + k * TICKS // 4, TICKS // 4 - 10, ext[pattern[k]] + 12, 88 if k % 4 == 0 else 72)
            # Bass: eighths on the root, jumping an octave on the off-beats.
            if section not in ("intro", "break") and not last:
                for k in range(8):
                    bass.note(start + k * TICKS // 2, TICKS // 2 - 30, root + (12 if k % 4 == 3 else 0), 100 if k % 2 == 0 else 85)
            # Brass: the theme in "a" sections, the answer in "b", stabs in "c".
            if section in ("a", "b"):
                for tb, eighth, length, step in (theme if section == "a" else theme_b):
                    if tb == repeat:
                        pitch = key[e_index + step]
                        brass.note(start + eighth * TICKS // 2, length * TICKS // 2 - 20, pitch, 100 + rnd.randint(-5, 5))
                        if section == "b":
                            horn.note(start + eighth * TICKS // 2, length * TICKS // 2 - 20, key[e_index + step - 2] - 12, 82)
            elif section == "c":
                for pos in (0, 3, 6):
                    for p in voicing(name, 60)[:3]:
                        brass.note(start + pos * TICKS // 2, TICKS // 2, p, 88)
                horn.note(start, BAR - 40, tones[0] + 12, 80)
            elif section == "intro":
                horn.note(start, BAR - 40, tones[0] + 12, 60 + repeat * 10)
            # Timpani: rolls into each section and hits on one.
            if section in ("intro", "break") and repeat == 3:
                for k in range(16):
                    timpani.note(start + k * TICKS // 4, TICKS // 4, 40, 55 + k * 2)
            elif not last:
                timpani.note(start, TICKS, root if root <= 52 else root - 12, 100)
            # Drums.
            if section == "intro":
                if repeat >= 2:
                    drum_bar(drums, start, "march", rnd=rnd)
            elif section == "break":
                if repeat == 0:
                    drums.note(start, TICKS, CRASH, 90)
                drums.note(start, TICKS // 2, KICK, 100)
            elif not last:
                drum_bar(drums, start, "rock", fill=repeat == 3, crash=repeat == 0)
            if last:
                for p in voicing("Em", 52)[:3]:
                    strings.note(start, BAR * 2, p + 12, 90)
                    brass.note(start, BAR * 2, p, 90)
                bass.note(start, BAR * 2, 40, 100)
                timpani.note(start, TICKS, 40, 100)
                drums.note(start, TICKS * 2, CRASH, 100)
                drums.note(start, TICKS // 2, KICK, 100)
            bar += 1
    write_midi("battle1.mid", bpm, [strings, brass, horn, bass, timpani, drums], "Battle 1")


def battle2():
    rnd = random.Random(128)
    bpm = 132
    lead = Track("Lead", 0, SAW_LEAD, 72, 70, 40)
    choir = Track("Chor", 1, CHOIR, 70, 50, 90)
    hits = Track("Orchesterschlag", 2, ORCH_HIT, 70, 64, 60)
    bass = Track("Bass", 3, SYNTH_BASS2, 80, 64, 20)
    arp = Track("Arpeggio", 4, SQUARE_LEAD, 54, 90, 50)
    pad = Track("Flaeche", 5, SWEEP_PAD, 56, 40, 80)
    drums = Track("Schlagzeug", DRUMS, None, 78, 64, 30)

    key = scale_of(2, minor=True)  # D minor
    part_a = ["Dm", "Bb", "Gm", "A:7"]
    part_b = ["F", "C", "Dm", "A:sus"]
    part_c = ["Bb", "C", "Dm", "Dm"]
    form = [("intro", part_a), ("a", part_a), ("a", part_a), ("b", part_b), ("b", part_b), ("c", part_c),
            ("a", part_a), ("break", part_b), ("b", part_b), ("a", part_a), ("c", part_c), ("a", part_a),
            ("b", part_b), ("c", part_c), ("end", ["Dm"])]
    d_index = key.index(62)
    # Lead riff: sixteenth positions and scale steps above D, one figure per bar of the progression.
    riffs = [
        [(0, 3, 0), (3, 3, 2), (6, 2, 3), (8, 4, 4), (12, 2, 3), (14, 2, 2)],
        [(0, 3, 5), (3, 3, 4), (6, 2, 3), (8, 6, 2), (14, 2, 0)],
        [(0, 2, 3), (2, 2, 4), (4, 2, 5), (6, 2, 7), (8, 6, 6), (14, 2, 4)],
        [(0, 4, 4), (4, 4, 6), (8, 8, 8)],
    ]
    bar = 0
    for section, progression in form:
        for repeat, name in enumerate(progression):
            start = bar * BAR
            tones = voicing(name, 50)
            root = tones[0] - 12 if tones[0] - 12 >= 33 else tones[0]
            last = section == "end"
            if last:
                for p in voicing("Dm", 50)[:3]:
                    choir.note(start, BAR * 2, p + 12, 100)
                    pad.note(start, BAR * 2, p, 80)
                hits.note(start, TICKS, 62, 120)
                bass.note(start, BAR * 2, 38, 110)
                drums.note(start, TICKS * 2, CRASH, 120)
                drums.note(start, TICKS // 2, KICK, 120)
                bar += 1
                continue
            # Pad and choir hold the harmony.
            for p in voicing(name, 50)[:3]:
                pad.note(start, BAR - 30, p, 70)
            if section in ("b", "c", "break"):
                for p in voicing(name, 57)[:3]:
                    choir.note(start, BAR - 30, p, 84 if section != "break" else 96)
            # Bass: the 3+3+2 pulse.
            if section != "break":
                for pos in (0, 3, 6, 8, 11, 14):
                    bass.note(start + pos * TICKS // 4, TICKS // 4 * 2 - 20, root + (12 if pos == 14 else 0), 108 if pos in (0, 8) else 92)
            # Arpeggio of eighth-note triplet feel (sixteenths over chord tones).
            if section not in ("intro",):
                ext = voicing(name, 62)[:3]
                ext = ext + [ext[0] + 12, ext[1] + 12]
                order = [0, 1, 2, 3, 4, 3, 2, 1]
                for k in range(16):
                    arp.note(start + k * TICKS // 4, TICKS // 4 - 10, ext[order[k % 8]], 70 if k % 4 else 84)
            # Lead riff in "a" and "c".
            if section in ("a", "c"):
                riff = riffs[repeat % 4]
                shift = 7 if section == "c" else 0
                for pos, length, step in riff:
                    lead.note(start + pos * TICKS // 4, length * TICKS // 4 - 15, key[d_index + step + shift], 100 + rnd.randint(-6, 6))
            # Orchestra hits on the accents.
            if section in ("intro", "c") or (section == "b" and repeat == 3):
                for pos in ((0, 6) if section != "intro" else (0,)):
                    hits.note(start + pos * TICKS // 4, TICKS // 2, voicing(name, 60)[0], 110)
            # Drums.
            if section == "intro":
                if repeat >= 1:
                    for k in range(4 * repeat):
                        drums.note(start + k * BAR // (4 * repeat), TICKS // 4, LOW_TOM if k % 2 else HIGH_TOM, 70 + k * 4)
            elif section == "break":
                drums.note(start, TICKS // 2, KICK, 100)
                if repeat == 3:
                    for k in range(16):
                        drums.note(start + k * TICKS // 4, TICKS // 4, SNARE, 60 + k * 4)
            else:
                drum_bar(drums, start, "syncopated", fill=repeat == 3 and section == "b", crash=repeat == 0)
            bar += 1
    write_midi("battle2.mid", bpm, [lead, choir, hits, bass, arp, pad, drums], "Battle 2")


def main():
    os.makedirs(OUT, exist_ok=True)
    marimba()
    battle1()
    battle2()


if __name__ == "__main__":
    main()
