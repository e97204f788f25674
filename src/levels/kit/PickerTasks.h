#pragma once
// What a level's item picker offers a child now, among the armed tasks: its
// category buttons that answer (taps) and, while its items are offered, the
// shown items of the open category, each with the gesture a pick needs (a
// drag to `place`, or a tap when the pick itself does the rest).

#include <vector>

#include "levels/kit/TaskList.h"

class ItemPicker;

void addPickerTasks(const ItemPicker& picker, Gesture pick, engine::Node* place, bool itemsOffered,
                    std::vector<ArmedTask>& armed);
