#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace devserver {

struct UserRecord {
    int64_t id = 0;
    std::string kind;      // "guest", "google" or "apple"
    std::string loginKey;  // the uuid, Google id or Apple user that logs this account in
    std::string token;
    std::string uuid, nickname, avatar, email;
    std::string platformOS, drivers, packageName, version, country, gaid;
};

struct StoredMail {
    std::string receiveCode;
    std::string body;  // the mail's fixture object as JSON text
    bool claimed = false;
};

struct FeedbackRow {
    std::string question;
    int64_t time = 0;
};

struct ScoreRow {
    int64_t userId = 0;
    std::string nickname;
    int64_t integral = 0;
};

// The server's state in one SQLite file: accounts, cloud saves, mail and its claims, gift
// code uses, feedback, presence reports, purchase records and ranking scores. Not locked:
// the server calls it under its own lock.
class DevStore {
public:
    bool Open(const std::filesystem::path& file);

    std::optional<UserRecord> FindUser(int64_t id) const;
    std::optional<UserRecord> FindLogin(const std::string& kind, const std::string& key) const;
    // Creates the account (a new id) or updates it (the id it has).
    int64_t SaveUser(const UserRecord& user);
    void DeleteUser(int64_t id);
    // True only the first time it is asked for an account.
    bool TakeFirstLogin(int64_t id);

    void SaveScene(int64_t user, const std::string& scene, int64_t now);
    std::optional<std::string> Scene(int64_t user) const;

    // Mail for one player, or for every player with user 0; a known code is kept as it is.
    void AddMail(const std::string& receiveCode, int64_t user, const std::string& body);
    std::vector<StoredMail> Mails(int64_t user) const;
    // False when the player has no such mail or has claimed it already.
    bool ClaimMail(int64_t user, const std::string& receiveCode, int64_t now);

    // False when the player has used the code before.
    bool UseGiftCode(int64_t user, const std::string& words, int64_t now);

    void AddFeedback(int64_t user, const std::string& question, const std::string& contact, int64_t now);
    std::vector<FeedbackRow> Feedback(int64_t user) const;

    void AddPresence(int64_t user, int64_t isOnline, int64_t firstStatus, int64_t firstTime, int64_t now);
    void AddPurchase(int64_t user, const std::string& receipt, const std::string& transaction,
                     const std::string& product, const std::string& price, int64_t now);

    void SetScore(int64_t team, int64_t activity, int64_t user, int64_t integral, int64_t now);
    // Highest score first.
    std::vector<ScoreRow> Scores(int64_t team, int64_t activity) const;

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    bool Exec(const char* sql) const;
    std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace devserver
