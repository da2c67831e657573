// Any body the server may send must be read without a crash by the answer readers: the
// envelope, its texts and numbers, the activity list, the mails, the FAQ, the rankings and the
// gift rewards.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzAnswer.h"
#include "engine/HttpResult.h"
#include "engine/Log.h"
#include "net/ActivityList.h"
#include "net/MailAnswers.h"
#include "net/RankingAnswer.h"
#include "net/ServerAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::ServerAnswer;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const engine::HttpResult result = fuzz::OkAnswer(data, size);
    const auto envelope = ServerAnswer::Envelope(result, "/fuzz");
    if (!envelope) return 0;
    ServerAnswer::Succeeded(*envelope);
    ServerAnswer::Text(*envelope, "userid");
    ServerAnswer::Int(*envelope, "error");
    game::MailAnswers::OpenMails(*envelope, 1700000000);
    const ServerAnswer::Tree* body = ServerAnswer::Data(*envelope);
    if (!body) return 0;
    if (const ServerAnswer::Tree* list = ServerAnswer::Array(body, "list")) {
        game::ActivityList::Read(*list, "1.0.0", 1700000000);
        game::MailAnswers::FaqGroups(*list);
        game::RankingAnswer::Read(*list, "fuzz");
    }
    game::RankingAnswer::OwnPlace(*body, "current_user_act_ranking", "fuzz");
    game::MailAnswers::GiftRewards(*body);
    return 0;
}
