#pragma once
// Builds node trees from layout files (docs/layout-format.md). Each file is
// parsed once and cached; every load builds fresh nodes from the cached
// document. A missing or corrupt file gives an empty node and a "layout" miss.

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class LayoutLoader {
public:
    // The tree of a layout file (never null).
    static RefPtr<Node> load(const std::string& file);
    // Forgets the parsed documents (tests, Director::reset).
    static void clearCache();
};

}  // namespace engine
