#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/Log.h"
#include "engine/render/Capture.h"
#include "engine/render/Display.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {

// How many bytes of pixels decode at once before they go up.
constexpr size_t kDecodeBatchBytes = size_t(8) << 20;

void destroyGpuTexture(void* handle) { SDL_DestroyTexture(static_cast<SDL_Texture*>(handle)); }

Uint8 toByte(float v) { return Uint8(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

Renderer::Renderer(Display& display)
    : display_(display), sdl_(display.renderer()), designH_(float(display.designHeight())) {
    modes_ = chooseBlendModes(sdl_);
    batch_.setRectangleMode(!display.accelerated());
}

Renderer::~Renderer() {
    for (WeakPtr<Texture>& w : uploaded_)
        if (Texture* t = w.get(); t && t->gpuOwner() == this) t->clearGpuHandle();
    if (captureTarget_) SDL_DestroyTexture(captureTarget_);
}

SDL_Texture* Renderer::gpuTexture(Texture* texture) {
    if (!texture) return nullptr;
    if (texture->gpuOwner() == this && texture->gpuHandle()) return static_cast<SDL_Texture*>(texture->gpuHandle());
    for (WeakPtr<Texture>& w : failed_)
        if (w.get() == texture) return nullptr;
    // Pictures decoded premultiplied for another kind of renderer decode again straight.
    if (texture->isPremultiplied() && !modes_.premultiplied) texture->releaseSurface();
    SDL_Texture* gpu = uploadSurface(sdl_, texture->surface(), modes_, texture->isPremultiplied());
    if (!gpu) {
        failed_.emplace_back(texture);
        return nullptr;
    }
    texture->setGpuHandle(gpu, destroyGpuTexture, this);
    ++uploads_;
    // Pictures from files decode again if another renderer needs them; those made in memory keep their pixels.
    if (!texture->path().empty()) texture->releaseSurface();
    // Forget textures that died since, so the list stays as long as the live ones.
    if (uploaded_.size() >= 2 * pruneMark_) {
        std::erase_if(uploaded_, [](const WeakPtr<Texture>& w) { return w.get() == nullptr; });
        pruneMark_ = std::max<size_t>(16, uploaded_.size());
    }
    uploaded_.emplace_back(texture);
    return gpu;
}

SDL_Color Renderer::vertexColor(uint8_t r, uint8_t g, uint8_t b, float alpha) const {
    float a = std::clamp(alpha, 0.0f, 1.0f);
    if (modes_.premultiplied) return {toByte(r * a), toByte(g * a), toByte(b * a), toByte(a * 255)};
    return {r, g, b, toByte(a * 255)};
}

void Renderer::draw() {
    bool capture = capturePending();
    int dw = display_.designWidth(), dh = display_.designHeight();
    bool resized = display_.outputWidth() != dw || display_.outputHeight() != dh;
    // Captures are always read back at the design size: a window of another size draws that frame
    // into a design-size target first, then shows the target stretched.
    bool viaTarget = capture && resized;
    if (viaTarget && !captureTarget_) {
        captureTarget_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, dw, dh);
        if (captureTarget_) SDL_SetTextureScaleMode(captureTarget_, SDL_ScaleModeLinear);
    }
    viaTarget = viaTarget && captureTarget_ && SDL_SetRenderTarget(sdl_, captureTarget_) == 0;
    if (viaTarget) SDL_RenderSetScale(sdl_, 1, 1);

    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    stats_ = {};
    batch_.begin(sdl_);

    const TransitionState& fade = Stage::current().transition();
    if (fade.active) {
        // The old scene darkens to black in the first half, the new one brightens in the second.
        bool firstHalf = fade.progress < 0.5;
        Scene* shown = firstHalf ? fade.from : fade.to;
        float black = float(firstHalf ? fade.progress * 2 : (1 - fade.progress) * 2);
        if (shown) drawScene(shown);
        drawBlack(shown ? black : 1.0f);
        // The old scene is not drawn again: its pictures leave the GPU now rather than at the
        // fade's end, so two screens' pictures are not up at once.
        if (!firstHalf) releaseLeavingScene(fade.from);
    } else if (Scene* scene = Stage::current().runningScene()) {
        drawScene(scene);
    }
    batch_.flush();
    stats_.quads = batch_.quads();
    stats_.drawCalls += batch_.drawCalls();

    if (capture) readBackForCaptures(viaTarget || !resized);
    if (viaTarget) {
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_RenderSetScale(sdl_, display_.scaleX(), display_.scaleY());
        SDL_SetTextureBlendMode(captureTarget_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl_, captureTarget_, nullptr, nullptr);
    }
}

void Renderer::renderFrame() {
    draw();
    display_.present();
    deliverCaptures(waitForCaptures_);
    presentedValid_ = false;
}

uint64_t Renderer::frameSignature() {
    dryRun_ = true;
    batch_.setDryRun(true);
    batch_.begin(sdl_);
    if (Scene* scene = Stage::current().runningScene()) drawScene(scene);
    int size[2] = {display_.outputWidth(), display_.outputHeight()};
    batch_.sign(size, sizeof size);
    batch_.sign(&uploads_, sizeof uploads_);
    batch_.setDryRun(false);
    dryRun_ = false;
    return batch_.signature();
}

bool Renderer::renderFrameIfChanged() {
    // A fade changes every frame, and a capture needs its frame drawn.
    bool comparable = !Stage::current().transition().active && !capturePending();
    uint64_t signature = comparable ? frameSignature() : 0;
    if (comparable && presentedValid_ && signature == presentedSignature_) {
        deliverCaptures(waitForCaptures_);  // a photo's PNG finished since
        return false;
    }
    uint64_t uploadsBefore = uploads_;
    renderFrame();
    // The signature's pass uploaded the new pictures; one more here would not be in it.
    presentedValid_ = comparable && uploads_ == uploadsBefore;
    presentedSignature_ = signature;
    return true;
}

void Renderer::readBackForCaptures(bool designSized) {
    int dw = display_.designWidth(), dh = display_.designHeight();
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = frame != nullptr;
    if (ok && designSized) {
        SDL_Rect all{0, 0, dw, dh};
        ok = SDL_RenderReadPixels(sdl_, &all, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) == 0;
    } else if (ok) {
        // No target textures here: read the whole window and scale it down to the design size.
        int ow = display_.outputWidth(), oh = display_.outputHeight();
        SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32);
        ok = full && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, full->pixels, full->pitch) == 0 &&
             SDL_BlitScaled(full, nullptr, frame, nullptr) == 0;
        if (full) SDL_FreeSurface(full);
    }
    if (!ok && frame) {
        SDL_FreeSurface(frame);
        frame = nullptr;
    }
    fulfilCaptures(frame ? std::shared_ptr<SDL_Surface>(frame, SDL_FreeSurface) : nullptr);
}

