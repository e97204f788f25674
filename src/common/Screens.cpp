/*
 * Makes scenes through two function pointers kept in one table, answering null until setTable has
 * copied in both.
 */
#include "common/Screens.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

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

}  // namespace

engine::RefPtr<engine::Scene> mainMenu() { return filledIn() ? table.mainMenu() : nullptr; }

engine::RefPtr<engine::Scene> level(int number) { return filledIn() ? table.level(number) : nullptr; }

void setTable(const Table& t) { table = t; }

}  // namespace screens
