#include "common/Screens.h"

#include "common/FilesComing.h"
#include "common/SettingsKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"

namespace screens {
namespace {

Table table;

// Both entries must be set, even to ask for one; a missing table is logged once, not at each call.
bool filledIn() {
    static bool told = false;
    if (table.mainMenu && table.level) return true;
    if (!told) engine::log("screens: no table of screens (weddingMain fills it in)");
    told = true;
    return false;
}

// The parents' corner shows how far the story got. Every level starts here,
// so this is the one place that learns it; untraced, the story's trace stays
// the story's own.
void noteLevelReached(int number) {
    auto& settings = engine::SettingsStore::instance();
    if (number > settings.getInt(keys::parentsLevelReached, 0)) settings.setIntUntraced(keys::parentsLevelReached, number);
}

const LevelCard* card(int number) {
    for (const LevelCard& c : table.levels)
        if (c.number == number) return &c;
    return nullptr;
}

}  // namespace

engine::RefPtr<engine::Scene> mainMenu() { return filledIn() ? table.mainMenu() : nullptr; }

engine::RefPtr<engine::Scene> level(int number) {
    if (!filledIn()) return nullptr;
    const LevelCard* level = card(number);
    if (!level) return nullptr;
    // A level's files may still be on their way (the browser's packages): it comes when they are here.
    return whenFilesHere(level->package, [number] {
        auto scene = table.level(number);
        if (scene) noteLevelReached(number);
        return scene;
    });
}

std::span<const LevelCard> levels() { return table.levels; }

void setTable(const Table& t) { table = t; }

}  // namespace screens
