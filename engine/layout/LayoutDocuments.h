#pragma once
// Engine-internal: parsed layout files, cached by asset name, shared by the
// loader and the timelines. A missing or corrupt file is reported once
// ("layout") and cached as absent.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine::layout {

// The parsed document of a layout file, or null.
std::shared_ptr<const nlohmann::json> document(const std::string& file);
// Forgets every parsed document (and the timelines made from them).
void clearDocuments();

}  // namespace engine::layout
