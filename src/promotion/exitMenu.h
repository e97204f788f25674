#pragma once
// The quit dialog of the back key. Every screen adds its own when it enters
// the stage. While open, a black overlay dims the screen and the touch gate is
// closed; "yes" ends the game, "no" or the back key closes the dialog again.
// It is modal and on top: every node of it is drawn at its own global z-order
// (what the screen gives it, above all the screen holds: the photo and its
// buttons too), and while it is open every touch is its alone (claimed), and a
// drag under way when it opens is cancelled.

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Action;
class Menu;
class Timeline;
class Touch;
}  // namespace engine

class exitMenu : public engine::Layer {
public:
    // A dialog for `layer`; `menu` (may be null) is disabled while it is open.
    static engine::RefPtr<exitMenu> createExitMenu(engine::Menu* menu, engine::Node* layer);
    static engine::RefPtr<exitMenu> create(engine::Menu* menu, engine::Node* layer) {
        return createExitMenu(menu, layer);
    }

    // Builds the overlay, the dialog and the back-key listener.
    void loadDefault();
    bool isOpen() const { return open_; }

    bool initWith(engine::Menu* menu, engine::Node* layer);
    // Its overlay and dialog take its global z-order, which the screen has set by now.
    void onEnter() override;
    // The back-key listener is not bound to a node: it goes with the dialog.
    void onExit() override;
    ~exitMenu() override;

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onKeyReleased(engine::KeyCode key);
    void openDialog();
    // Closes it; "exitVisible" is written at once or `exitVisibleDelaySec` later.
    void closeDialog(double exitVisibleDelaySec);
    // Stops the timers a close left running (the gate reopening, "exitVisible" written).
    void cancelPendingClose();

    engine::Menu* menu_ = nullptr;
    engine::Node* owner_ = nullptr;
    bool open_ = false;
    bool settling_ = true;
    engine::Node* overlay_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* text_ = nullptr;
    engine::Node* yes_ = nullptr;
    engine::Node* no_ = nullptr;
    engine::RefPtr<engine::KeyboardListener> keyListener_;
    engine::RefPtr<engine::Action> gateTimer_, exitVisibleTimer_;
};
