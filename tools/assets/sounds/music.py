"""bg.mp3: a gentle, cheerful piece in C that loops without a seam, long enough
that a parent hears it through a level or two before it comes round again.

80 bars of 4/4 at 120 beats a minute (2 min 40 s), a theme with variations and
a second section, each 16 bars:

  A   the theme: a celesta sings it over a harp's broken chords, pizzicato
      strings play the bass and a shaker ticks the off-beats;
  A'  the theme on a glockenspiel, each long note turned into two, the harp's
      chords broken the other way and the bass walking;
  B   a second tune that starts on F, on the flute, softer;
  B'  the second tune on the celesta, the flute holding long notes above it;
  A'' the theme again, the celesta with the flute a third below it.

Every section ends on G, so each leads into the next and the last into the
first. The score is written as MIDI (wedlib/midi.py) and played by FluidSynth
with the FluidR3 General MIDI SoundFont (Debian's fluid-soundfont-gm, MIT
licence). Three copies are rendered one after another and the middle one is
kept: it opens with the first copy's last notes still ringing, exactly as it
does when it follows itself, so the join cannot be heard.
"""
import subprocess

from wedlib import audio, midi

BPM = 120
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TRIADS = {"C": ["C4", "E4", "G4"], "G": ["B3", "D4", "G4"], "Am": ["A3", "C4", "E4"], "F": ["A3", "C4", "F4"],
          "Dm": ["A3", "D4", "F4"], "Em": ["B3", "E4", "G4"]}
BASS = {"C": "C3", "G": "G2", "Am": "A2", "F": "F2", "Dm": "D3", "Em": "E3"}
FIFTH = {"C": "G2", "G": "D3", "Am": "E3", "F": "C3", "Dm": "A2", "Em": "B2"}

# The theme, one line per bar: (note, beats); None is a rest.
THEME_CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G", "Am", "F", "G", "G"]
THEME = [
    [("E5", .5), ("F5", .5), ("G5", 1), ("E5", 1), ("C5", 1)],
    [("D5", .5), ("E5", .5), ("F5", 1), ("D5", 1), ("B4", 1)],
    [("C5", .5), ("D5", .5), ("E5", 1), ("A5", 1), ("G5", 1)],
    [("F5", .5), ("E5", .5), ("D5", 1), ("C5", 1), ("A4", 1)],
    [("E5", .5), ("F5", .5), ("G5", 1), ("C6", 1), ("G5", 1)],
    [("F5", .5), ("E5", .5), ("D5", 1), ("G5", 1), ("B4", 1)],
    [("A5", .5), ("G5", .5), ("F5", 1), ("E5", .5), ("D5", .5), ("C5", 1)],
    [("D5", 2), ("G4", 1), (None, 1)],
    [("A4", .5), ("C5", .5), ("E5", 1), ("E5", .5), ("D5", .5), ("C5", 1)],
    [("A4", .5), ("C5", .5), ("F5", 1), ("F5", .5), ("E5", .5), ("D5", 1)],
    [("E5", .5), ("G5", .5), ("C6", 1), ("B5", .5), ("A5", .5), ("G5", 1)],
    [("F5", .5), ("E5", .5), ("D5", 1), ("B4", 1), ("G4", 1)],
    [("C5", .5), ("E5", .5), ("A5", 1), ("G5", .5), ("E5", .5), ("C5", 1)],
    [("D5", .5), ("F5", .5), ("A5", 1), ("G5", .5), ("F5", .5), ("D5", 1)],
    [("B4", .5), ("D5", .5), ("G5", 1), ("F5", .5), ("D5", .5), ("B4", 1)],
    [("D5", 1), ("E5", .5), ("F5", .5), ("G5", 1), (None, 1)],
]

# The second tune.
SECOND_CHORDS = ["F", "C", "Dm", "G", "F", "C", "G", "G", "Am", "Em", "F", "C", "F", "G", "C", "G"]
SECOND = [
    [("A5", .5), ("G5", .5), ("F5", 1), ("C5", 1), ("F5", 1)],
    [("G5", .5), ("F5", .5), ("E5", 1), ("C5", 1), ("E5", 1)],
    [("F5", .5), ("E5", .5), ("D5", 1), ("A4", 1), ("D5", 1)],
    [("E5", .5), ("F5", .5), ("G5", 1), ("B4", 1), ("D5", 1)],
    [("A5", .5), ("C6", .5), ("A5", 1), ("F5", 1), ("A5", 1)],
    [("G5", .5), ("E5", .5), ("C5", 1), ("E5", 1), ("G5", 1)],
    [("F5", .5), ("E5", .5), ("D5", 1), ("G5", 1), ("B4", 1)],
    [("D5", 2), ("G4", 1), (None, 1)],
    [("C6", .5), ("B5", .5), ("A5", 1), ("E5", 1), ("A5", 1)],
    [("B5", .5), ("A5", .5), ("G5", 1), ("E5", 1), ("G5", 1)],
    [("A5", .5), ("G5", .5), ("F5", 1), ("C5", 1), ("F5", 1)],
    [("E5", .5), ("F5", .5), ("G5", 1), ("E5", 1), ("C5", 1)],
    [("A5", .5), ("G5", .5), ("F5", .5), ("E5", .5), ("D5", 1), ("F5", 1)],
    [("G5", .5), ("F5", .5), ("E5", .5), ("D5", .5), ("B4", 1), ("D5", 1)],
    [("C5", 1), ("E5", .5), ("G5", .5), ("C6", 1), ("G5", 1)],
    [("F5", 1), ("E5", .5), ("D5", .5), ("B4", 1), (None, 1)],
]

