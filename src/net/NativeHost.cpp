/*
 * Keeps one process-wide shared pointer to the host, built on first use and null until Install
 * sets it.
 */
#include "net/NativeHost.h"

namespace game {

namespace {
std::shared_ptr<NativeHost>& current() {
    static std::shared_ptr<NativeHost> host;
    return host;
}
}  // namespace

void NativeHost::Install(std::shared_ptr<NativeHost> host) { current() = std::move(host); }

std::shared_ptr<NativeHost> NativeHost::Installed() { return current(); }

}  // namespace game
