#pragma once
// A picture on the screen. Its content size is the picture's size in pixels
// (one pixel per design unit). A missing picture gives an empty sprite (zero
// size, nothing drawn, never hit) and a "picture" miss; never null.

#include <string>

#include "engine/pictures/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // A sprite showing `file` (through the texture cache).
    static RefPtr<Sprite> create(const std::string& file);
    // A sprite showing a texture already loaded (null gives an empty sprite).
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture);
    // An empty sprite.
    static RefPtr<Sprite> create();

    // Shows another picture; on a miss reports it and keeps the current one.
    void setTexture(const std::string& file);
    // Shows this texture (null empties the sprite); the content size follows.
    void setTexture(RefPtr<Texture> texture);
    Texture* texture() const { return texture_.get(); }
    // Part of the texture shown, in pixels, origin top left (the whole picture).
    const Rect& textureRect() const { return textureRect_; }
    // Shows only this part of the texture (a cell of a sheet); the content size follows.
    void setTextureRect(const Rect& rect);

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    DrawKind drawKind() const override { return DrawKind::Sprite; }
    bool init() override;

private:
    RefPtr<Texture> texture_;
    Rect textureRect_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
