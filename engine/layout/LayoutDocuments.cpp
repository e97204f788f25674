/*
 * Reads and checks layout files, keeping each result in one map for the whole process until
 * clearDocuments empties it. Callers share ownership, so a document they hold outlives the
 * clearing.
 */
#include "engine/layout/LayoutDocuments.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/TimelineData.h"

namespace engine::layout {
namespace {
std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> c;
    return c;
}
}  // namespace

std::shared_ptr<const nlohmann::json> document(const std::string& file) {
    auto& c = cache();
    if (auto it = c.find(file); it != c.end()) return it->second;
    std::shared_ptr<const nlohmann::json> doc;
    if (auto text = FileUtils::instance().readText(file)) {
        // With exceptions turned off, bad text gives a discarded value instead of a throw.
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            log("layout file %s is not valid JSON", file.c_str());
        } else if (j.contains("root") && !j["root"].is_object()) {
            // The loader reads "root" as an object without checking; leaving it out is allowed.
            log("layout file %s: \"root\" is not an object", file.c_str());
        } else {
            doc = std::make_shared<const nlohmann::json>(std::move(j));
        }
    }
    if (!doc) reportMissing("layout", file);
    // Null is stored too, so later requests neither read the file nor report it again.
    c.emplace(file, doc);
    return doc;
}

void clearDocuments() {
    cache().clear();
    clearTimelineData();
}

}  // namespace engine::layout
