// The local game server for ./play and manual testing; see README.md.
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/DevServer.h"
#include "devserver/JsonText.h"

namespace {

// Holds the defaults that the command line may override. Only the database path has none, so
// Parse() insists on it.
struct Options {
    int port = 8080;
    std::filesystem::path db;
    std::filesystem::path fixtures = devserver::DevServer::DefaultFixtures();
    std::filesystem::path schedule;  // empty: the fixture folder's
    std::filesystem::path settings = devserver::ServerSettings::DefaultPath();
    std::filesystem::path bundles = devserver::BundleShelf::DefaultRoot();
    bool printPort = false;
};

constexpr const char* kUsage =
    "usage: devserver --port N --db FILE [--fixtures DIR] [--schedule FILE] [--settings FILE] [--bundles DIR]\n"
    "                 [--print-port]\n"
    "  --port 0 picks a free port and prints it as the first line of stdout\n";

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Handled before the value check below because this option stands alone; the others take
        // the next argument, whatever it looks like. With "--db --fixtures" the database is named
        // "--fixtures".
        if (arg == "--print-port") {
            o.printPort = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--port") {
            const auto port = devserver::ParseInt(value);
            // The range is tested on the 64-bit value, before the cast to int: 70000 is refused,
            // and so is "80x", which ParseInt rejects.
            if (!port || *port < 0 || *port > 65535) return std::nullopt;
            o.port = static_cast<int>(*port);
        } else if (arg == "--db") {
            o.db = value;
        } else if (arg == "--fixtures") {
            o.fixtures = value;
        } else if (arg == "--schedule") {
            o.schedule = value;
        } else if (arg == "--settings") {
            o.settings = value;
        } else if (arg == "--bundles") {
            o.bundles = value;
        } else {
            return std::nullopt;
        }
    }
    if (o.db.empty()) return std::nullopt;
    // With port 0 the system picks the port, so printing it is the only way for the caller to
    // learn it.
    o.printPort = o.printPort || o.port == 0;
    return o;
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the server does not start and 0 after a signal stops it.
int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    // Blocked before any thread starts, so the signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this must come before Start().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    devserver::DevServer server;
    server.SetBundleRoot(options->bundles);
    server.SetSchedule(options->schedule);
    if (!server.Start(options->port, options->db, options->fixtures, options->settings)) return 1;
    // The port is known only after Start(). std::endl flushes, so a script reading through a pipe
    // gets the line at once.
    if (options->printPort) std::cout << server.port() << std::endl;
    int signal = 0;
    // A signal that arrived during startup is still pending and ends this wait immediately.
    sigwait(&stopSignals, &signal);
    server.Stop();
    return 0;
}
