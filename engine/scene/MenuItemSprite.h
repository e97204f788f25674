#pragma once
// A button made of pictures: the normal one, and the one shown while pressed.
// Its content size is the normal picture's. It lives in a Menu, which handles
// the touches and calls the callback.

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class MenuItemSprite : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // An item from two sprites (selected may be null: the normal one stays).
    static RefPtr<MenuItemSprite> create(RefPtr<Sprite> normal, RefPtr<Sprite> selected, Callback callback);
    // An item from two picture files.
    static RefPtr<MenuItemSprite> create(const std::string& normalFile, const std::string& selectedFile,
                                         Callback callback);

    // Replaces the normal / pressed picture (the old sprite is dropped).
    void setNormalImage(RefPtr<Sprite> sprite);
    void setSelectedImage(RefPtr<Sprite> sprite);
    Sprite* normalImage() const { return normal_; }
    Sprite* selectedImage() const { return selected_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // A disabled item ignores touches.
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // Pressed look on / off (the menu calls these).
    void selected();
    void unselected();
    bool isSelected() const { return selectedState_; }
    // Calls the callback with this item as sender.
    void activate();

    MenuItemSprite();
    bool init() override;

private:
    void refreshLook();
    Sprite* normal_ = nullptr;    // children of the item
    Sprite* selected_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selectedState_ = false;
};

}  // namespace engine
