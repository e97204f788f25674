"""bg.mp3: a gentle, cheerful tune in C that loops without a seam.

16 bars of 4/4 at 120 beats a minute (32 s): a celesta sings the melody over a
harp's broken chords, pizzicato strings play the bass and a shaker ticks the
off-beats. The score is written as MIDI (wedlib/midi.py) and played by
FluidSynth with the FluidR3 General MIDI SoundFont (Debian's fluid-soundfont-gm,
MIT licence). The harmony ends on G so the loop falls back into C. Three copies
are rendered one after another and the middle one is kept: it opens with the
first copy's last notes still ringing, exactly as it does when it follows
itself, so the join cannot be heard.
"""
import subprocess

from wedlib import audio, midi

BPM = 120
BARS = 16
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G", "Am", "F", "G", "G"]
TRIADS = {"C": ["C4", "E4", "G4"], "G": ["B3", "D4", "G4"], "Am": ["A3", "C4", "E4"], "F": ["A3", "C4", "F4"]}
BASS = {"C": "C3", "G": "G2", "Am": "A2", "F": "F2"}

# One line per bar: (note, beats); None is a rest.
MELODY = [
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

# General MIDI programs (numbered from 0) and channels.
CELESTA, HARP, PIZZICATO = 8, 46, 45
TUNE, CHORD, LOW, DRUMS = 0, 1, 2, 9
SHAKER = 82


def score(copies):
    song = midi.Song(BPM)
    song.program(TUNE, CELESTA, volume=110, pan=60)
    song.program(CHORD, HARP, volume=80, pan=74)
    song.program(LOW, PIZZICATO, volume=95, pan=54)
    song.program(DRUMS, 0, volume=45, reverb=20)
    for copy in range(copies):
        for bar, (chord, line) in enumerate(zip(CHORDS, MELODY)):
            b0 = (copy * BARS + bar) * 4
            beat = b0
            for n, beats in line:
                if n:
                    song.note(TUNE, audio.midi(n), beat, beats * 0.95, 84)
                beat += beats
            triad = TRIADS[chord]
            for i in range(8):  # soft eighth-note broken chord
                song.note(CHORD, audio.midi(triad[[0, 1, 2, 1][i % 4]]), b0 + i / 2, 0.5, 58 if i % 2 else 66)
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
    length = BARS * 4 * 60 / BPM
    audio.sox(three, mono, "remix", "1,2", "trim", f"{round(length * audio.RATE)}s", f"{round(length * audio.RATE)}s")
    audio.encode(mono, out, audio.MUSIC, quality=6)


SOUNDS = {"sounds/bg.mp3": make}
