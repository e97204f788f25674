#pragma once
// The paged item picker of levels 2 to 5: a panel in the level's layout shows
// one page of small item pictures of one category; category buttons open it,
// two arrow buttons turn the pages (wrapping at both ends), and touching a
// shown item picks it and closes the panel. Each level declares its picker as
// data (PickerConfig) and decides what a pick does.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

struct PickerConfig {
    std::string panel;                         // path of the panel from the level root
    std::string forwardButton, backButton;     // children of the panel
    std::vector<std::string> categoryButtons;  // paths from the level root, category 0, 1, ...
    std::function<std::string(int category)> folder;  // "CakeDeco/Applieditem1/" for category 0, ...
    std::string smallFolder;                   // "Small/" or "small/"
    int pageCount = 1;
    int slotsPerPage = 1;
    std::vector<engine::Vec2> slotPositions;   // slot s on every page, in the panel's coordinates
    int itemZ = 0;                             // local z-order of the item sprites in the panel
    bool stopEffectsOnShow = false;            // gridFun also silences the effects (levels 2 and 5)
    // Category buttons answer only while armed (levels 2 and 5); else whenever they are hit.
    bool armedCategoriesOnly = true;
};

// A picked item: its category and its number within the category (page * slots + slot).
struct Pick {
    int category = 0;
    int number = 0;
};

class ItemPicker {
public:
    // Finds the panel and buttons under `levelRoot` and builds every item sprite (tag = its number, name "slot" + slot).
    void setUp(engine::Node* levelRoot, PickerConfig config);

    // Shows the current page of the current category (every other item hidden).
    void gridFun();
    // Hides every item and the panel.
    void gridFunOut();
    // Turns the page forward / back, wrapping, and shows it.
    void pageForward();
    void pageBack();
    // Shows the panel on category c at the kept page.
    void openCategory(int category);

    // The category button under a world point that is visible (and armed, if the level arms them), or -1.
    int categoryAt(engine::Vec2 worldPoint) const;
    // Whether the visible forward / back button holds a world point (tested in the panel's coordinates).
    bool forwardHit(engine::Vec2 worldPoint) const;
    bool backHit(engine::Vec2 worldPoint) const;
    // The first visible item of the current category holding the world point, page 0 first, or -1.
    int itemAt(engine::Vec2 worldPoint) const;

    // The steps of levels 2 and 5, in order: category button (opens, click sound),
    // forward, back, then the pick while the grid is open (closes the panel).
    enum class Touch { None, Opened, Paged, Picked };
    Touch handleTouch(engine::Vec2 worldPoint, Pick& picked, const std::function<void()>& clickSound);

    // The full-size picture of item `number` of a category (folder + number + 1 + ".png").
    std::string fullPicture(int category, int number) const;
    std::string smallPicture(int category, int number) const;
    engine::Sprite* item(int category, int page, int slot) const;

    void armCategory(int category, bool armed);
    bool categoryArmed(int category) const;
    // Whether a category's button answers a touch now: shown (and armed, if the level arms them).
    bool categoryAnswers(int category) const;

    int categoryCount() const { return static_cast<int>(config_.categoryButtons.size()); }
    int pageCount() const { return config_.pageCount; }
    int slotsPerPage() const { return config_.slotsPerPage; }
    engine::Node* panel() const { return panel_; }
    engine::Node* forwardButton() const { return forward_; }
    engine::Node* backButton() const { return back_; }
    engine::Node* categoryButton(int category) const { return buttons_.at(category); }

    int currentCategory = 0;
    int currentPage = 0;
    bool gridOpen = false;

private:
    bool hitInParent(const engine::Node* node, engine::Vec2 worldPoint) const;
    void hideAllItems();

    PickerConfig config_;
    engine::Node* panel_ = nullptr;
    engine::Node* forward_ = nullptr;
    engine::Node* back_ = nullptr;
    std::vector<engine::Node*> buttons_;
    std::vector<bool> armed_;
    std::vector<engine::Sprite*> items_;  // [category][page][slot], flattened
};
