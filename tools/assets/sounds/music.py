"""bg.mp3: a gentle, cheerful music-box tune in C that loops without a seam.

16 bars of 4/4 at 120 beats a minute (32 s). The harmony ends on G so the loop
falls back into C; notes ringing past the end wrap to the start, and the reverb
is taken from the middle of two copies, so the join cannot be heard.
"""
from wedlib import audio

BPM = 120
BEAT = 60.0 / BPM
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


def compose():
    bars = len(CHORDS)
    track = audio.Track(bars * 4 * BEAT, wrap=True)
    cache = {}

    def note(kind, n, sec):
        key = (kind, n, sec)
        if key not in cache:
            if kind == "melody":
                cache[key] = audio.tone(n, sec + 0.6, decay=2.6)
            elif kind == "arp":
                cache[key] = audio.tone(n, 0.6, ((1, 1.0), (3, 0.12)), decay=5.0)
            else:
                cache[key] = audio.tone(n, 1.1, ((1, 1.0), (2, 0.25)), decay=2.2, attack=0.012)
        return cache[key]

    for bar, (chord, line) in enumerate(zip(CHORDS, MELODY)):
        t0 = bar * 4 * BEAT
        t = t0
        for n, beats in line:
            if n:
                track.add(t, note("melody", n, beats * BEAT), 0.42)
            t += beats * BEAT
        triad = TRIADS[chord]
        for i in range(8):  # soft eighth-note broken chord
            track.add(t0 + i * BEAT / 2, note("arp", triad[[0, 1, 2, 1][i % 4]], 0), 0.13)
        for beat in (0, 2):
            track.add(t0 + beat * BEAT, note("bass", BASS[chord], 0), 0.34)
        for i in range(4):  # a quiet shaker on the off-beats
            track.add(t0 + (i + 0.5) * BEAT, audio.noise(0.05, 70, seed=bar * 4 + i), 0.03)
    track.normalise(0.8)
    return track


def make(out):
    raw, twice, done = audio.tmp("bg-raw.wav"), audio.tmp("bg-twice.wav"), audio.tmp("bg.wav")
    track = compose()
    track.write(raw)
    length = track.n / audio.RATE
    audio.sox(raw, raw, twice)
    audio.sox(twice, done, "reverb", 35, 50, 70, "gain", "-n", -1, "trim", length, length)
    audio.encode(done, out, audio.MUSIC)


SOUNDS = {"sounds/bg.mp3": make}
