"""A small Standard MIDI File writer (format 1), enough for the music: notes,
programs, tempo and volume on a few channels."""
import struct

TICKS = 480  # per beat


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Song:
    def __init__(self, bpm):
        self.bpm = bpm
        self.events = []  # (tick, order, channel, bytes): note-offs sort before note-ons at a tick

    def program(self, channel, number, volume=100, pan=64, reverb=40):
        for data in (bytes([0xC0 | channel, number]), bytes([0xB0 | channel, 7, volume]),
                     bytes([0xB0 | channel, 10, pan]), bytes([0xB0 | channel, 91, reverb])):
            self.events.append((0, 0, channel, data))

    def note(self, channel, pitch, beat, beats, velocity=80):
        on, off = round(beat * TICKS), round((beat + beats) * TICKS)
        self.events.append((on, 2, channel, bytes([0x90 | channel, pitch, velocity])))
        self.events.append((off, 1, channel, bytes([0x80 | channel, pitch, 0])))

    def write(self, path):
        tempo = 60_000_000 // self.bpm
        head = b"\x00\xFF\x51\x03" + tempo.to_bytes(3, "big") + b"\x00\xFF\x2F\x00"
        tracks = [head]
        for channel in sorted({c for _, _, c, _ in self.events}):
            body, last = b"", 0
            for tick, _, _, data in sorted(e for e in self.events if e[2] == channel):
                body += _varlen(tick - last) + data
                last = tick
            tracks.append(body + b"\x00\xFF\x2F\x00")
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS))
            for t in tracks:
                f.write(b"MTrk" + struct.pack(">I", len(t)) + t)
