"""Level 3's sounds: the girl's lines while the venue is decorated, the whoosh of
a placed flower and the snip-snip that plays while a placed thing settles."""
from wedlib import audio, foley, samples
from sounds.effects import finish
from sounds.voices import say

PRAISE = ["Wow!", "Beautiful!", "Great job!", "So pretty!", "Lovely!", "Well done!", "Amazing!", "Perfect!",
          "Wonderful!", "Super!", "How nice!"]
PICKED = ["Nice choice!", "I love this one!", "Ooh, pretty!", "Let's put it there!", "Good pick!"]


def whoosh(out):
    """A soft swish of air as a thing goes down into place (recorded)."""
    finish([samples.path("perc_swoosh")], out, "remix", "-", "silence", 1, 0.002, "0.5%")


def snips(out):
    """Two quick snips of small scissors; it loops while a thing settles into place."""
    track = audio.Track(0.6, wrap=True)
    track.add(0.0, foley.snip(3, shear=0.08))
    track.add(0.25, foley.snip(4, gain=0.5, shear=0.08))
    wav = audio.tmp("deco-snip.wav")
    track.write(wav)
    # Steel on cloth is bright but not hissing: little above 9 kHz.
    finish([wav], out, "lowpass", 9000)


SOUNDS = {
    # A little chime, then the invitation.
    "sounds/Deco/start.mp3": say("sounds/Deco/start.mp3", "Let's decorate the wedding place!",
                                 chime=([(0.0, "E6"), (0.12, "G6"), (0.24, "C7")], 0.3, 0.5)),
    "sounds/drag.mp3": whoosh,
    "sounds/tool/popUp/scissor.mp3": snips,
}
for i, words in enumerate(PRAISE):
    SOUNDS[f"sounds/Deco/{i}.mp3"] = say(f"sounds/Deco/{i}.mp3", words)
for i, words in enumerate(PICKED, start=1):
    SOUNDS[f"sounds/DressUp/speaking/{i}.mp3"] = say(f"sounds/DressUp/speaking/{i}.mp3", words)
