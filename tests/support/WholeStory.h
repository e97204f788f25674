#pragma once
// The whole story as an outside check sees it: the `wedding` program's
// autoplay from the main menu through the five levels to the last popup, in
// strict-assets mode, with a picture every 60 game seconds. It is played once
// per test process, the first time a check asks for it; each level's
// end-to-end check reads its own slice of the one run.

#include <filesystem>

#include "support/Program.h"

namespace story {

struct WholeStory {
    program::ProgramRun run;
    std::filesystem::path dir;  // the run's folder: data/, shots/, trace.jsonl
};

const WholeStory& wholeStory();

}  // namespace story
