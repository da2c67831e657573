/*
 * Shows the farm chain as a finished strip, with the reached levels in colour and the rest gray.
 * AwakeInit builds the entries from the item table and centres them, and Init then reads Unlock
 * from the farm record on opening to colour, fill and slide them. Init finds entries by child
 * index, so it depends on AwakeInit having added one entry per chain row, in level order. The
 * player's record is read here and not changed.
 */
#include "events/pass_boards/farm/FarmEndPanel.h"

#include <algorithm>

#include "core/GameDataMgr.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "core/PlayerDataManager.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_boards/farm/FarmRules.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Distance between the centres of neighbouring entries. Both the building and the sliding use it,
// so the bar and the pictures stay aligned.
constexpr float kStep = 70;

}  // namespace

const PartTable<FarmEndPanel>& FarmEndPanel::Parts() {
    using P = FarmEndPanel;
    using engine::Text;
    // Built on the first call and shared by later ones. The paths must match the asset's node
    // names. The img1 entry fills no member; AwakeInit finds that node itself to take its
    // material.
    static const PartTable<P> table(
        "FarmEndPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/CloseBtn/BtnText", &P::BtnText, PartKind::Text), NodePart("bg/Content", &P::Content),
         NodePart("bg/Content/ProgressBottom", &P::ProgressBottom), NodePart("bg/Content/Progress", &P::Progress),
         NodePart("bg/Content/Items", &P::Items), NodePart("bg/Content/Item", &P::Item), PathPart<P>("bg/img1", PartKind::Image),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void FarmEndPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    if (mgr) {
        NodeLookup::Write(TitleText, mgr->LanguageText(3074));
        NodeLookup::Write(DescText, mgr->LanguageText(3077));
        NodeLookup::Write(BtnText, mgr->LanguageText(11));
    }
    GrayMaterial = engine::Material::Shared("Gray");
    const engine::Node* img1 = node()->Find("bg/img1");
    const auto* picture = img1 ? img1->GetComponent<engine::Image>() : nullptr;
    DefaultMaterial = picture ? picture->material() : engine::Material::Shared("Default");
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    std::vector<const MergeItemInfoExcelItem*> rows;
    if (tables)
        for (const auto& row : tables->MergeItemInfoExcelData.items)
            if (row.MergeType == FarmRules::kProgressChain) rows.push_back(&row);
    // Ten rows give a width of 700, with entry centres running from -315 to 315. The bar's
    // background is one step shorter, 630, to reach from the first centre to the last, and
    // Progress is placed at the first centre.
    const float w = static_cast<float>(rows.size()) * kStep;
    if (Content) Content->SetSize({w, kStep});
    if (ProgressBottom) ProgressBottom->SetSize({w - kStep, 20});
    if (Progress) Progress->SetLocalPosition({-w / 2 + kStep / 2, 0, 0});
    // The texts and sizes above do not need the item template, so they are set even when no
    // entries can be made.
    if (!Items || !Item) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Node* entry = engine::Node::Instantiate(*Item, Items);
        entry->SetActive(true);
        entry->SetLocalEulerAngles({});
        entry->SetLocalScale({0.5f, 0.5f, 0.5f});
        entry->SetLocalPosition({kStep * static_cast<float>(i) - w / 2 + kStep / 2, 0, 0});
        if (auto* image = entry->GetComponent<engine::Image>()) {
            image->SetSprite(rows[i]->Icon);
            image->SetNativeSize();
        }
    }
}

void FarmEndPanel::Init(const std::any&) {
    ShowAni();
    const int unlock = RecordOf(Player().FarmData).Unlock;
    // Unlock counts levels: 3 gives a bar of 210 and colours entries 0, 1 and 2.
    if (Progress) Progress->SetSize({kStep * static_cast<float>(unlock), 16});
    if (!Items) return;
    const int count = Items->childCount();
    for (int i = 0; i < count; ++i)
        if (auto* image = Items->GetChild(i)->GetComponent<engine::Image>())
            image->SetMaterial(i < unlock ? DefaultMaterial : GrayMaterial);
    if (Content && count > 0) {
        const float w = static_cast<float>(count) * kStep;
        // Half the width beyond 600 is the furthest slide. The strip aims at the first gray entry,
        // or at the last one when all are lit. With ten entries and Unlock at 3, that entry is at
        // -105, and the wanted slide of 105 is cut to 50. Below 600 the limit turns negative and
        // the outer min wins, so Content always lands on that one value.
        const float a = (w - 600) / 2;
        const float x = Items->GetChild(std::min(unlock, count - 1))->localPosition().x;
        Content->SetLocalPosition({std::min(a, std::max(-a, -x)), Content->localPosition().y, 0});
    }
}

void FarmEndPanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox("FarmEndPanel");
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
