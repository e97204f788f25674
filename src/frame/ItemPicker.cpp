/*
 * Makes one small sprite for every item up front, then pages and switches categories merely by
 * changing which sprites are visible. setUp must run first, since the other methods use the nodes
 * it finds. currentCategory and currentPage choose what gridFun shows, and handleTouch turns a
 * touch into opening, paging or picking. gridOpen is set and cleared by handleTouch alone, so code
 * that calls openCategory itself has to manage it.
 */
#include "frame/ItemPicker.h"

#include "common/VoiceLines.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"

using namespace engine;

void ItemPicker::setUp(Node* levelRoot, PickerConfig config) {
    config_ = std::move(config);
    currentCategory = 0;
    currentPage = 0;
    gridOpen = false;
    panel_ = levelRoot->find(config_.panel);
    forward_ = panel_->find(config_.forwardButton);
    back_ = panel_->find(config_.backButton);
    buttons_.clear();
    for (const auto& path : config_.categoryButtons) buttons_.push_back(levelRoot->find(path));
    // Every category starts unarmed, so with armedCategoriesOnly none opens until armCategory is
    // called.
    armed_.assign(buttons_.size(), false);

    items_.clear();
    // The nesting of category, page, slot is the layout item() computes its index from; change
    // both together.
    for (int c = 0; c < categoryCount(); ++c)
        for (int p = 0; p < config_.pageCount; ++p)
            for (int s = 0; s < config_.slotsPerPage; ++s) {
                // Numbers run on across pages: with 6 slots a page, page 2, slot 3 is 2 * 6 + 3 =
                // 15, whose picture is 16.png.
                int n = p * config_.slotsPerPage + s;
                auto sprite = Sprite::create(smallPicture(c, n));
                // at() throws if slotPositions has fewer entries than slotsPerPage.
                sprite->setPosition(config_.slotPositions.at(s));
                sprite->setTag(n);
                // Named by slot, so scripts can find the item shown there ("@slot0").
                sprite->setName("slot" + std::to_string(s));
                items_.push_back(sprite.get());
                panel_->addChild(sprite, config_.itemZ);
            }
}

// Items count from 0 and files from 1. The parts are simply joined, so both folder strings must
// bring their own closing slash.
std::string ItemPicker::smallPicture(int category, int number) const {
    return config_.folder(category) + config_.smallFolder + std::to_string(number + 1) + ".png";
}

std::string ItemPicker::fullPicture(int category, int number) const {
    return config_.folder(category) + std::to_string(number + 1) + ".png";
}

Sprite* ItemPicker::item(int category, int page, int slot) const {
    // With 3 pages of 4 slots, category 1, page 2, slot 3 is (1 * 3 + 2) * 4 + 3 = 23. Only the
    // final index is checked: a page past the last would land in the next category.
    size_t index = (static_cast<size_t>(category) * config_.pageCount + page) * config_.slotsPerPage + slot;
    return index < items_.size() ? items_[index] : nullptr;
}

void ItemPicker::hideAllItems() {
    for (Sprite* s : items_) s->setVisible(false);
}

void ItemPicker::gridFun() {
    hideAllItems();
    if (config_.stopEffectsOnShow) {
        AudioEngine::instance().stopAllEffects();
        // The voice line's id is dropped along with the stopped effects.
        voice::allStopped();
    }
    for (int s = 0; s < config_.slotsPerPage; ++s)
        if (Sprite* sprite = item(currentCategory, currentPage, s)) sprite->setVisible(true);
}

void ItemPicker::gridFunOut() {
    hideAllItems();
    panel_->setVisible(false);
}

void ItemPicker::pageForward() {
    // Needs a pageCount of at least 1. With 3 pages, page 2 goes on to 0.
    currentPage = (currentPage + 1) % config_.pageCount;
    gridFun();
}

void ItemPicker::pageBack() {
    // Page 0 is handled apart because -1 % 3 is -1 in C++, not 2.
    currentPage = currentPage == 0 ? config_.pageCount - 1 : currentPage - 1;
    gridFun();
}

void ItemPicker::openCategory(int category) {
    // currentPage is left alone, so a page turned to in one category is also the one the next
    // category opens on.
    currentCategory = category;
    panel_->setVisible(true);
    gridFun();
}

bool ItemPicker::hitInParent(const Node* node, Vec2 worldPoint) const {
    const Node* parent = node->parent();
    // touchHits expects the point in the space of the node's parent; a node without one is tested
    // with the world point.
    Vec2 local = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    return touchHits(node, local);
}

int ItemPicker::categoryAt(Vec2 worldPoint) const {
    for (int c = 0; c < categoryCount(); ++c) {
        if (config_.armedCategoriesOnly && !armed_[c]) continue;
        if (hitInParent(buttons_[c], worldPoint)) return c;
    }
    return -1;
}

bool ItemPicker::forwardHit(Vec2 worldPoint) const { return hitInParent(forward_, worldPoint); }

bool ItemPicker::backHit(Vec2 worldPoint) const { return hitInParent(back_, worldPoint); }

int ItemPicker::itemAt(Vec2 worldPoint) const {
    Vec2 inPanel = panel_->convertToNodeSpace(worldPoint);
    // All pages are searched, but touchHits passes over hidden sprites, so after gridFun only the
    // current page can answer.
    for (int p = 0; p < config_.pageCount; ++p)
        for (int s = 0; s < config_.slotsPerPage; ++s) {
            Sprite* sprite = item(currentCategory, p, s);
            if (sprite && touchHits(sprite, inPanel))
                return p * config_.slotsPerPage + s;
        }
    return -1;
}

// The first match wins, so a category button or arrow lying over an item takes the touch. picked
// is written only when Picked is returned.
ItemPicker::Touch ItemPicker::handleTouch(Vec2 worldPoint, Pick& picked, const std::function<void()>& clickSound) {
    if (int c = categoryAt(worldPoint); c >= 0) {
        openCategory(c);
        // Played after openCategory, because gridFun may stop all effects and would silence the
        // click.
        if (clickSound) clickSound();
        gridOpen = true;
        return Touch::Opened;
    }
    if (forwardHit(worldPoint)) {
        pageForward();
        return Touch::Paged;
    }
    if (backHit(worldPoint)) {
        pageBack();
        return Touch::Paged;
    }
    if (gridOpen && config_.pageCount >= 1) {
        if (int n = itemAt(worldPoint); n >= 0) {
            gridOpen = false;
            picked = {currentCategory, n};
            gridFunOut();
            return Touch::Picked;
        }
    }
    return Touch::None;
}

void ItemPicker::armCategory(int category, bool armed) {
    if (category >= 0 && category < static_cast<int>(armed_.size())) armed_[category] = armed;
}

bool ItemPicker::categoryArmed(int category) const {
    return category >= 0 && category < static_cast<int>(armed_.size()) && armed_[category];
}

bool ItemPicker::categoryAnswers(int category) const {
    // The range test comes first, as armed_ and buttons_ are indexed unchecked below.
    if (category < 0 || category >= categoryCount()) return false;
    return (!config_.armedCategoriesOnly || armed_[category]) && isShown(buttons_[category]);
}
