// The log's standard-error copy: bytes from outside (a feed's address with a
// CR or LF in it) reached it raw, so a feed could forge log lines or drive the
// terminal. They are escaped as the trace escapes them; the trace keeps the text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace {

namespace fs = std::filesystem;

// What `line` puts on standard error when logged.
std::string stderrOf(const std::string& line) {
    const fs::path file = fs::temp_directory_path() / ("wedding-log-" + std::to_string(::getpid()));
    std::fflush(stderr);
    const int saved = ::dup(2);
    std::FILE* out = std::fopen(file.c_str(), "w");
    ::dup2(::fileno(out), 2);
    engine::setLogQuiet(false);  // the tests' own runs keep standard error quiet
    engine::log("download: %s failed", line.c_str());
    engine::setLogQuiet(true);
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(out);
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    fs::remove(file);
    return text;
}

TEST(Log, ControlBytesFromOutsideAreEscapedOnStandardError) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"http://a/x\r\nforged: line", "download: http://a/x\\r\\nforged: line failed\n"},
        {"tab\there", "download: tab\\there failed\n"},
        {"\x1b[2Jclear", "download: \\u001b[2Jclear failed\n"},
        {"bell\x07 del\x7f", "download: bell\\u0007 del\\u007f failed\n"},
        {"caf\xC3\xA9 stays", "download: caf\xC3\xA9 stays failed\n"},
    };
    engine::trace::enableMemory(true);
    for (const auto& c : cases) {
        engine::trace::clearMemory();
        EXPECT_EQ(stderrOf(c.in), c.out);
        ASSERT_EQ(engine::trace::memory().size(), 1u);
        EXPECT_EQ(engine::trace::memory()[0].get("text"), "download: " + c.in + " failed");  // the trace escapes its own way
    }
    engine::trace::enableMemory(false);
}

}  // namespace