void Renderer::drawScene(Node* root) {
    collectDrawList(root, items_);
    if (!dryRun_) stats_.nodes += int(items_.size());
    decodeNewPictures();
    for (const DrawItem& item : items_) {
        switch (item.node->drawKind()) {
            case DrawKind::Sprite: drawSprite(item); break;
            case DrawKind::ProgressBar: drawProgressBar(item); break;
            case DrawKind::Particles: drawParticles(item); break;
            case DrawKind::None: break;
        }
    }
}

void Renderer::decodeNewPictures() {
    newPictures_.clear();
    for (const DrawItem& item : items_) {
        Texture* t = nullptr;
        switch (item.node->drawKind()) {
            case DrawKind::Sprite: t = static_cast<Sprite*>(item.node)->texture(); break;
            case DrawKind::ProgressBar: t = static_cast<ProgressBar*>(item.node)->texture(); break;
            case DrawKind::Particles: {
                auto* system = static_cast<ParticleSystem*>(item.node);
                if (!system->particles().empty()) t = system->texture();
                break;
            }
            case DrawKind::None: break;
        }
        if (t && !t->isDecoded() && !(t->gpuOwner() == this && t->gpuHandle())) newPictures_.push_back(t);
    }
    if (newPictures_.size() < 2) return;
    std::sort(newPictures_.begin(), newPictures_.end());
    newPictures_.erase(std::unique(newPictures_.begin(), newPictures_.end()), newPictures_.end());
    // A screen's first frame: its pictures decode together rather than one by one as they are
    // drawn, a few megabytes at a time, each batch going up before the next decodes (all of a
    // screen's pixels decoded at once would be a second copy of its pictures in memory).
    std::vector<Texture*> batch;
    size_t batchBytes = 0;
    for (size_t i = 0; i < newPictures_.size(); ++i) {
        Texture* t = newPictures_[i];
        batch.push_back(t);
        batchBytes += size_t(std::max(t->width(), 0)) * size_t(std::max(t->height(), 0)) * 4;
        if (batchBytes < kDecodeBatchBytes && i + 1 < newPictures_.size()) continue;
        Texture::decodeAll(batch, modes_.premultiplied);
        for (Texture* decoded : batch) gpuTexture(decoded);
        batch.clear();
        batchBytes = 0;
    }
}

