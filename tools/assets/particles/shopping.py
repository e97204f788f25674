"""Particle files of the tailor shop: the hand shower's water and the iron's steam."""
from wedlib import plist

EFFECTS = {
    # Water sprayed down and to the left from the shower head, falling onto the dress.
    "particles/showerWater.plist": dict(
        picture="particles/waterDrop.png", maxParticles=80, emitPerSec=90.0, emitterDurationSec=-1.0,
        lifeSec=0.6, lifeVarSec=0.15, angleDeg=235.0, angleVarDeg=18.0, speed=260.0, speedVar=60.0,
        gravity=[0, -500], spread=[10, 10], startSize=16.0, startSizeVar=6.0, endSize=8.0,
        startSpinDeg=0.0, endSpinDeg=0.0, startColor=[0.7, 0.9, 1, 1], endColor=[0.6, 0.85, 1, 0],
        additive=False),
    # Soft white puffs rising from the cloth while it is ironed.
    "particles/ironSteam.plist": dict(
        picture="particles/dot.png", maxParticles=50, emitPerSec=30.0, emitterDurationSec=-1.0,
        lifeSec=1.4, lifeVarSec=0.4, angleDeg=90.0, angleVarDeg=20.0, speed=60.0, speedVar=20.0,
        gravity=[0, 20], spread=[90, 60], startSize=30.0, startSizeVar=10.0, endSize=70.0,
        startSpinDeg=0.0, endSpinDeg=0.0, startColor=[1, 1, 1, 0.7], endColor=[1, 1, 1, 0],
        additive=False),
}

PARTICLES = {name: (lambda out, d=d: plist.write(out, d)) for name, d in EFFECTS.items()}
