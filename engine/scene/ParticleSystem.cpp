/*
 * Reads particle effects from property lists and simulates them frame by frame. create() fills a
 * ParticleConfig through loadConfig(), and applyConfig() then picks the texture, reserves room and
 * arms emission; update() ages the live particles first and emits new ones while active_ is set.
 * Until a config has been applied valid_ is false, and neither update() nor restart() gets
 * anything going. Particles are kept in world coordinates, so those already emitted do not follow
 * the node when it moves. Each system draws from its own random state, seeded from a shared
 * counter.
 */
#include "engine/scene/ParticleSystem.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/files/FileUtils.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Raised by one for each system initialised. After resetSeedCounter(), systems created in the same
// order get the same seeds and so repeat their random sequences.
uint64_t seedCounter = 0;
// Live particles one system may have (the game's effects use at most a few hundred).
constexpr int kMaxParticles = 10000;

// splitmix64: spreads consecutive counter values into unrelated seeds.
uint64_t mixSeed(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The dot is made on first use, then shared by the systems whose config names no picture.
RefPtr<Texture> sharedSoftDot() {
    static RefPtr<Texture> dot = Texture::softDot();
    return dot;
}

float lerp(float a, float b, float f) { return a + (b - a) * f; }

// Reads one <dict> of a property list into the config; wrong types keep the default.
class PlistReader {
public:
    // Both arguments are kept as references and must outlive the reader.
    PlistReader(const std::string& file, ParticleConfig& c) : file_(file), c_(c) {}

    void read(const pugi::xml_node& dict) {
        for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
            // The value is simply the node after the key. This works because pugixml by default
            // drops comments and text made only of whitespace. A last key without a value ends the
            // reading.
            const pugi::xml_node v = k.next_sibling();
            if (!v) break;
            apply(k.text().as_string(), v);
        }
    }

private:
    void wrongType(const std::string& key) {
        log("particle file %s: key \"%s\" has the wrong type; default kept", file_.c_str(), key.c_str());
    }
    bool number(const std::string& key, const pugi::xml_node& v, double& out) {
        const std::string t = v.name();
        if (t != "real" && t != "integer") { wrongType(key); return false; }
        out = v.text().as_double();
        // "inf", "nan" and 1e999 read as numbers too.
        if (!std::isfinite(out)) { wrongType(key); return false; }
        return true;
    }
    // A number that fits T (a value out of its range would be undefined to convert).
    template <class T> bool numberAs(const std::string& key, const pugi::xml_node& v, T& out) {
        double d;
        if (!number(key, v, d)) return false;
        // lowest() is needed because min() of a floating type is its smallest positive value. For
        // an int key, 3000000000 is refused and the default stays, while 2.9 passes and is cut to
        // 2.
        if (d < static_cast<double>(std::numeric_limits<T>::lowest()) ||
            d > static_cast<double>(std::numeric_limits<T>::max())) { wrongType(key); return false; }
        out = static_cast<T>(d);
        return true;
    }
    template <class T> void num(const std::string& key, const pugi::xml_node& v, T& out) {
        T value;
        if (numberAs(key, v, value)) out = value;
    }
    // Fills n consecutive floats from an array, n being at most 4, the size of tmp. Values are
    // gathered in tmp first, so a bad or short array leaves the whole default in place rather than
    // half of it. Elements beyond n are ignored.
    void reals(const std::string& key, const pugi::xml_node& v, float* out, int n) {
        if (std::string(v.name()) != "array") { wrongType(key); return; }
        float tmp[4] = {0, 0, 0, 0};
        int i = 0;
        for (pugi::xml_node e = v.first_child(); e && i < n; e = e.next_sibling(), ++i)
            if (!numberAs(key, e, tmp[i])) return;
        if (i != n) { wrongType(key); return; }
        std::copy(tmp, tmp + n, out);
    }
    void apply(const std::string& key, const pugi::xml_node& v) {
        if (key == "picture") {
            if (std::string(v.name()) == "string") c_.picture = v.text().as_string();
            else wrongType(key);
        } else if (key == "maxParticles") num(key, v, c_.maxParticles);
        else if (key == "emitPerSec") num(key, v, c_.emitPerSec);
        else if (key == "emitterDurationSec") num(key, v, c_.emitterDurationSec);
        else if (key == "lifeSec") num(key, v, c_.lifeSec);
        else if (key == "lifeVarSec") num(key, v, c_.lifeVarSec);
        else if (key == "angleDeg") num(key, v, c_.angleDeg);
        else if (key == "angleVarDeg") num(key, v, c_.angleVarDeg);
        else if (key == "speed") num(key, v, c_.speed);
        else if (key == "speedVar") num(key, v, c_.speedVar);
        else if (key == "gravity") reals(key, v, &c_.gravity.x, 2);
        else if (key == "spread") reals(key, v, &c_.spread.x, 2);
        else if (key == "startSize") num(key, v, c_.startSize);
        else if (key == "startSizeVar") num(key, v, c_.startSizeVar);
        else if (key == "endSize") num(key, v, c_.endSize);
        else if (key == "startSpinDeg") num(key, v, c_.startSpinDeg);
        else if (key == "endSpinDeg") num(key, v, c_.endSpinDeg);
        else if (key == "startColor") reals(key, v, &c_.startColor.r, 4);
        else if (key == "endColor") reals(key, v, &c_.endColor.r, 4);
        else if (key == "additive") {
            const std::string t = v.name();
            if (t == "true" || t == "false") c_.additive = t == "true";
            else wrongType(key);
        }
        // Unknown keys are ignored.
    }

    const std::string& file_;
    ParticleConfig& c_;
};

}  // namespace

