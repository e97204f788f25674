#pragma once
// Where the program finds its data when no option names it: the assets and
// the autoplay's plans, beside the program (the build tree), under the
// install prefix, or where they were built from or installed to.

#include <string>

#include "app/run/Options.h"

namespace wedding {

// The asset root the program would use (--assets, else next to the program).
std::string findAssetRoot(const Options& options);

// The autoplay's plan folder: --plans, else "autoplay" beside the asset root, else where
// the assets are looked for.
std::string findPlansDir(const Options& options, const std::string& assetRoot);

}  // namespace wedding
