#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// The settings store: string, int and float values by key. Values live in memory and reach
// the disk only on Save, all in one transaction, so an interrupted save leaves the previous
// save whole. The file is readable by its owner only, since it holds the access token;
// values are never logged.
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.db";

    // Opens (or creates) the store in `folder` and loads it. A corrupt file is moved aside and
    // the store starts empty. Returns false when nothing can be stored (values then live in
    // memory only).
    static bool Open(const std::filesystem::path& folder);
    // Drops the store; values set since the last Save are lost.
    static void Close();
    static bool IsOpen();

    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static void SetString(const std::string& key, std::string value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes what changed since the last save; false (and nothing written) on failure, in
    // which case the changes stay pending for the next save.
    static bool Save();

    // Runs after the writes and before the commit; returning false abandons the transaction.
    // Lets tests interrupt a save at its most fragile point.
    static void SetBeforeCommitForTests(std::function<bool()> gate);
};

}  // namespace engine