ParticleSystem::ParticleSystem() = default;

void ParticleSystem::resetSeedCounter() { seedCounter = 0; }

bool ParticleSystem::init() {
    setAnchorPoint({0.5f, 0.5f});
    // The lowest bit is forced on because a xorshift state of 0 would stay 0 for good.
    rng_ = mixSeed(++seedCounter) | 1;
    return true;
}

bool ParticleSystem::loadConfig(const std::string& file, ParticleConfig& out) {
    const auto text = FileUtils::instance().readText(file);
    if (!text) return false;
    pugi::xml_document doc;
    const pugi::xml_parse_result ok = doc.load_buffer(text->data(), text->size());
    // Looking up children of an empty pugixml node gives another empty node, so this is fine even
    // after a failed parse; the test below covers both cases.
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!ok || !dict) {
        log("particle file %s is not a property list: %s", file.c_str(), ok.description());
        return false;
    }
    // Starts from the defaults, so keys absent from the file keep them. out is written only on
    // success.
    ParticleConfig c;
    PlistReader(file, c).read(dict);
    // Room for every particle is reserved up front: a file asking for billions must not take the memory.
    if (c.maxParticles > kMaxParticles) {
        log("particle file %s: maxParticles %d is more than %d; %d kept", file.c_str(), c.maxParticles,
            kMaxParticles, kMaxParticles);
        c.maxParticles = kMaxParticles;
    }
    // A negative count would turn into a huge size when applyConfig() converts it for reserve().
    // With 0 the system emits nothing.
    c.maxParticles = std::max(0, c.maxParticles);
    out = c;
    return true;
}

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    RefPtr<ParticleSystem> p = createNode<ParticleSystem>();
    ParticleConfig c;
    if (!loadConfig(file, c)) {
        reportMissing("particle", file);
        return p;  // inert: never emits
    }
    p->applyConfig(c);
    return p;
}

RefPtr<ParticleSystem> ParticleSystem::createWithConfig(const ParticleConfig& config) {
    RefPtr<ParticleSystem> p = createNode<ParticleSystem>();
    p->applyConfig(config);
    return p;
}

void ParticleSystem::applyConfig(const ParticleConfig& config) {
    config_ = config;
    valid_ = true;
    // Needs the current stage's texture cache when the config names a picture.
    texture_ = config_.picture.empty() ? sharedSoftDot() : Stage::current().textureCache().get(config_.picture);
    particles_.clear();
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    emitDebt_ = 0;
    emittingSec_ = 0;
    active_ = autoStart_;
}

void ParticleSystem::setAutoStart(bool on) {
    autoStart_ = on;
    // applyConfig() has already set active_ by the time a caller gets the system from create(), so
    // the new setting is applied here too, but only before any emitting time has passed. A system
    // that has begun is left as it is.
    if (valid_ && particles_.empty() && emittingSec_ == 0) active_ = on;
}

// Starts emission over even when autoStart_ is off; a system without a config stays idle.
void ParticleSystem::restart() {
    particles_.clear();
    emitDebt_ = 0;
    emittingSec_ = 0;
    active_ = valid_;
}

