"""Particle files of the menus and the level frame (format: docs/particle-format.md)."""
from wedlib import plist

PINK, GOLD, WHITE = [1, 0.45, 0.7, 1], [1, 0.85, 0.3, 1], [1, 1, 1, 1]


def fade(c):
    return c[:3] + [0]


EFFECTS = {
    # The finger trail: small golden-pink sparkles that stay where the finger was.
    "particles/moveParticle.plist": dict(
        picture="particles/sparkle.png", maxParticles=70, emitPerSec=70.0, emitterDurationSec=-1.0,
        lifeSec=0.55, lifeVarSec=0.2, angleDeg=90.0, angleVarDeg=180.0, speed=30.0, speedVar=20.0,
        gravity=[0, -40], spread=[6, 6], startSize=30.0, startSizeVar=10.0, endSize=4.0,
        startSpinDeg=0.0, endSpinDeg=180.0, startColor=[1, 0.9, 0.5, 1], endColor=[1, 0.5, 0.8, 0],
        additive=True),
    # Hearts floating up from the middle of the menu.
    "particles/playHeart.plist": dict(
        picture="particles/heart.png", maxParticles=40, emitPerSec=16.0, emitterDurationSec=-1.0,
        lifeSec=2.2, lifeVarSec=0.5, angleDeg=90.0, angleVarDeg=35.0, speed=90.0, speedVar=30.0,
        gravity=[0, 10], spread=[200, 20], startSize=30.0, startSizeVar=10.0, endSize=14.0,
        startSpinDeg=-15.0, endSpinDeg=15.0, startColor=PINK, endColor=fade([1, 0.7, 0.85, 1]),
        additive=False),
    # A short bright burst of stars (a finished step, a button).
    "particles/explosion_1.plist": dict(
        picture="particles/star.png", maxParticles=60, emitPerSec=500.0, emitterDurationSec=0.12,
        lifeSec=0.9, lifeVarSec=0.3, angleDeg=90.0, angleVarDeg=180.0, speed=320.0, speedVar=120.0,
        gravity=[0, -380], spread=[10, 10], startSize=34.0, startSizeVar=12.0, endSize=8.0,
        startSpinDeg=0.0, endSpinDeg=360.0, startColor=GOLD, endColor=fade([1, 0.5, 0.75, 1]),
        additive=True),
    # A burst of hearts and sparkle thrown upwards (a new dress, a new look).
    "particles/dressExp.plist": dict(
        picture="particles/heart.png", maxParticles=50, emitPerSec=400.0, emitterDurationSec=0.15,
        lifeSec=1.2, lifeVarSec=0.3, angleDeg=90.0, angleVarDeg=50.0, speed=380.0, speedVar=100.0,
        gravity=[0, -450], spread=[30, 6], startSize=30.0, startSizeVar=10.0, endSize=12.0,
        startSpinDeg=-30.0, endSpinDeg=30.0, startColor=[1, 0.4, 0.65, 1], endColor=fade(WHITE),
        additive=False),
    # Level complete: two fountains of hearts beside the card...
    "particles/hearts.plist": dict(
        picture="particles/heart.png", maxParticles=60, emitPerSec=30.0, emitterDurationSec=2.5,
        lifeSec=1.8, lifeVarSec=0.4, angleDeg=90.0, angleVarDeg=25.0, speed=260.0, speedVar=60.0,
        gravity=[0, -220], spread=[20, 10], startSize=34.0, startSizeVar=10.0, endSize=16.0,
        startSpinDeg=-20.0, endSpinDeg=20.0, startColor=PINK, endColor=fade([1, 0.75, 0.9, 1]),
        additive=False),
    # ...and a shower of stars over it.
    "particles/stars.plist": dict(
        picture="particles/star.png", maxParticles=80, emitPerSec=60.0, emitterDurationSec=1.5,
        lifeSec=1.6, lifeVarSec=0.4, angleDeg=270.0, angleVarDeg=30.0, speed=120.0, speedVar=40.0,
        gravity=[0, -120], spread=[300, 10], startSize=30.0, startSizeVar=10.0, endSize=10.0,
        startSpinDeg=0.0, endSpinDeg=270.0, startColor=GOLD, endColor=fade(WHITE), additive=True),
}

PARTICLES = {name: (lambda out, d=d: plist.write(out, d)) for name, d in EFFECTS.items()}
