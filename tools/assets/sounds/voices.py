"""Voice lines: espeak-ng in a bright, friendly voice, with a touch of room and a chime."""
from wedlib import audio
from sounds.effects import notes, finish


def voice(name, words, pitch=74, speed=135):
    raw = audio.tmp(f"{name}-raw.wav")
    audio.speak(words, raw, pitch=pitch, speed=speed)
    wav = audio.tmp(f"{name}.wav")
    # Trim the silence espeak leaves around the words.
    audio.sox(raw, "-r", audio.RATE, wav, "silence", 1, 0.02, "1%", "reverse", "silence", 1, 0.02, "1%", "reverse")
    return wav


def welcome(out):
    finish([voice("welcome", "Welcome to the wedding!")], out, "reverb", 15, "pad", 0.05, 0.2)


def congratulation(out):
    words = voice("congrats", "Congratulations!", pitch=78, speed=130)
    chime = notes("congrats-chime", [(0.0, "C6"), (0.12, "E6"), (0.24, "G6"), (0.36, "C7")], 1.6, gain=0.35)
    spoken = audio.tmp("congrats-late.wav")
    audio.sox(words, spoken, "pad", 0.45, 0)
    mixed = audio.tmp("congrats-mix.wav")
    audio.sox("-m", "-v", 0.5, chime, "-v", 1.0, spoken, mixed)
    finish([mixed], out, "reverb", 15, "pad", 0, 0.2)


SOUNDS = {
    "sounds/welcome.mp3": welcome,
    "sounds/congratulation.mp3": congratulation,
}