SCALE = ["C", "D", "E", "F", "G", "A", "B"]


def step(note, by):
    """The note `by` steps up (or down) the C major scale."""
    k = SCALE.index(note[0]) + by
    return SCALE[k % 7] + str(int(note[-1]) + k // 7)


def turned(line):
    """A variation of a bar: each note of a beat or more becomes the note and the one above it."""
    out = []
    for note, beats in line:
        if note and beats >= 1:
            out += [(note, beats - .5), (step(note, 1), .5)]
        else:
            out.append((note, beats))
    return out


def third_below(line):
    return [(step(note, -2) if note else None, beats) for note, beats in line]


def held(chord):
    """A long note above a bar: the chord's top, an octave up."""
    top = TRIADS[chord][-1]
    return [(top[:-1] + str(int(top[-1]) + 1), 4)]


# General MIDI programs (numbered from 0) and channels.
CELESTA, GLOCKENSPIEL, HARP, PIZZICATO, FLUTE = 8, 9, 46, 45, 73
TUNE, CHORD, LOW, BELLS, WIND, DRUMS = 0, 1, 2, 3, 4, 9
SHAKER = 82

# Each section: its chords, and for each bar the parts: (channel, line, velocity).
SECTIONS = [
    (THEME_CHORDS, lambda bar: [(TUNE, THEME[bar], 84)], [0, 1, 2, 1], False),
    (THEME_CHORDS, lambda bar: [(BELLS, turned(THEME[bar]), 70)], [0, 2, 1, 2], True),
    (SECOND_CHORDS, lambda bar: [(WIND, SECOND[bar], 72)], [0, 1, 2, 1], False),
    (SECOND_CHORDS, lambda bar: [(TUNE, SECOND[bar], 80), (WIND, held(SECOND_CHORDS[bar]), 50)], [0, 2, 1, 2], True),
    (THEME_CHORDS, lambda bar: [(TUNE, THEME[bar], 84), (WIND, third_below(THEME[bar]), 58)], [0, 1, 2, 1], False),
]
BARS = 16 * len(SECTIONS)


def score(copies):
    song = midi.Song(BPM)
    song.program(TUNE, CELESTA, volume=110, pan=60)
    song.program(CHORD, HARP, volume=80, pan=74)
    song.program(LOW, PIZZICATO, volume=95, pan=54)
    song.program(BELLS, GLOCKENSPIEL, volume=80, pan=66)
    song.program(WIND, FLUTE, volume=78, pan=70)
    song.program(DRUMS, 0, volume=45, reverb=20)
    bar_index = 0
    for copy in range(copies):
        for chords, parts, pattern, walking in SECTIONS:
            for bar, chord in enumerate(chords):
                b0 = bar_index * 4
                bar_index += 1
                for channel, line, velocity in parts(bar):
                    beat = b0
                    for n, beats in line:
                        if n:
                            song.note(channel, audio.midi(n), beat, beats * 0.95, velocity)
                        beat += beats
                triad = TRIADS[chord]
                for i in range(8):  # soft eighth-note broken chord
                    song.note(CHORD, audio.midi(triad[pattern[i % 4]]), b0 + i / 2, 0.5, 58 if i % 2 else 66)
                if walking:  # root and fifth on every beat
                    for i, n in enumerate([BASS[chord], FIFTH[chord], BASS[chord], FIFTH[chord]]):
                        song.note(LOW, audio.midi(n), b0 + i, 1, 80)
                else:
                    for beat in (0, 2):
                        song.note(LOW, audio.midi(BASS[chord]), b0 + beat, 1, 82)
                for i in range(4):  # a quiet shaker on the off-beats
                    song.note(DRUMS, SHAKER, b0 + i + 0.5, 0.25, 40)
    return song


def make(out):
    mid, three, mono = audio.tmp("bg.mid"), audio.tmp("bg-three.wav"), audio.tmp("bg.wav")
    score(3).write(mid)
    # Float output: no dither noise, the same bytes every run.
    subprocess.run(["fluidsynth", "-q", "-n", "-i", "-R", "1", "-C", "0", "-g", "0.6", "-r", str(audio.RATE),
                    "-o", "synth.cpu-cores=1", "-T", "wav", "-O", "float", "-F", three, SOUNDFONT, mid],
                   check=True, stdout=subprocess.DEVNULL)
    length = round(BARS * 4 * 60 / BPM * audio.RATE)
    audio.sox(three, mono, "remix", "1,2", "trim", f"{length}s", f"{length}s")
    # VBR quality 7 (about 45 kbit/s for this mono piece): the phone's first download is small,
    # and the celesta and harp keep their shine.
    audio.encode(mono, out, audio.MUSIC, quality=7)


SOUNDS = {"sounds/bg.mp3": make}
