#pragma once
// A group of menu items with its own touch handling: a one-by-one, swallowing
// touch listener bound to the menu (scene-graph priority). Touch begin claims
// when it hits an enabled, visible item of a visible, enabled menu (all
// ancestors visible); the item shows its pressed picture; moving off the item
// unselects it; touch end on the item activates it; cancel unselects.
// The menu's origin is at its position (anchor (0, 0)), at (0, 0) by default.

#include <initializer_list>

#include "engine/scene/MenuItemSprite.h"

namespace engine {

class TouchListener;

class Menu : public Node {
public:
    // A menu holding these items (their positions are in the menu's coordinates).
    static RefPtr<Menu> create(std::initializer_list<RefPtr<MenuItemSprite>> items = {});
    // Adds an item.
    void addItem(RefPtr<MenuItemSprite> item, int localZ = 0);
    // A disabled menu ignores touches.
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // The item under a world point (enabled and visible), or null.
    MenuItemSprite* itemAt(Vec2 worldPoint) const;

    bool init() override;
    void onExit() override;

private:
    bool touchBegan(Vec2 worldPoint);
    void touchMoved(Vec2 worldPoint);
    void touchEnded(Vec2 worldPoint);
    void touchCancelled();
    bool enabled_ = true;
    WeakPtr<MenuItemSprite> selectedItem_;  // the item may be removed mid-touch
    TouchListener* listener_ = nullptr;
};

}  // namespace engine
