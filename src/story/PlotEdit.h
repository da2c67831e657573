/*
 * Holds the full description of one plot step as plain data, with no behaviour beyond listing its
 * fields. Most actions come as a pair, a flag and its payload, stored separately, so a payload can
 * be filled while its flag is off. Camera, Music, Interval and CreateBuildId have no flag, and
 * their own values tell whether there is anything to do. Several payloads carry an IsCall of their
 * own, which marks the action that moves the plot on.
 */
#pragma once

#include <vector>

#include "story/MissionRepairListData.h"
#include "story/PlotCameraEdit.h"
#include "story/PlotMaskEdit.h"
#include "story/PlotMusicEdit.h"
#include "story/PlotPhotoEdit.h"
#include "town/PlotBubbleEdit.h"
#include "town/PlotBuildAnimationEdit.h"
#include "town/PlotCharacterAnimationEdit.h"
#include "town/PlotWalkEdit.h"
#include "ui/PlotDialogueEdit.h"

namespace game {

// One step of a plot: the stage it prepares and the actions it starts together.
struct PlotEdit {
    bool IsMask = false;
    bool IsCloseMask = false;
    PlotMaskEdit Mask;
    bool IsBubble = false;
    std::vector<PlotBubbleEdit> Bubble;
    bool IsWalk = false;
    std::vector<PlotWalkEdit> Walk;
    bool IsDialogue = false;
    std::vector<PlotDialogueEdit> Dialogue;
    bool IsCharacter = false;
    std::vector<PlotCharacterAnimationEdit> Character;
    bool IsBuild = false;
    std::vector<PlotBuildAnimationEdit> Build;
    bool IsPhoto = false;
    PlotPhotoEdit Photo;
    bool ClosePhoto = false;
    bool IsRepair = false;
    MissionRepairListData RepairData;
    // A default Camera passes IsNone, so a step that leaves it untouched asks for no move. Time
    // plays no part in that test: setting only Time still means no move.
    PlotCameraEdit Camera;
    PlotMusicEdit Music;
    float Interval = -1;  // seconds before the actions; none when not above 0
    bool IsVibrate = false;
    bool IsBlackNextDay = false;
    int CreateBuildId = 0;
    bool IsClearCreateBuild = false;

    // The keys are the same strings that PlotJson.cpp reads by hand, so a new or renamed field has
    // to change in both places.
    template <class V>
    void Fields(V& v) {
        v("IsMask", IsMask);
        v("IsCloseMask", IsCloseMask);
        v("Mask", Mask);
        v("IsBubble", IsBubble);
        v("Bubble", Bubble);
        v("IsWalk", IsWalk);
        v("Walk", Walk);
        v("IsDialogue", IsDialogue);
        v("Dialogue", Dialogue);
        v("IsCharacter", IsCharacter);
        v("Character", Character);
        v("IsBuild", IsBuild);
        v("Build", Build);
        v("IsPhoto", IsPhoto);
        v("Photo", Photo);
        v("ClosePhoto", ClosePhoto);
        v("IsRepair", IsRepair);
        v("RepairData", RepairData);
        v("Camera", Camera);
        v("Music", Music);
        v("Interval", Interval);
        v("IsVibrate", IsVibrate);
        v("IsBlackNextDay", IsBlackNextDay);
        v("CreateBuildId", CreateBuildId);
        v("IsClearCreateBuild", IsClearCreateBuild);
    }
};

}  // namespace game
