/*
 * Keeps a sprite's content size equal to the part of the texture it shows: every picture change
 * ends in the RefPtr overload of setTexture, which resets the shown rectangle to the whole
 * picture.
 */
#include "engine/scene/Sprite.h"

#include "engine/pictures/TextureCache.h"
#include "engine/scene/Stage.h"

namespace engine {

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

RefPtr<Sprite> Sprite::create() { return createNode<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& file) {
    RefPtr<Sprite> s = create();
    // A miss is reported by the cache and leaves the sprite empty.
    s->setTexture(Stage::current().textureCache().get(file));
    return s;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture) {
    RefPtr<Sprite> s = create();
    s->setTexture(std::move(texture));
    return s;
}

void Sprite::setTexture(const std::string& file) {
    // Asking again for the picture already shown returns early, so a rectangle set by
    // setTextureRect survives.
    if (texture_ && texture_->name() == file) return;
    // A miss gives null, which would empty the sprite if passed on.
    if (RefPtr<Texture> t = Stage::current().textureCache().get(file)) setTexture(std::move(t));
}

void Sprite::setTexture(RefPtr<Texture> texture) {
    texture_ = std::move(texture);
    const float w = texture_ ? static_cast<float>(texture_->width()) : 0;
    const float h = texture_ ? static_cast<float>(texture_->height()) : 0;
    textureRect_ = Rect(0, 0, w, h);
    setContentSize(Size(w, h));
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

}  // namespace engine
