/*
 * Holds the easing curves as plain functions in one table, indexed by the enum's value and
 * searched by name. Compile-time checks tie the row order to the enum, which is what lets the
 * lookups index without searching. An ease outside the table behaves as linear, while an unknown
 * name gives no ease at all.
 */
#include "engine/actions/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
// Sets how far the back curves overshoot: with this value backIn dips to about -0.1 near t = 0.42.
constexpr double kBack = 1.70158;

// Four parabolas of equal steepness, each shifted so that it meets its neighbour at exactly 1. For
// t = 0.5 the second applies: the offset is about -0.045, giving 0.015625 + 0.75 = 0.765625.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + 0.75; }
    if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + 0.9375; }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
// The same curve turned around both ways, so bounceIn(0.5) is 1 - 0.765625 = 0.234375.
double bounceIn(double t) { return 1 - bounceOut(1 - t); }

struct EaseEntry {
    Ease ease;
    std::string_view name;
    double (*fn)(double);
};

// One table for the actions and the layout files; its order is the enum's.
constexpr std::array<EaseEntry, static_cast<std::size_t>(Ease::Count)> kEases{{
    {Ease::Linear, "linear", [](double t) { return t; }},
    {Ease::SineIn, "sineIn", [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::SineOut, "sineOut", [](double t) { return std::sin(t * kPi / 2); }},
    {Ease::SineInOut, "sineInOut", [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }},
    {Ease::CubicIn, "cubicIn", [](double t) { return t * t * t; }},
    {Ease::CubicOut, "cubicOut", [](double t) { t -= 1; return t * t * t + 1; }},
    {Ease::CubicInOut, "cubicInOut",
     [](double t) { return t < 0.5 ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1); }},
    {Ease::ExpoIn, "expoIn", [](double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }},
    {Ease::ExpoOut, "expoOut", [](double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {Ease::ExpoInOut, "expoInOut",
     [](double t) {
         // The formula alone would give about 0.0005 at 0 and 0.9995 at 1, so both ends are
         // pinned.
         if (t <= 0) return 0.0;
         if (t >= 1) return 1.0;
         return t < 0.5 ? 0.5 * std::pow(2, 20 * t - 10) : 1 - 0.5 * std::pow(2, -20 * t + 10);
     }},
    {Ease::BackIn, "backIn", [](double t) { return t * t * ((kBack + 1) * t - kBack); }},
    {Ease::BackOut, "backOut", [](double t) { t -= 1; return t * t * ((kBack + 1) * t + kBack) + 1; }},
    {Ease::BackInOut, "backInOut",
     [](double t) {
         // Each half is scaled by 0.5, so the larger factor keeps the dip near 0.1. The halves
         // meet at 0.5.
         const double s = kBack * 1.525;
         t *= 2;
         if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
         t -= 2;
         return 0.5 * (t * t * ((s + 1) * t + s) + 2);
     }},
    {Ease::BounceIn, "bounceIn", bounceIn},
    {Ease::BounceOut, "bounceOut", bounceOut},
    {Ease::BounceInOut, "bounceInOut",
     [](double t) { return t < 0.5 ? 0.5 * bounceIn(t * 2) : 0.5 * bounceOut(t * 2 - 1) + 0.5; }},
    {Ease::Step, "step", [](double t) { return t >= 1 ? 1.0 : 0.0; }},
}};
static_assert(kEases.size() == static_cast<std::size_t>(Ease::Count), "one table row per ease");

// Also catches a forgotten row: the array fills it with zeros, so its ease reads as Linear and
// does not match its index.
constexpr bool tableInEnumOrder() {
    for (std::size_t i = 0; i < kEases.size(); ++i)
        if (static_cast<std::size_t>(kEases[i].ease) != i) return false;
    return true;
}
static_assert(tableInEnumOrder(), "table rows in enum order");

}  // namespace

double applyEase(Ease ease, double t) {
    const auto i = static_cast<std::size_t>(ease);
    // Count or a stray value returns t unchanged.
    return i < kEases.size() ? kEases[i].fn(t) : t;
}

std::string_view easeName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    return i < kEases.size() ? kEases[i].name : std::string_view("linear");
}

// The match is exact, including case; the caller must handle nullopt.
std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& e : kEases)
        if (e.name == name) return e.ease;
    return std::nullopt;
}

}  // namespace engine