// Ends emission only: update() goes on moving the live particles until their time is up.
void ParticleSystem::stop() { active_ = false; }

void ParticleSystem::onEnter() {
    // Leaving the stage unschedules the update, so each entry has to ask again. At this point the
    // node is not yet running, so the call only sets the flag and Node::onEnter() does the
    // registering.
    scheduleUpdate();
    Node::onEnter();
}

float ParticleSystem::random01() {
    // xorshift64*
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    const uint64_t r = rng_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, so the result goes from 0 to 16777215 / 16777216 and
    // never reaches 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1u << 24);
}

float ParticleSystem::randomSigned() { return random01() * 2 - 1; }

void ParticleSystem::emitOne(Vec2 emitterWorld) {
    const ParticleConfig& c = config_;
    Particle p;
    p.position = emitterWorld + Vec2(c.spread.x * randomSigned(), c.spread.y * randomSigned());
    // Degrees from the x axis, counter-clockwise with y up: angleDeg 90 with angleVarDeg 20 gives
    // directions between 70 and 110, around straight up.
    const double angle = (c.angleDeg + c.angleVarDeg * randomSigned()) * std::numbers::pi / 180.0;
    const float speed = c.speed + c.speedVar * randomSigned();
    p.velocity = Vec2(static_cast<float>(std::cos(angle)) * speed, static_cast<float>(std::sin(angle)) * speed);
    // The floor keeps a large variation from giving a zero or negative life, which update()
    // divides by.
    p.lifeSec = std::max(0.01f, static_cast<float>(c.lifeSec + c.lifeVarSec * randomSigned()));
    p.startSize = std::max(0.0f, c.startSize + c.startSizeVar * randomSigned());
    p.size = p.startSize;
    p.rotationDeg = c.startSpinDeg;
    p.color = c.startColor;
    particles_.push_back(p);
}

void ParticleSystem::update(double dtSec) {
    if (!valid_) return;
    const float dt = static_cast<float>(dtSec);
    const ParticleConfig& c = config_;
    // Age, move and fade the live ones; drop the dead in place (oldest stay first).
    std::size_t keep = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        // Works on a copy and writes it back at keep, which never runs ahead of i, so no particle
        // is overwritten before it has been read.
        Particle p = particles_[i];
        p.ageSec += dt;
        if (p.ageSec >= p.lifeSec) continue;
        // Stays below 1 because the expired ones were skipped above; the end size, spin and colour
        // are approached but not quite reached.
        const float f = p.ageSec / p.lifeSec;
        // Velocity changes before position: from rest, with gravity.y -100 and dt 0.1, the speed
        // becomes -10 and the particle moves by -1 in this same step.
        p.velocity += c.gravity * dt;
        p.position += p.velocity * dt;
        p.size = lerp(p.startSize, c.endSize, f);
        p.rotationDeg = lerp(c.startSpinDeg, c.endSpinDeg, f);
        p.color = {lerp(c.startColor.r, c.endColor.r, f), lerp(c.startColor.g, c.endColor.g, f),
                   lerp(c.startColor.b, c.endColor.b, f), lerp(c.startColor.a, c.endColor.a, f)};
        particles_[keep++] = p;
    }
    particles_.resize(keep);

    if (!active_) return;
    emittingSec_ += dtSec;
    // Carries fractions of a particle between frames. At 50 per second and 1/60 s a frame adds
    // about 0.83: the first emits none, the second reaches 1.67, emits one and keeps 0.67.
    emitDebt_ += c.emitPerSec * dtSec;
    const Size s = contentSize();
    // The anchor point in world coordinates, worked out once per frame, so particles emitted in
    // the same frame share one centre.
    const Vec2 at = convertToWorldSpace(Vec2(anchorPoint().x * s.width, anchorPoint().y * s.height));
    const std::size_t cap = static_cast<std::size_t>(c.maxParticles);
    while (emitDebt_ >= 1 && particles_.size() < cap) {
        emitOne(at);
        emitDebt_ -= 1;
    }
    // A full system does not save up a burst for later.
    emitDebt_ = std::min(emitDebt_, 1.0);
    // A negative duration emits without end. The test comes after emission, so even a duration of
    // 0 gets one emitting frame, and the small tolerance absorbs rounding in the summed frame
    // times.
    if (c.emitterDurationSec >= 0 && emittingSec_ >= c.emitterDurationSec - 1e-9) active_ = false;
}

}  // namespace engine
