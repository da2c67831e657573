#include "devserver/CaptureStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace devserver {
namespace {

bool Poll(socket_t sock, short events, int timeoutMs) {
    pollfd fd{sock, events, 0};
    return ::poll(&fd, 1, timeoutMs) > 0 && (fd.revents & (events | POLLHUP | POLLERR)) != 0;
}

void Address(socket_t sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len)
                        : ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    ip.clear();
    port = 0;
    if (rc != 0 || addr.ss_family != AF_INET) return;
    const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) ip = text;
    port = ntohs(in->sin_port);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

HeaderList ParseHead(std::string_view head) {
    HeaderList out;
    size_t start = head.find('\n');  // the request line comes first
    while (start != std::string_view::npos && start + 1 < head.size()) {
        const size_t end = head.find('\n', start + 1);
        const std::string_view line = head.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos) out.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        start = end;
    }
    return out;
}

}  // namespace

CaptureStream::CaptureStream(socket_t sock, time_t readTimeoutSec) : sock_(sock), readTimeoutSec_(readTimeoutSec) {}

bool CaptureStream::is_readable() const {
    return HasBuffered() || Poll(sock_, POLLIN, static_cast<int>(readTimeoutSec_ * 1000));
}

bool CaptureStream::is_writable() const { return !dropped_ && Poll(sock_, POLLOUT, static_cast<int>(readTimeoutSec_ * 1000)); }

ssize_t CaptureStream::read(char* ptr, size_t size) {
    if (!HasBuffered()) {
        if (!is_readable()) return -1;
        buffer_.resize(16 * 1024);
        const ssize_t n = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
        if (n <= 0) {
            buffer_.clear();
            offset_ = 0;
            return n;
        }
        buffer_.resize(static_cast<size_t>(n));
        offset_ = 0;
    }
    const size_t n = std::min(size, buffer_.size() - offset_);
    std::memcpy(ptr, buffer_.data() + offset_, n);
    if (capturing_ && head_.size() < kHeadLimit) head_.append(buffer_, offset_, n);
    offset_ += n;
    return static_cast<ssize_t>(n);
}

ssize_t CaptureStream::write(const char* ptr, size_t size) {
    if (dropped_ || !is_writable()) return -1;
    return ::send(sock_, ptr, size, MSG_NOSIGNAL);
}

void CaptureStream::get_remote_ip_and_port(std::string& ip, int& port) const { Address(sock_, true, ip, port); }

void CaptureStream::get_local_ip_and_port(std::string& ip, int& port) const { Address(sock_, false, ip, port); }

socket_t CaptureStream::socket() const { return sock_; }

void CaptureStream::BeginRequest() {
    capturing_ = true;
    head_.clear();
    headers_.clear();
}

void CaptureStream::EndHead() {
    capturing_ = false;
    headers_ = ParseHead(head_);
    head_.clear();
}

}  // namespace devserver
