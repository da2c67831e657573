/*
 * Parses level and path files and refuses any that break the board's rules. ReadLevel checks the
 * upright and oblique lists, then the parks, then the belts, and stops at the first failure with
 * the reason in fault. Resources then lists what the accepted level needs from the bundle, using
 * the same PieceName that the board uses to create pieces.
 */
#include "events/loong/LoongLevel.h"

#include <set>

#include "engine/ExactJson.h"
#include "engine/Json.h"
#include "events/loong/LoongGrid.h"

namespace game {
namespace {

// Returns false so that a check can set the reason and leave in one statement.
bool Fail(std::string& fault, std::string why) {
    fault = std::move(why);
    return false;
}

std::string Named(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// Code and Type of any piece; the grid of its Index only where the board reads it.
bool CheckPiece(const LoongPieceData& p, const std::string& where, std::string& fault) {
    if (p.Code < 1 || p.Code > 3) return Fail(fault, where + " has Code " + std::to_string(p.Code));
    if (p.Type < 1 || p.Type > 8) return Fail(fault, where + " has Type " + std::to_string(p.Type));
    return true;
}

bool CheckCell(int type, int index, const std::string& where, std::string& fault) {
    // The grid size depends on the type: index 450 is outside the 20 x 20 upright grid (0 to 399)
    // but inside the 30 x 30 oblique one (0 to 899).
    if (LoongGrid::OnGrid(type, index)) return true;
    return Fail(fault, where + " has Index " + std::to_string(index) + " outside its grid");
}

bool CheckBoard(const std::vector<LoongPieceData>& list, const char* name, bool upright, std::string& fault) {
    for (size_t i = 0; i < list.size(); ++i) {
        const LoongPieceData& p = list[i];
        const std::string where = Named(name, i);
        // The piece check must come first: CheckCell picks the grid from Type, which means nothing
        // until it is known to be 1 to 8.
        if (!CheckPiece(p, where, fault) || !CheckCell(p.Type, p.Index, where, fault)) return false;
        if (LoongGrid::Upright(p.Type) != upright) return Fail(fault, where + " has Type " + std::to_string(p.Type) + " of the other grid");
    }
    return true;
}

bool CheckParks(const std::vector<PieceParkData>& parks, std::string& fault) {
    for (size_t i = 0; i < parks.size(); ++i) {
        const PieceParkData& park = parks[i];
        const std::string where = Named("ParkList", i);
        // Checked here rather than through CheckPiece because a park has no Code of its own.
        if (park.Type < 1 || park.Type > 8) return Fail(fault, where + " has Type " + std::to_string(park.Type));
        if (!CheckCell(park.Type, park.Index, where, fault)) return false;
        for (size_t j = 0; j < park.List.size(); ++j) {
            const std::string piece = where + ".List[" + std::to_string(j) + "]";
            // The queued piece's own Index is not checked, since its cell is worked out from the
            // park. Its Code must be valid before ReleaseIndex uses it below.
            if (!CheckPiece(park.List[j], piece, fault)) return false;
            if (LoongGrid::Upright(park.List[j].Type) != LoongGrid::Upright(park.Type))
                return Fail(fault, piece + " has Type " + std::to_string(park.List[j].Type) + " of the other grid");
            // The released piece stands on the park's grid with the queued piece's own type.
            const int cell = LoongGrid::ParkReleaseIndex(park.Type, park.Index, park.List[j].Code);
            // A park near an edge can stand on the grid and still release off it. An upright park
            // of type 1 at index 30 with a size 1 piece gives 30 - 20 - 20 = -10, so the level is
            // refused.
            if (!CheckCell(park.Type, cell, piece + " released", fault)) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<PointData> LoongLevel::ReadLevel(std::string_view text, std::string& fault) {
    PointData data;
    std::string why;
    // The parser's message goes to its own string, so that fault can say which kind of file was
    // expected before giving the detail.
    if (!engine::ExactJson::Read(text, data, why)) {
        fault = "it is not a level: " + why;
        return std::nullopt;
    }
    if (!CheckBoard(data.UprightList, "UprightList", true, fault) || !CheckBoard(data.ObliqueList, "ObliqueList", false, fault) ||
        !CheckParks(data.ParkList, fault))
        return std::nullopt;
    // The belt lifts its pieces into upright columns, so they are upright pieces.
    for (size_t i = 0; i < data.ConveyerBeltList.size(); ++i) {
        const auto& list = data.ConveyerBeltList[i].List;
        for (size_t j = 0; j < list.size(); ++j) {
            const std::string where = Named("ConveyerBeltList", i) + ".List[" + std::to_string(j) + "]";
            // Only Code and Type are checked for belt pieces; the board gives them a fresh Index
            // when they leave the belt.
            if (!CheckPiece(list[j], where, fault)) return std::nullopt;
            if (!LoongGrid::Upright(list[j].Type)) {
                fault = where + " has Type " + std::to_string(list[j].Type) + "; the belt lifts upright pieces only";
                return std::nullopt;
            }
        }
    }
    return data;
}

std::optional<SampledListData> LoongLevel::ReadPath(std::string_view text, std::string& fault) {
    SampledListData data;
    std::string why;
    if (!engine::ExactJson::Read(text, data, why)) {
        fault = "it is not a path: " + why;
        return std::nullopt;
    }
    // The size is compared as unsigned, so the constant is cast. A path of 19 points is refused
    // and one of 20 passes.
    if (data.List.size() < static_cast<size_t>(kMinPathPoints)) {
        fault = "it has " + std::to_string(data.List.size()) + " points, fewer than " + std::to_string(kMinPathPoints);
        return std::nullopt;
    }
    return data;
}

std::string LoongLevel::PieceName(const LoongPieceData& data) {
    // Colour 2, size 3, direction 1 gives "piece_2_3_1". Index plays no part, so equal pieces in
    // different cells share one resource.
    return "piece_" + std::to_string(data.Color) + "_" + std::to_string(data.Code) + "_" + std::to_string(data.Type);
}

std::vector<std::string> LoongLevel::Resources(const PointData& data) {
    // A set drops repeats, so the board looks up each resource once however many pieces use it;
    // the result comes out sorted by name.
    std::set<std::string> names;
    for (const auto* list : {&data.UprightList, &data.ObliqueList})
        for (const LoongPieceData& p : *list) names.insert(PieceName(p));
    for (const PieceParkData& park : data.ParkList) {
        // These park and belt names must match the ones LoongPanel::CreateBoard asks for, or a
        // missing resource would slip past the check made before building.
        names.insert("piece_9_1_" + std::to_string(park.Type));
        for (const LoongPieceData& p : park.List) names.insert(PieceName(p));
    }
    for (const PieceConveyerBeltData& belt : data.ConveyerBeltList) {
        names.insert("piece_10_1_1");
        for (const LoongPieceData& p : belt.List) names.insert(PieceName(p));
    }
    return {names.begin(), names.end()};
}

}  // namespace game
