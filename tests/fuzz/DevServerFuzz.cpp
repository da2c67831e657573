// Any request the local server may receive must be answered without a crash by its endpoint
// handlers. The input is a path line, header lines ("name: value") up to an empty line, and
// the body.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "devserver/Fixtures.h"
#include "devserver/GameApi.h"
#include "devserver/ServerSettings.h"
#include "devserver/JsonText.h"
#include "engine/Log.h"
#include "engine/Md5.h"

namespace {

// One instance serves a whole run, so what one input stores is there for the next. api is built
// over store, fixtures and settings and is declared after them, so it is destroyed before they
// are.
struct Server {
    devserver::DevStore store;
    devserver::Fixtures fixtures;
    devserver::ServerSettings settings;
    std::unique_ptr<devserver::GameApi> api;

    const std::filesystem::path db =
        std::filesystem::temp_directory_path() / ("mergegame-devserver-fuzz-" + std::to_string(::getpid()));

    Server() {
        // A file left by an earlier process with the same id would otherwise bring its old records
        // in.
        std::filesystem::remove(db);
        store.Open(db);
        fixtures.Load(devserver::DevServer::DefaultFixtures());
        // Settings that cannot be loaded leave the defaults already in the member.
        settings = devserver::ServerSettings::Load(devserver::ServerSettings::DefaultPath()).value_or(settings);
        api = std::make_unique<devserver::GameApi>(store, fixtures, settings);
        SignIn();
    }

    // One guest, so that inputs can name a caller the gate lets through ($USER, $TOKEN, with
    // the app key as $APPKEY).
    void SignIn() {
        // The same second goes to Handle as the current time, and apptoken is derived from it: the
        // MD5 of the timestamp followed by the secret's own MD5.
        const std::string timestamp = "1700000000";
        const devserver::HeaderList login = {
            {"appkey", settings.appKey}, {"timestamp", timestamp},
            {"apptoken", engine::Md5::Hex(timestamp + engine::Md5::Hex(settings.signingSecret))},
            {"platformOS", "android"}, {"drivers", "android"}, {"packageName", "p"}, {"uuid", "fuzz-device"},
            {"version", "1.0.0"}, {"country", "US"}, {"gaid", "g"}};
        const auto answer = api->Handle("/tkv1/token/visitor", login, "", 1700000000);
        const auto tree = answer ? devserver::ParseJson(answer->body) : std::nullopt;
        // A refused login leaves user and token empty, and their marks are then replaced by
        // nothing.
        if (!tree || !tree->contains("data")) return;
        user = devserver::TextOf((*tree)["data"], "userid");
        token = devserver::TextOf((*tree)["data"], "accesstoken");
    }

    std::string Named(std::string_view text) const {
        std::string out(text);
        const std::pair<std::string_view, const std::string*> marks[] = {
            {"$USER", &user}, {"$TOKEN", &token}, {"$APPKEY", &settings.appKey}};
        // The search resumes behind the inserted text, so a value that holds its own mark cannot
        // loop for ever.
        for (const auto& [mark, pointer] : marks)
            for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + pointer->size()))
                out.replace(at, mark.size(), *pointer);
        return out;
    }

    ~Server() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
    }

    std::string user, token;
};

// Cuts the next line off rest, without its newline. "a\n\nb" gives "a", then an empty line, and
// leaves "b"; without a newline the whole rest is the line.
std::string_view Line(std::string_view& rest) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    static Server server;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string path(Line(rest));
    devserver::HeaderList headers;
    // An exhausted input also yields an empty line, so the loop ends without a separator and the
    // body is then empty.
    for (std::string_view line = Line(rest); !line.empty(); line = Line(rest)) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        // One leading space is dropped, so "a:b" and "a: b" give the same value.
        const std::string_view value = line.substr(colon + 1);
        headers.emplace_back(std::string(line.substr(0, colon)), server.Named(value.starts_with(' ') ? value.substr(1) : value));
    }
    server.api->Handle(path, headers, server.Named(rest), 1700000000);
    return 0;
}
