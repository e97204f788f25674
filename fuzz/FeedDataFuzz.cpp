// The promotion documents come from a server: getData and the address
// helpers take any bytes. The first byte picks the tag (one of the game's,
// or made from the input), the rest is the document.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "promotion/FeedText.h"
#include "promotion/Promotion.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char* const kTags[] = {"portrait", "landscape", "link", "name", "image", ""};
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string tag;
    std::string document = input;
    if (data[0] < 192) {
        tag = kTags[data[0] % std::size(kTags)];
    } else {
        // A tag of the input's own: its first few bytes.
        std::size_t n = std::min<std::size_t>(data[0] - 192, input.size());
        tag = input.substr(0, n);
        document = input.substr(n);
    }
    for (const std::string& value : Promotion::getData(document, tag)) {
        bool web = feed::isWebAddress(value);
        std::string absolute = feed::resolveAddress(value, "http://127.0.0.1:8000/PromoApps/MoreApps.xml");
        // A picture address the game would fetch stays a web address once resolved.
        if (web && !feed::isWebAddress(absolute)) __builtin_trap();
        feed::resolveAddress(value, document);
    }
    return 0;
}