void Renderer::releaseLeavingScene(Scene* leaving) {
    if (!leaving || leaving == released_.get()) return;
    released_ = WeakPtr<Scene>(leaving);
    // What this frame drew stays up; the rest of the leaving scene's pictures go.
    drawnNow_.clear();
    for (const DrawItem& item : items_)
        if (item.node->drawKind() == DrawKind::Sprite)
            if (Texture* t = static_cast<Sprite*>(item.node)->texture()) drawnNow_.push_back(t);
    std::sort(drawnNow_.begin(), drawnNow_.end());
    collectVisitOrder(leaving, leavingNodes_);
    int freed = 0;
    for (Node* n : leavingNodes_) {
        Texture* t = n->drawKind() == DrawKind::Sprite        ? static_cast<Sprite*>(n)->texture()
                     : n->drawKind() == DrawKind::ProgressBar ? static_cast<ProgressBar*>(n)->texture()
                     : n->drawKind() == DrawKind::Particles   ? static_cast<ParticleSystem*>(n)->texture()
                                                              : nullptr;
        if (!t || t->gpuOwner() != this || !t->gpuHandle() || t->path().empty()) continue;
        if (std::binary_search(drawnNow_.begin(), drawnNow_.end(), t)) continue;
        t->clearGpuHandle();
        ++freed;
    }
#ifdef __GLIBC__
    // The pictures' memory goes back to the system, not only to the allocator's free lists.
    if (freed > 0) malloc_trim(0);
#endif
}

void Renderer::drawSprite(const DrawItem& item) {
    auto* sprite = static_cast<Sprite*>(item.node);
    Texture* texture = sprite->texture();
    Size size = sprite->contentSize();
    if (!texture || size.empty() || texture->width() <= 0 || texture->height() <= 0) return;
    SDL_Texture* gpu = gpuTexture(texture);
    if (!gpu) return;
    const Rect& r = sprite->textureRect();
    float tw = float(texture->width()), th = float(texture->height());
    float u0 = r.minX() / tw, u1 = r.maxX() / tw;
    float v0 = r.minY() / th, v1 = r.maxY() / th;  // the rect's origin is its top left
    if (sprite->isFlippedX()) std::swap(u0, u1);
    if (sprite->isFlippedY()) std::swap(v0, v1);
    Color3B c = sprite->color();
    SDL_Color col = vertexColor(c.r, c.g, c.b, item.opacity / 255.0f);
    const AffineTransform& m = item.world;
    Vec2 tl = m.apply(Vec2(0, size.height)), tr = m.apply(Vec2(size.width, size.height));
    Vec2 bl = m.apply(Vec2(0, 0)), br = m.apply(Vec2(size.width, 0));
    SDL_Vertex v[4] = {{toScreen(tl.x, tl.y), col, {u0, v0}},
                       {toScreen(tr.x, tr.y), col, {u1, v0}},
                       {toScreen(bl.x, bl.y), col, {u0, v1}},
                       {toScreen(br.x, br.y), col, {u1, v1}}};
    batch_.add(gpu, modes_.normal, v);
}

