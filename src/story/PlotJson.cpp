/*
 * Turns the JSON of a plot asset into the lists of MissionPlotEdit, one Fill overload per record
 * type. PlotJson::Read starts three List calls; List walks an array through ReadList and picks the
 * Fill for the element type, and the Fill for PlotEdit calls List and Object again for its nested
 * parts. Records start from their member defaults and are overwritten only by what is read, so the
 * defaults in the structs are also the defaults of the file format. Nothing is kept between calls
 * except one shared empty object.
 */
#include "story/PlotJson.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "story/MissionPlotEdit.h"
#include "town/TownJson.h"

namespace game {
namespace {

using nlohmann::json;

// Reads the number into an int that starts as the current value, so a key that is not read leaves
// the default, which then passes the check. The range is tested before the cast, so out never
// holds a value outside 0 to last. With last 5, a 6 or a -1 is logged and out stays as it was. The
// bound is inclusive.
template <class E>
void ReadEnum(const json& j, const char* key, E& out, int last) {
    int value = static_cast<int>(out);
    TownJson::Read(j, key, value);
    if (value < 0 || value > last) {
        engine::Log::Warning("PlotJson: ", key, " ", value, " is out of range; the default stands");
        return;
    }
    out = static_cast<E>(value);
}

// Olivia is the highest character value accepted. A type added after it in the enum would be
// refused with a warning until this bound moves.
void ReadType(const json& j, CharacterType& out) {
    ReadEnum(j, "Type", out, static_cast<int>(CharacterType::Olivia));
}

// Keeps one record per array item, in order. An item that is not an object still adds a record
// with default values, so [{..}, 5, {..}] gives three records and the third keeps index 2.
template <class T, class F>
std::vector<T> ReadList(const json& j, const char* key, F&& fill) {
    std::vector<T> list;
    for (const json& item : TownJson::Array(j, key)) {
        T record;
        if (item.is_object()) fill(item, record);
        list.push_back(record);
    }
    return list;
}

// Returns a reference, never a copy: either into j or to the static empty object, which lives as
// long as the program. Callers may therefore hold the result while j lives. A missing or mistyped
// key gives the empty object, and reading from that leaves the defaults in place.
const json& Object(const json& j, const char* key) {
    static const json empty = json::object();
    const auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : empty;
}

void Fill(const json& j, MissionRoleData& r) {
    ReadType(j, r.Type);
    TownJson::Read(j, "Position", r.Position);
    TownJson::Read(j, "Angle", r.Angle);
    TownJson::Read(j, "Animation", r.Animation);
    TownJson::Read(j, "Time", r.Time);
    TownJson::Read(j, "IsLoop", r.IsLoop);
}

void Fill(const json& j, PlotMaskEdit& r) {
    TownJson::Read(j, "Speed", r.Speed);
    TownJson::Read(j, "Scale", r.Scale);
    TownJson::Read(j, "SplashWaterPosition", r.SplashWaterPosition);
    TownJson::Read(j, "IsFlashScreen", r.IsFlashScreen);
    TownJson::Read(j, "IsLightning", r.IsLightning);
    TownJson::Read(j, "IsRain", r.IsRain);
    TownJson::Read(j, "IsBlackShadow", r.IsBlackShadow);
    TownJson::Read(j, "IsCall", r.IsCall);
}

void Fill(const json& j, PlotBubbleEdit& r) {
    ReadType(j, r.Type);
    TownJson::Read(j, "LanguageId", r.LanguageId);
    TownJson::Read(j, "Time", r.Time);
    TownJson::Read(j, "Interval", r.Interval);
    TownJson::Read(j, "IsCall", r.IsCall);
}

void Fill(const json& j, PlotWalkEdit& r) {
    TownJson::Read(j, "Speed", r.Speed);
    // Talk is the highest walk kind accepted, so a kind added after it needs this bound changed
    // too.
    ReadEnum(j, "WalkType", r.WalkType, static_cast<int>(WalkType::Talk));
    ReadType(j, r.Type);
    TownJson::Read(j, "StartPosition", r.StartPosition);
    TownJson::Read(j, "WalkAngle", r.WalkAngle);
    TownJson::Read(j, "EndPosition", r.EndPosition);
    TownJson::Read(j, "EndAngle", r.EndAngle);
    TownJson::Read(j, "IsCall", r.IsCall);
}

void Fill(const json& j, PlotDialogueEdit& r) {
    ReadType(j, r.Type);
    TownJson::Read(j, "LanguageId", r.LanguageId);
    TownJson::Read(j, "Expres", r.Expres);
    TownJson::Read(j, "Frame", r.Frame);
    TownJson::Read(j, "IsLeft", r.IsLeft);
    TownJson::Read(j, "IsCall", r.IsCall);
}

void Fill(const json& j, PlotCharacterAnimationEdit& r) {
    ReadType(j, r.Type);
    TownJson::Read(j, "Angle", r.Angle);
    TownJson::Read(j, "AnimationName", r.AnimationName);
    TownJson::Read(j, "AnimationEndDelayName", r.AnimationEndDelayName);
    TownJson::Read(j, "Time", r.Time);
    TownJson::Read(j, "Speed", r.Speed);
    TownJson::Read(j, "IsLoop", r.IsLoop);
    TownJson::Read(j, "IsCall", r.IsCall);
}

void Fill(const json& j, PlotBuildAnimationEdit& r) {
    TownJson::Read(j, "ItemId", r.ItemId);
    TownJson::Read(j, "Animation", r.Animation);
    TownJson::Read(j, "IsLoop", r.IsLoop);
    TownJson::Read(j, "IsCall", r.IsCall);
}

void Fill(const json& j, MissionRepairData& r) {
    TownJson::Read(j, "Position", r.Position);
    TownJson::Read(j, "Scale", r.Scale);
    TownJson::Read(j, "Angle", r.Angle);
}

void Fill(const json& j, PlotCameraEdit& r) {
    ReadType(j, r.Type);
    TownJson::Read(j, "Position", r.Position);
    TownJson::Read(j, "Time", r.Time);
    TownJson::Read(j, "OrthographicSize", r.OrthographicSize);
}

// Declared ahead of List on purpose. The call to Fill inside the template sees only overloads
// declared before it, because argument-dependent lookup does not search this unnamed namespace. A
// new record type needs its Fill, or a declaration of it, above List as well.
void Fill(const json& j, PlotEdit& s);

template <class T>
std::vector<T> List(const json& j, const char* key) {
    return ReadList<T>(j, key, [](const json& item, T& record) { Fill(item, record); });
}

// Fills the nested records in place and replaces the lists whole. The Is flags are read separately
// from their payloads and are not derived from them: a filled Walk list with no IsWalk key leaves
// IsWalk false.
void Fill(const json& j, PlotEdit& s) {
    TownJson::Read(j, "IsMask", s.IsMask);
    TownJson::Read(j, "IsCloseMask", s.IsCloseMask);
    Fill(Object(j, "Mask"), s.Mask);
    TownJson::Read(j, "IsBubble", s.IsBubble);
    s.Bubble = List<PlotBubbleEdit>(j, "Bubble");
    TownJson::Read(j, "IsWalk", s.IsWalk);
    s.Walk = List<PlotWalkEdit>(j, "Walk");
    TownJson::Read(j, "IsDialogue", s.IsDialogue);
    s.Dialogue = List<PlotDialogueEdit>(j, "Dialogue");
    TownJson::Read(j, "IsCharacter", s.IsCharacter);
    s.Character = List<PlotCharacterAnimationEdit>(j, "Character");
    TownJson::Read(j, "IsBuild", s.IsBuild);
    s.Build = List<PlotBuildAnimationEdit>(j, "Build");
    TownJson::Read(j, "IsPhoto", s.IsPhoto);
    const json& photo = Object(j, "Photo");
    TownJson::Read(photo, "ItemId", s.Photo.ItemId);
    TownJson::Read(photo, "IsCall", s.Photo.IsCall);
    TownJson::Read(j, "ClosePhoto", s.ClosePhoto);
    TownJson::Read(j, "IsRepair", s.IsRepair);
    const json& repair = Object(j, "RepairData");
    s.RepairData.List = List<MissionRepairData>(repair, "List");
    TownJson::Read(repair, "IsDelete", s.RepairData.IsDelete);
    TownJson::Read(repair, "IsCall", s.RepairData.IsCall);
    Fill(Object(j, "Camera"), s.Camera);
    const json& music = Object(j, "Music");
    TownJson::Read(music, "PlayMusic", s.Music.PlayMusic);
    TownJson::Read(music, "PlayMusicCount", s.Music.PlayMusicCount);
    TownJson::Read(music, "StopMusic", s.Music.StopMusic);
    // Without this key Interval stays at -1, which means no wait before the actions.
    TownJson::Read(j, "Interval", s.Interval);
    TownJson::Read(j, "IsVibrate", s.IsVibrate);
    TownJson::Read(j, "IsBlackNextDay", s.IsBlackNextDay);
    TownJson::Read(j, "CreateBuildId", s.CreateBuildId);
    TownJson::Read(j, "IsClearCreateBuild", s.IsClearCreateBuild);
}

}  // namespace

// Assigns all three lists, so a second read replaces the earlier steps instead of adding to them.
// The other members of the plot, such as Count and the camera target, are left alone.
void PlotJson::Read(const json& entry, MissionPlotEdit& plot) {
    plot.CharacterData = List<MissionRoleData>(entry, "CharacterData");
    plot.Begin = List<PlotEdit>(entry, "Begin");
    plot.Finish = List<PlotEdit>(entry, "Finish");
}

}  // namespace game
