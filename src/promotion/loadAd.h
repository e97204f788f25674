#pragma once
// The interstitial sequence of the make-up and wedding levels: asks the host
// to load an interstitial and, 0.1 s later, to show it, behind a hidden
// loading overlay whose bar fills at once; keeps "isOnLoading" and
// "BigBannerload" up to date. Owned by the scene that starts it.

#include "engine/base/Types.h"

namespace engine {
class Menu;
class Node;
class ProgressBar;
class Sprite;
}  // namespace engine

class loadAd {
public:
    // Keeps the layer and the menu (may be null) and runs the sequence.
    void loadInterAd(engine::Node* layer, engine::Menu* menu);
    // The sequence itself.
    void showImage();

private:
    engine::Node* layer_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* strip_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    engine::Vec2 barPosition_;
    float speed_ = 2.0f;
};
