/*
 * Keeps up to two child sprites for a button and shows one of them at a time. Changes of picture
 * or pressed state end in refreshLook(), which chooses from selectedState_ and from whether a
 * pressed picture exists. The item's child list owns the sprites, while normal_ and selected_ are
 * plain pointers into it, so pictures must be swapped through the setters to keep the two in step.
 */
#include "engine/scene/MenuItemSprite.h"

namespace engine {

MenuItemSprite::MenuItemSprite() = default;

bool MenuItemSprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

RefPtr<MenuItemSprite> MenuItemSprite::create(RefPtr<Sprite> normal, RefPtr<Sprite> selected, Callback callback) {
    RefPtr<MenuItemSprite> item = createNode<MenuItemSprite>();
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->callback_ = std::move(callback);
    return item;
}

RefPtr<MenuItemSprite> MenuItemSprite::create(const std::string& normalFile, const std::string& selectedFile,
                                              Callback callback) {
    return create(Sprite::create(normalFile), Sprite::create(selectedFile), std::move(callback));
}

void MenuItemSprite::setNormalImage(RefPtr<Sprite> sprite) {
    if (sprite.get() == normal_) return;
    if (normal_) removeChild(normal_);
    // Taken before the move into addChild() below, which leaves sprite empty.
    normal_ = sprite.get();
    if (sprite) {
        // The pictures sit at the item's origin; the item takes the normal picture's size.
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(0, 0);
        addChild(std::move(sprite));
        setContentSize(normal_->contentSize());
    } else {
        setContentSize(Size());
    }
    refreshLook();
}

void MenuItemSprite::setSelectedImage(RefPtr<Sprite> sprite) {
    if (sprite.get() == selected_) return;
    if (selected_) removeChild(selected_);
    selected_ = sprite.get();
    if (sprite) {
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(0, 0);
        addChild(std::move(sprite));
    }
    refreshLook();
}

// Without a pressed picture pressedLook stays false, so the normal picture remains visible while
// the item is held.
void MenuItemSprite::refreshLook() {
    const bool pressedLook = selectedState_ && selected_;
    if (normal_) normal_->setVisible(!pressedLook);
    if (selected_) selected_->setVisible(pressedLook);
}

void MenuItemSprite::selected() {
    selectedState_ = true;
    refreshLook();
}

void MenuItemSprite::unselected() {
    selectedState_ = false;
    refreshLook();
}

void MenuItemSprite::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItemSprite> keep(this);  // the callback may take the menu off the stage
    // Runs a copy, because the callback may call setCallback() on this item and replace callback_
    // in mid-call.
    Callback fn = callback_;
    fn(this);
}

}  // namespace engine
