#pragma once
// Easing curves, chosen from one table by enum; the same table names the
// eases of the layout files ("cubicInOut", ...). Each maps 0..1 to 0..1
// (back and bounce may leave the range on the way).

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    CubicIn, CubicOut, CubicInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    Step,  // holds 0 until the end (layout keys: keep the value until the next key)
    Count
};

// The eased progress.
double applyEase(Ease ease, double t);
// The layout files' name of an ease ("linear", "cubicInOut", "step", ...).
std::string_view easeName(Ease ease);
// The ease of a layout name, or nullopt.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
