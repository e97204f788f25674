#pragma once
// A host for tests: records every call in order and answers from a table.
// It has the four methods the game uses until told otherwise.

#include <map>
#include <vector>

#include "engine/host/HostBackend.h"

namespace engine {

class RecordingHost : public HostBackend {
public:
    struct Call {
        std::string hostClass, method, signature;
        std::optional<int> arg;  // none for string methods
        bool found = false;      // the host had the method
    };

    RecordingHost();
    // Every call so far, in order (misses included).
    const std::vector<Call>& calls() const { return calls_; }
    // "method(arg)" for each call that reached a method, e.g. "showAd(1)", "getUniqueID()".
    std::vector<std::string> callNames() const;
    // Adds or replaces a method; `answer` is what a string method returns.
    void setMethod(const std::string& method, const std::string& signature, const std::string& answer = "");
    // Removes a method, so calls to it miss.
    void removeMethod(const std::string& method);
    void clear() { calls_.clear(); }

    bool callStaticVoidInt(const std::string& hostClass, const std::string& method, const std::string& signature,
                           int arg) override;
    std::optional<std::string> callStaticString(const std::string& hostClass, const std::string& method,
                                                const std::string& signature) override;

private:
    struct Method {
        std::string signature, answer;
    };
    bool has(const std::string& method, const std::string& signature) const;
    std::map<std::string, Method> methods_;
    std::vector<Call> calls_;
};

}  // namespace engine
