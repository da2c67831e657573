#pragma once

#include <httplib.h>

#include <string>
#include <utility>
#include <vector>

namespace devserver {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One client connection. It hands bytes to httplib like its own socket stream does, but keeps
// the raw header block of the current request, since httplib files headers in a sorted map and
// the order they arrived in is part of what the tests check. It can also be told to drop the
// connection, which makes every later write fail.
class CaptureStream final : public httplib::Stream {
public:
    CaptureStream(socket_t sock, time_t readTimeoutSec);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override;

    // Starts keeping the bytes of a new request's head.
    void BeginRequest();
    // Stops keeping bytes and reads the header lines kept so far, in arrival order.
    void EndHead();
    const HeaderList& headers() const { return headers_; }
    bool HasBuffered() const { return offset_ < buffer_.size(); }
    void Drop() { dropped_ = true; }
    bool dropped() const { return dropped_; }

private:
    static constexpr size_t kHeadLimit = 64 * 1024;

    socket_t sock_;
    time_t readTimeoutSec_;
    std::string buffer_;
    size_t offset_ = 0;
    bool capturing_ = false;
    bool dropped_ = false;
    std::string head_;
    HeaderList headers_;
};

}  // namespace devserver
