/*
 * Turns what the director shows into a flat list of quads and draws that list with plain SDL
 * calls. captureFrame picks the running scene, or one side of a fade, and addScene walks its draw
 * list in order, resolving nodes to a GPU texture, a rectangle, texture coordinates, a transform
 * and a final colour. drawBare then only transforms corners and batches neighbours. The records
 * borrow the renderer's textures, so a frame must be drawn while those still exist. countQuads
 * walks the same kind of draw list but needs no renderer.
 */
#include "bench/story/BareFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

namespace bench {

namespace {

// Clamping comes first so the cast can't wrap; adding 0.5 rounds, and 255.5 still truncates to
// 255.
Uint8 toByte(float v) { return Uint8(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Takes channels up to 255 and alpha up to 1. Premultiplied blending needs the colour scaled by
// alpha beforehand: red 200 at alpha 0.5 becomes 100, with an alpha byte of 128.
SDL_Color colour(const engine::BlendModes& modes, float r, float g, float b, float alpha) {
    float a = std::clamp(alpha, 0.0f, 1.0f);
    if (modes.premultiplied) return {toByte(r * a), toByte(g * a), toByte(b * a), toByte(a * 255)};
    return {toByte(r), toByte(g), toByte(b), toByte(a * 255)};
}

void addScene(engine::Renderer& renderer, engine::Node* root, std::vector<engine::DrawItem>& items, BareFrame& out) {
    const engine::BlendModes& modes = renderer.blendModes();
    engine::collectDrawList(root, items);
    for (const engine::DrawItem& item : items) {
        switch (item.node->drawKind()) {
            case engine::DrawKind::Sprite: {
                auto* sprite = static_cast<engine::Sprite*>(item.node);
                engine::Texture* t = sprite->texture();
                engine::Size size = sprite->contentSize();
                if (!t || size.empty() || t->width() <= 0 || t->height() <= 0) break;
                BareSprite s;
                // A null texture means a fade overlay to drawBare, so a sprite without a GPU
                // texture must be dropped here.
                if (!(s.texture = renderer.gpuTexture(t))) break;
                const engine::Rect& r = sprite->textureRect();
                s.u0 = r.minX() / t->width(), s.u1 = r.maxX() / t->width();
                s.v0 = r.minY() / t->height(), s.v1 = r.maxY() / t->height();
                if (sprite->isFlippedX()) std::swap(s.u0, s.u1);
                if (sprite->isFlippedY()) std::swap(s.v0, s.v1);
                s.x1 = size.width, s.y1 = size.height;
                s.world = item.world;
                engine::Color3B c = sprite->color();
                s.color = colour(modes, c.r, c.g, c.b, item.opacity / 255.0f);
                s.blend = modes.normal;
                out.push_back(s);
                break;
            }
            case engine::DrawKind::ProgressBar: {
                auto* bar = static_cast<engine::ProgressBar*>(item.node);
                engine::Sprite* sprite = bar->sprite();
                engine::Texture* t = bar->texture();
                engine::Size size = bar->contentSize();
                if (!sprite || !t || size.empty() || t->width() <= 0 || t->height() <= 0) break;
                BareSprite s;
                if (!(s.texture = renderer.gpuTexture(t))) break;
                // The visible part as a rectangle (a radial bar counts as its whole picture).
                engine::Rect f = bar->type() == engine::ProgressBar::Type::Bar ? bar->visibleFraction()
                                                                                : engine::Rect{{0, 0}, {1, 1}};
                if (f.size.empty()) break;
                const engine::Rect& r = sprite->textureRect();
                s.x0 = f.minX() * size.width, s.x1 = f.maxX() * size.width;
                s.y0 = f.minY() * size.height, s.y1 = f.maxY() * size.height;
                s.u0 = (r.minX() + f.minX() * r.size.width) / t->width();
                s.u1 = (r.minX() + f.maxX() * r.size.width) / t->width();
                // The fraction counts y from the bottom while v runs down from the top, hence the
                // 1 - f. For a bar showing its lowest quarter, f.maxY is 0.25, so v0 lies three
                // quarters down the texture rectangle and v1 at its bottom.
                s.v0 = (r.minY() + (1 - f.maxY()) * r.size.height) / t->height();
                s.v1 = (r.minY() + (1 - f.minY()) * r.size.height) / t->height();
                s.world = item.world;
                s.color = colour(modes, 255, 255, 255, item.opacity / 255.0f);
                s.blend = modes.normal;
                out.push_back(s);
                break;
            }
            case engine::DrawKind::Particles: {
                auto* system = static_cast<engine::ParticleSystem*>(item.node);
                if (system->particles().empty()) break;
                SDL_Texture* gpu = renderer.gpuTexture(system->texture());
                if (!gpu) break;
                engine::Color3B tint = system->color();
                for (const engine::Particle& p : system->particles()) {
                    float half = p.size * 0.5f;
                    float alpha = p.color.a * item.opacity / 255.0f;
                    if (half <= 0 || alpha <= 0) continue;
                    BareSprite s;
                    s.texture = gpu;
                    s.blend = system->additive() ? modes.additive : modes.normal;
                    // A square of the particle's size, turned clockwise about its centre.
                    float rad = p.rotationDeg * float(M_PI / 180.0);
                    float c = std::cos(rad), n = std::sin(rad);
                    // At 90 degrees c is 0 and n is 1, so the local point (1, 0) lands at (0, -1),
                    // straight down with y pointing up.
                    s.world = {c, -n, n, c, p.position.x, p.position.y};
                    s.x0 = s.y0 = -half;
                    s.x1 = s.y1 = half;
                    s.color = colour(modes, p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, alpha);
                    out.push_back(s);
                }
                break;
            }
            case engine::DrawKind::None: break;
        }
    }
}

}  // namespace

void captureFrame(engine::Renderer& renderer, BareFrame& out) {
    static std::vector<engine::DrawItem> items;
    out.clear();
    const engine::TransitionState& fade = engine::Director::instance().transition();
    engine::Node* shown = engine::Director::instance().runningScene();
    float black = 0;
    if (fade.active) {
        // The first half darkens the old scene and the second brightens the new one: progress 0.25
        // shows `from` under half black, 0.75 shows `to` under half black. A missing scene gives
        // full black.
        bool firstHalf = fade.progress < 0.5;
        shown = firstHalf ? fade.from : fade.to;
        black = shown ? float(firstHalf ? fade.progress * 2 : (1 - fade.progress) * 2) : 1.0f;
    }
    if (shown) addScene(renderer, shown, items, out);
    if (black > 0) {
        BareSprite overlay;
        overlay.color = {0, 0, 0, toByte(std::min(black, 1.0f) * 255)};
        out.push_back(overlay);
    }
}

// Checks less than addScene does, so the count can exceed the captured frame: a sprite with an
// empty size still counts here, though addScene skips it.
int countQuads(engine::Node* scene) {
    static std::vector<engine::DrawItem> items;
    if (!scene) return 0;
    engine::collectDrawList(scene, items);
    int quads = 0;
    for (const engine::DrawItem& item : items) {
        switch (item.node->drawKind()) {
            case engine::DrawKind::Sprite: quads += static_cast<engine::Sprite*>(item.node)->texture() ? 1 : 0; break;
            case engine::DrawKind::ProgressBar: ++quads; break;
            case engine::DrawKind::Particles:
                quads += int(static_cast<engine::ParticleSystem*>(item.node)->particleCount());
                break;
            case engine::DrawKind::None: break;
        }
    }
    return quads;
}

// Only neighbours with the same texture and blend share a batch, so the drawing order is kept.
// `vertices` must come in empty and is left empty; `indices` keeps its contents between calls and
// must hold nothing but the pattern built here.
void drawBare(SDL_Renderer* sdl, const BareFrame& frame, float designH, std::vector<SDL_Vertex>& vertices,
              std::vector<int>& indices) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    auto flush = [&](SDL_Texture* texture, SDL_BlendMode blend) {
        if (vertices.empty()) return;
        size_t quads = vertices.size() / 4;
        // The pattern is the same for every batch, so the list only ever grows. With 6 indices
        // present, b is 4 and the second quad gets 4, 5, 6, 6, 5, 7.
        while (indices.size() < quads * 6) {
            int b = int(indices.size() / 6 * 4);
            for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(b + k);
        }
        // The blend mode belongs to the texture, and one texture may be drawn with different
        // blends, so each batch sets it again.
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderGeometry(sdl, texture, vertices.data(), int(vertices.size()), indices.data(), int(quads * 6));
        vertices.clear();
    };
    SDL_Texture* runTexture = nullptr;
    SDL_BlendMode runBlend = SDL_BLENDMODE_NONE;
    for (const BareSprite& s : frame) {
        if (!s.texture) {
            // The fade must cover everything before it, so waiting quads go out first.
            flush(runTexture, runBlend);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, s.color.a);
            SDL_RenderFillRect(sdl, nullptr);
            continue;
        }
        if (s.texture != runTexture || s.blend != runBlend) {
            flush(runTexture, runBlend);
            runTexture = s.texture;
            runBlend = s.blend;
        }
        const engine::AffineTransform& m = s.world;
        auto corner = [&](float x, float y, float u, float v) {
            SDL_Vertex out;
            // SDL's y grows downwards: with designH 640, design y 100 becomes 540.
            out.position = {m.a * x + m.c * y + m.tx, designH - (m.b * x + m.d * y + m.ty)};
            out.color = s.color;
            out.tex_coord = {u, v};
            vertices.push_back(out);
        };
        // The order is top left, top right, bottom left, bottom right, as the index pattern
        // expects; y1 is the top edge and so takes v0.
        corner(s.x0, s.y1, s.u0, s.v0);
        corner(s.x1, s.y1, s.u1, s.v0);
        corner(s.x0, s.y0, s.u0, s.v1);
        corner(s.x1, s.y0, s.u1, s.v1);
    }
    flush(runTexture, runBlend);
}

}  // namespace bench
