#pragma once
// The screen between a screen asked for and its files (the browser fetches
// the levels' packages and the parents' corner's behind the main menu's;
// engine/files/Packages.h):
// black, under the page's loading bar, nothing to touch. Each frame it asks
// again; once the files are in place the screen itself fades in. Its trace
// `scene` event names it "FilesComing": a pause between two screens, which
// the autoplay waits through.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace engine {
class Scene;
}

namespace screens {

// The waiting screen's name in the trace.
inline constexpr std::string_view kFilesComing = "FilesComing";

// make()'s scene when the package's files are in place; else the screen that
// waits for them, then fades to make()'s scene.
engine::RefPtr<engine::Scene> whenFilesHere(const std::string& package,
                                            std::function<engine::RefPtr<engine::Scene>()> make);

}  // namespace screens
