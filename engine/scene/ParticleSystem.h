#pragma once
// A particle effect from a particle file (docs/particle-format.md). Particles
// live in world coordinates (they stay where they were emitted when the node
// moves). Each system draws from its own seeded generator, so effects are
// deterministic and never disturb the game's random generator. A missing or broken file
// gives an inert system and a "particle" miss.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/pictures/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// What a particle file describes (defaults as in the format's table).
struct ParticleConfig {
    std::string picture;
    int maxParticles = 50;
    double emitPerSec = 20;
    double emitterDurationSec = -1;  // -1: forever
    double lifeSec = 1, lifeVarSec = 0;
    float angleDeg = 90, angleVarDeg = 0;
    float speed = 100, speedVar = 0;
    Vec2 gravity;
    Vec2 spread;
    float startSize = 16, startSizeVar = 0, endSize = 16;
    float startSpinDeg = 0, endSpinDeg = 0;
    Color4F startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    bool additive = false;
};

// One live particle, as the renderer draws it (world coordinates).
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size = 0;         // diameter, design units
    float rotationDeg = 0;  // clockwise
    Color4F color;
    float ageSec = 0, lifeSec = 1;
    float startSize = 0;
};

class ParticleSystem : public Node {
public:
    // A system from a particle file; never null (inert on a miss).
    static RefPtr<ParticleSystem> create(const std::string& file);
    // A system from a configuration (tests, effects built in code).
    static RefPtr<ParticleSystem> createWithConfig(const ParticleConfig& config);
    // Parses a particle file; false (and one log line) when it is missing or broken.
    static bool loadConfig(const std::string& file, ParticleConfig& out);

    // Clears the live particles and starts emitting again (also resetSystem).
    void restart();
    void resetSystem() { restart(); }
    // Ends emission; live particles live out their life and fade.
    void stop();
    void stopSystem() { stop(); }
    // True while emitting.
    bool isActive() const { return active_; }
    // Whether the system emits as soon as it is made (set before it runs).
    void setAutoStart(bool on);
    bool autoStart() const { return autoStart_; }
    // False for a system whose file was missing or broken (it never emits).
    bool isValid() const { return valid_; }

    // Live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.size(); }
    // The picture of one particle (a soft white dot by default; null if missing).
    Texture* texture() const { return texture_.get(); }
    bool additive() const { return config_.additive; }
    const ParticleConfig& config() const { return config_; }

    // Advances the simulation (the director does this every frame while running).
    void update(double dtSec) override;
    void onEnter() override;
    DrawKind drawKind() const override { return DrawKind::Particles; }
    bool init() override;
    ParticleSystem();

    // Restarts the seed counter every new system draws its seed from (tests).
    static void resetSeedCounter();

private:
    void applyConfig(const ParticleConfig& config);
    void emitOne(Vec2 emitterWorld);
    float random01();  // 0..1
    float randomSigned();  // -1..1

    ParticleConfig config_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    uint64_t rng_ = 0;
    double emitDebt_ = 0;
    double emittingSec_ = 0;
    bool active_ = false;
    bool autoStart_ = true;
    bool valid_ = false;
};

}  // namespace engine
