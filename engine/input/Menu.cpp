/*
 * Turns one touch at a time into a press of a menu item. The listener made in init feeds the
 * began, moved, ended and cancelled steps, which share selectedItem_, the item now shown pressed.
 * An item is activated only if the touch ends on it while it is selected.
 */
#include "engine/input/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Stage.h"

namespace engine {

RefPtr<Menu> Menu::create(std::initializer_list<RefPtr<MenuItemSprite>> items) {
    RefPtr<Menu> m = createNode<Menu>();
    for (auto& i : items) m->addItem(i);
    return m;
}

bool Menu::init() {
    setContentSize(Stage::current().designSize());
    setAnchorPoint({0, 0});
    RefPtr<TouchListener> l = TouchListener::create();
    l->setSwallowTouches(true);
    // The handlers hold a bare `this`, so they rely on the listener going away with the node it is
    // bound to.
    l->onTouchBegan = [this](const Touch& t) { return touchBegan(t.location()); };
    l->onTouchMoved = [this](const Touch& t) { touchMoved(t.location()); };
    l->onTouchEnded = [this](const Touch& t) { touchEnded(t.location()); };
    l->onTouchCancelled = [this](const Touch&) { touchCancelled(); };
    listener_ = l.get();
    Stage::current().addListener(l, this);
    return true;
}

void Menu::addItem(RefPtr<MenuItemSprite> item, int localZ) { addChild(std::move(item), localZ); }

MenuItemSprite* Menu::itemAt(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    // The item drawn on top wins.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        auto* item = dynamic_cast<MenuItemSprite*>(it->get());
        if (item && item->isEnabled() && touchHits(item, local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Vec2 worldPoint) {
    // While an item is pressed, a second touch is refused.
    if (!enabled_ || !isVisible() || selectedItem_.get()) return false;
    for (const Node* p = parent(); p; p = p->parent())
        if (!p->isVisible()) return false;
    MenuItemSprite* item = itemAt(worldPoint);
    if (!item) return false;
    selectedItem_ = WeakPtr<MenuItemSprite>(item);
    item->selected();
    return true;
}

void Menu::touchMoved(Vec2 worldPoint) {
    MenuItemSprite* now = itemAt(worldPoint);
    MenuItemSprite* was = selectedItem_.get();
    // Sliding from one item to another moves the pressed look along; sliding onto empty space
    // leaves nothing selected.
    if (now == was) return;
    if (was) was->unselected();
    selectedItem_ = WeakPtr<MenuItemSprite>(now);
    if (now) now->selected();
}

void Menu::touchEnded(Vec2 worldPoint) {
    MenuItemSprite* item = selectedItem_.get();
    // Cleared before activate, so the item's action finds no press in progress.
    selectedItem_ = WeakPtr<MenuItemSprite>();
    if (!item) return;
    item->unselected();
    if (item == itemAt(worldPoint)) item->activate();
}

void Menu::touchCancelled() {
    if (MenuItemSprite* item = selectedItem_.get()) item->unselected();
    selectedItem_ = WeakPtr<MenuItemSprite>();
}

// A menu leaving the stage in mid-touch must not keep an item pressed.
void Menu::onExit() {
    touchCancelled();
    Node::onExit();
}

}  // namespace engine
