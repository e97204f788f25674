/*
 * Accepts loopback connections on one thread and answers each on a thread of its own, with the
 * canned reply registered for the requested path. The mutex guards the routes, the recorded
 * requests and the list of connection threads. Waits for input go through a poll that keeps
 * checking the stop flag, which is how the destructor gets the threads to finish. Routes can be
 * added while the server runs.
 */
#include "engine/support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {
namespace {

// Waits up to 50 ms for `fd`; false when the server stops first.
bool waitReadable(int fd, const std::atomic<bool>& stopping) {
    // With no input the loop goes on, checking the flag at least every 50 ms or so; a stop is
    // therefore noticed without closing the socket under a waiting thread.
    while (!stopping) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) return true;
    }
    return false;
}

void sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take just part of the data, hence the loop. MSG_NOSIGNAL makes a closed
        // connection an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up
        sent += static_cast<std::size_t>(n);
    }
}

int loopbackSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port stays 0 from the zeroed address, so the system picks a free one; getsockname then
    // tells which.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listenFd_ = loopbackSocket(port_);
    ::listen(listenFd_, 16);
    // Started last, when the socket is listening and port_ is set. Clients that connect earlier
    // wait in the backlog.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    stopping_ = true;
    // The acceptor goes first, as it appends to connections_; once it has ended, the list can be
    // walked without the lock.
    acceptor_.join();
    for (auto& t : connections_) t.join();
    ::close(listenFd_);
}

int TestHttpServer::closedPort() {
    // The socket stays bound, never listening, until the process ends: a
    // connection is refused, and no other server (another test process's, run
    // at the same time) can be given the port meanwhile.
    int port = 0;
    loopbackSocket(port);
    return port;
}

void TestHttpServer::route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> TestHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void TestHttpServer::acceptLoop() {
    while (waitReadable(listenFd_, stopping_)) {
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void TestHttpServer::serve(int fd) {
    std::string head;
    char buf[4096];
    while (head.find("\r\n\r\n") == std::string::npos && waitReadable(fd, stopping_)) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, static_cast<std::size_t>(n));
    }
    Reply reply{404, "no such page", Mode::Normal, {}};
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(head);
        // For "GET /x HTTP/1.1" start is 4 and end is 6, giving "/x". A query string stays part of
        // the path, so a route must include it to match.
        std::size_t start = head.find(' ') + 1, end = head.find(' ', start);
        auto it = routes_.find(head.substr(start, end - start));
        // The reply is copied, so the lock is free before sending and a stalled connection doesn't
        // hold up the others.
        if (it != routes_.end()) reply = it->second;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Canned\r\nConnection: close\r\n";
    for (const auto& h : reply.headers) out += h + "\r\n";
    switch (reply.mode) {
        case Mode::Normal:
            sendAll(fd, out + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body);
            break;
        case Mode::CutOff:
            sendAll(fd, out + "Content-Length: " + std::to_string(reply.body.size() * 2) + "\r\n\r\n" + reply.body);
            break;
        case Mode::Chunked: {
            sendAll(fd, out + "Transfer-Encoding: chunked\r\n\r\n");
            char size[32];
            // A body of 40000 bytes goes out as 16384, 16384 and 7232 bytes, with the sizes in
            // hex: 4000, 4000 and 1c40.
            for (std::size_t at = 0; at < reply.body.size(); at += 16384) {
                std::string part = reply.body.substr(at, 16384);
                std::snprintf(size, sizeof size, "%zx\r\n", part.size());
                sendAll(fd, size + part + "\r\n");
            }
            // The zero-size chunk marks the end; an empty body consists of it alone.
            sendAll(fd, "0\r\n\r\n");
            break;
        }
        case Mode::Stall:
            // Keeps the connection open, discarding input, until the client hangs up or the server
            // stops.
            while (waitReadable(fd, stopping_))
                if (::recv(fd, buf, sizeof buf, 0) <= 0) break;
            break;
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace testing_support
