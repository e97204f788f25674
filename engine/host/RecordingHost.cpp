/*
 * Plays the host from a table that gives each method name one signature and one fixed answer. Both
 * call methods look in the table first and then record the call with the outcome, so changing the
 * table later does not alter what was recorded.
 */
#include "engine/host/RecordingHost.h"

namespace engine {

RecordingHost::RecordingHost() {
    setMethod("getUniqueID", "()Ljava/lang/String;", "recorded-install-id");
    for (const char* ad : {"loadAd", "showAd", "hideAd"}) setMethod(ad, "(I)V");
}

void RecordingHost::setMethod(const std::string& method, const std::string& signature, const std::string& answer) {
    // The key is the name alone, so there are no overloads: setting "showAd" with a second
    // signature replaces the first, and calls using the old one then miss.
    methods_[method] = Method{signature, answer};
}

void RecordingHost::removeMethod(const std::string& method) { methods_.erase(method); }

// Like a lookup by name and signature: a wrong signature misses too.
bool RecordingHost::has(const std::string& method, const std::string& signature) const {
    auto it = methods_.find(method);
    return it != methods_.end() && it->second.signature == signature;
}

bool RecordingHost::callStaticVoidInt(const std::string& hostClass, const std::string& method,
                                      const std::string& signature, int arg) {
    bool found = has(method, signature);
    calls_.push_back(Call{hostClass, method, signature, arg, found});
    return found;
}

std::optional<std::string> RecordingHost::callStaticString(const std::string& hostClass, const std::string& method,
                                                           const std::string& signature) {
    bool found = has(method, signature);
    calls_.push_back(Call{hostClass, method, signature, std::nullopt, found});
    if (!found) return std::nullopt;
    // has() found the entry, so at() cannot throw.
    return methods_.at(method).answer;
}

std::vector<std::string> RecordingHost::callNames() const {
    std::vector<std::string> names;
    // The argument is tested for presence, not value, so an int call with 0 still gives
    // "showAd(0)".
    for (const Call& c : calls_)
        if (c.found) names.push_back(c.method + "(" + (c.arg ? std::to_string(*c.arg) : "") + ")");
    return names;
}

}  // namespace engine
