#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the network tests: serves canned
// replies by path, one thread per connection, stops when destroyed.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class TestHttpServer {
public:
    enum class Mode {
        Normal,   // Content-Length and the whole body
        Chunked,  // the body in chunks, no length announced
        CutOff,   // announces twice the body's length, sends the body, hangs up
        Stall,    // reads the request and never answers
    };
    struct Reply {
        Reply(int status_ = 200, std::string body_ = "", Mode mode_ = Mode::Normal,
              std::vector<std::string> headers_ = {})
            : status(status_), body(std::move(body_)), mode(mode_), headers(std::move(headers_)) {}
        int status;
        std::string body;
        Mode mode;
        std::vector<std::string> headers;  // extra lines such as "Location: /x"
    };

    TestHttpServer();
    ~TestHttpServer();

    // Serves `reply` for `path`; other paths get a 404.
    void route(const std::string& path, Reply reply);
    // "http://127.0.0.1:<port><path>".
    std::string url(const std::string& path) const;
    // The request heads received so far (request line and header lines).
    std::vector<std::string> requests() const;
    // A loopback port where nothing listens, kept so for the rest of the process.
    static int closedPort();

private:
    void acceptLoop();
    void serve(int fd);
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<std::string> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace testing_support
