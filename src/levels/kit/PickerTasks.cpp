/*
 * Appends a tap for each category button that answers, then, if items are offered, an entry for
 * each shown item of the open category.
 */
#include "levels/kit/PickerTasks.h"

#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"
#include "frame/ItemPicker.h"

void addPickerTasks(const ItemPicker& picker, Gesture pick, engine::Node* place, bool itemsOffered,
                    std::vector<ArmedTask>& armed) {
    for (int c = 0; c < picker.categoryCount(); ++c)
        if (picker.categoryAnswers(c)) armed.push_back({Gesture::Tap, picker.categoryButton(c)});
    if (!itemsOffered) return;
    // All pages are walked, not just the open one; isShown decides which items count.
    for (int p = 0; p < picker.pageCount(); ++p)
        for (int s = 0; s < picker.slotsPerPage(); ++s)
            if (engine::Sprite* item = picker.item(picker.currentCategory, p, s); item && engine::isShown(item))
                armed.push_back({pick, item, pick == Gesture::Tap ? nullptr : place});
}
