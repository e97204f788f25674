"""Level 4: the sparkle around the bride's face when a make-up is on (format: docs/particle-format.md)."""
from wedlib import plist

EFFECTS = {
    # Twinkles all round the face, white turning gold and pink, rising a little.
    "particles/makeUpShine.plist": dict(
        picture="particles/sparkle.png", maxParticles=90, emitPerSec=160.0, emitterDurationSec=0.5,
        lifeSec=1.1, lifeVarSec=0.35, angleDeg=90.0, angleVarDeg=180.0, speed=40.0, speedVar=30.0,
        gravity=[0, 30], spread=[190, 170], startSize=42.0, startSizeVar=16.0, endSize=4.0,
        startSpinDeg=0.0, endSpinDeg=200.0, startColor=[1, 1, 1, 1], endColor=[1, 0.6, 0.85, 0],
        additive=True),
}

PARTICLES = {name: (lambda out, d=d: plist.write(out, d)) for name, d in EFFECTS.items()}
