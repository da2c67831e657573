#include "ui/GuideItemConfigs.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace game {
namespace {

class RowReader {
public:
    RowReader(const nlohmann::json& row, int step) : row_(row), step_(step) {}

    void Read(const char* key, bool& out) const {
        if (const auto* v = Find(key)) {
            if (v->is_boolean()) out = v->get<bool>();
            else Bad(key, "true or false");
        }
    }

    void Read(const char* key, float& out) const {
        if (const auto* v = Find(key)) {
            if (v->is_number() && std::isfinite(v->get<double>())) out = v->get<float>();
            else Bad(key, "a number");
        }
    }

    void Read(const char* key, int& out) const {
        if (const auto* v = Find(key)) {
            if (v->is_number_integer() && FitsInt(*v)) out = v->get<int>();
            else Bad(key, "a whole number");
        }
    }

    void Read(const char* key, CharacterType& out) const {
        int value = static_cast<int>(out);
        Read(key, value);
        if (value >= static_cast<int>(CharacterType::Queen) && value <= static_cast<int>(CharacterType::Olivia))
            out = static_cast<CharacterType>(value);
        else Bad(key, "a character number");
    }

    void Read(const char* key, engine::Vec2& out) const {
        float values[2] = {out.x, out.y};
        if (ReadNumbers(key, values, 2)) out = {values[0], values[1]};
    }

    void Read(const char* key, engine::Vec3& out) const {
        float values[3] = {out.x, out.y, out.z};
        if (ReadNumbers(key, values, 3)) out = {values[0], values[1], values[2]};
    }

private:
    const nlohmann::json* Find(const char* key) const {
        const auto it = row_.find(key);
        return it == row_.end() ? nullptr : &*it;
    }

    static bool FitsInt(const nlohmann::json& v) {
        if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
        const auto n = v.get<int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }

    // Two or three numbers; a missing z reads as 0.
    bool ReadNumbers(const char* key, float* out, size_t count) const {
        const auto* v = Find(key);
        if (!v) return false;
        const bool shaped = v->is_array() && (v->size() == count || (count == 3 && v->size() == 2));
        if (!shaped) return Bad(key, "a list of numbers");
        for (size_t i = 0; i < v->size(); ++i)
            if (!(*v)[i].is_number() || !std::isfinite((*v)[i].get<double>())) return Bad(key, "a list of numbers");
        for (size_t i = 0; i < count; ++i) out[i] = i < v->size() ? (*v)[i].get<float>() : 0.0f;
        return true;
    }

    bool Bad(const char* key, const char* want) const {
        engine::Log::Warning("GuideConfigs: step ", step_, " field ", key, " is not ", want, "; the new-row value stays");
        return false;
    }

    const nlohmann::json& row_;
    int step_;
};

}  // namespace

GuideItemConfigs GuideItemConfigs::FromJson(const nlohmann::json& row, int step) {
    GuideItemConfigs c;
    if (!row.is_object()) {
        engine::Log::Warning("GuideConfigs: step ", step, " is not an object; it shows nothing");
        return c;
    }
    const RowReader r(row, step);
    r.Read("Interval", c.Interval);
    r.Read("Index", c.Index);
    r.Read("IsTalk", c.IsTalk);
    r.Read("TalkPosition", c.TalkPosition);
    r.Read("RoleType", c.RoleType);
    r.Read("LanguageId", c.LanguageId);
    r.Read("IsAnimation", c.IsAnimation);
    r.Read("IsFinishAnimation", c.IsFinishAnimation);
    r.Read("IsBlack", c.IsBlack);
    r.Read("Size", c.Size);
    r.Read("Position", c.Position);
    r.Read("IsFinger", c.IsFinger);
    r.Read("FingerPosition", c.FingerPosition);
    r.Read("IsFingerAnimation", c.IsFingerAnimation);
    r.Read("StartFingerPosition", c.StartFingerPosition);
    r.Read("FinishFingerPosition", c.FinishFingerPosition);
    r.Read("IsArrow", c.IsArrow);
    r.Read("ArrowAngle", c.ArrowAngle);
    r.Read("StartArrowPosition", c.StartArrowPosition);
    r.Read("FinishArrowPosition", c.FinishArrowPosition);
    r.Read("IsUp", c.IsUp);
    r.Read("IsButton", c.IsButton);
    return c;
}

void GuideItemConfigs::PointAt(engine::Node& control, const engine::Node& space, engine::Vec3 offset) {
    UpTransfrom = control.handle();
    FingerPosition = space.InverseTransformPoint(control.position()) + offset;
}

}  // namespace game