void Renderer::drawProgressBar(const DrawItem& item) {
    auto* bar = static_cast<ProgressBar*>(item.node);
    Sprite* sprite = bar->sprite();
    Texture* texture = bar->texture();
    Size size = bar->contentSize();
    if (!sprite || !texture || size.empty() || texture->width() <= 0 || texture->height() <= 0) return;
    SDL_Texture* gpu = gpuTexture(texture);
    if (!gpu) return;
    const Rect& r = sprite->textureRect();
    float tw = float(texture->width()), th = float(texture->height());
    bool flipX = sprite->isFlippedX(), flipY = sprite->isFlippedY();
    // A point given as fractions of the bar (origin bottom left) to texture coordinates.
    auto uv = [&](float fx, float fy) -> SDL_FPoint {
        if (flipX) fx = 1 - fx;
        if (flipY) fy = 1 - fy;
        return {(r.minX() + fx * r.size.width) / tw, (r.minY() + (1 - fy) * r.size.height) / th};
    };
    Color3B bc = bar->color(), sc = sprite->color();
    SDL_Color col = vertexColor(Uint8(bc.r * sc.r / 255), Uint8(bc.g * sc.g / 255), Uint8(bc.b * sc.b / 255),
                                item.opacity / 255.0f * sprite->opacity() / 255.0f);
    const AffineTransform& m = item.world;
    auto corner = [&](float fx, float fy) -> SDL_Vertex {
        Vec2 p = m.apply(Vec2(fx * size.width, fy * size.height));
        return {toScreen(p.x, p.y), col, uv(fx, fy)};
    };
    if (bar->type() == ProgressBar::Type::Bar) {
        Rect f = bar->visibleFraction();
        if (f.size.empty()) return;
        SDL_Vertex v[4] = {corner(f.minX(), f.maxY()), corner(f.maxX(), f.maxY()), corner(f.minX(), f.minY()),
                           corner(f.maxX(), f.minY())};
        batch_.add(gpu, modes_.normal, v);
        return;
    }
    bar->radialFan(fanPoints_);
    if (fanPoints_.size() < 3) return;
    fan_.clear();
    for (size_t i = 1; i + 1 < fanPoints_.size(); ++i) {
        fan_.push_back(corner(fanPoints_[0].x, fanPoints_[0].y));
        fan_.push_back(corner(fanPoints_[i].x, fanPoints_[i].y));
        fan_.push_back(corner(fanPoints_[i + 1].x, fanPoints_[i + 1].y));
    }
    if (dryRun_) {
        batch_.sign(&gpu, sizeof gpu);
        batch_.sign(fan_.data(), fan_.size() * sizeof(SDL_Vertex));
        return;
    }
    batch_.flush();
    SDL_SetTextureBlendMode(gpu, modes_.normal);
    SDL_RenderGeometry(sdl_, gpu, fan_.data(), int(fan_.size()), nullptr, 0);
    ++stats_.drawCalls;
}

void Renderer::drawParticles(const DrawItem& item) {
    auto* system = static_cast<ParticleSystem*>(item.node);
    if (system->particles().empty()) return;
    Texture* texture = system->texture();
    SDL_Texture* gpu = gpuTexture(texture);
    if (!gpu) return;
    SDL_BlendMode blend = system->additive() ? modes_.additive : modes_.normal;
    Color3B tint = system->color();
    float nodeAlpha = item.opacity / 255.0f;
    for (const Particle& p : system->particles()) {
        float half = p.size * 0.5f;
        if (half <= 0) continue;
        float alpha = p.color.a * nodeAlpha;
        if (alpha <= 0) continue;
        SDL_Color col = vertexColor(toByte(p.color.r * tint.r), toByte(p.color.g * tint.g), toByte(p.color.b * tint.b),
                                    alpha);
        // Clockwise rotation in design space (y up).
        float rad = p.rotationDeg * float(M_PI / 180.0);
        float c = std::cos(rad) * half, s = std::sin(rad) * half;
        // Corner offsets for (-1, 1), (1, 1), (-1, -1), (1, -1) rotated clockwise.
        auto at = [&](float ox, float oy) {
            return toScreen(p.position.x + ox * c + oy * s, p.position.y - ox * s + oy * c);
        };
        SDL_Vertex v[4] = {{at(-1, 1), col, {0, 0}}, {at(1, 1), col, {1, 0}}, {at(-1, -1), col, {0, 1}},
                           {at(1, -1), col, {1, 1}}};
        batch_.add(gpu, blend, v);
    }
}

void Renderer::drawBlack(float alpha) {
    if (alpha <= 0) return;
    batch_.flush();
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, toByte(std::min(alpha, 1.0f) * 255));
    SDL_RenderFillRect(sdl_, nullptr);
}

}  // namespace engine
