/*
 * Writes the player's diamonds and gold to the top bar and plays the feedback on a currency icon.
 * The amounts live in the player data and the texts are only copies, so a changed amount stays
 * unseen until one of the writing methods runs.
 */
#include "hud/Currencies.h"

#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/data/PieceType.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/RewardFlights.h"

namespace game {

const PartTable<Currencies>& Currencies::Parts() {
    static const PartTable<Currencies> table("Interface", {
        NodePart("Top/Diamond/DiamondIcon", &Currencies::DiamondIcon),
        NodePart("Top/Diamond/DiamondFree", &Currencies::DiamondFree),
        NodePart("Top/Gold/GoldIcon", &Currencies::GoldIcon),
        ComponentPart<engine::Text>("Top/Diamond/DiamondText", &Currencies::DiamondText, PartKind::Text),
        ComponentPart<engine::Text>("Top/Gold/GoldText", &Currencies::GoldText, PartKind::Text),
    });
    return table;
}

void Currencies::Init() {
    NodeLookup::Write(DiamondText, Player().Diamond);
    NodeLookup::Show(DiamondFree, false);
    NodeLookup::Write(GoldText, Player().Gold);
}

void Currencies::WriteGold() { NodeLookup::Write(GoldText, Player().Gold); }

void Currencies::AddDiamond(int value, bool isUpdate) {
    PlayerData& player = Player();
    player.Diamond += value;
    // Without isUpdate the amount changes at once while the text keeps the old number, until
    // WriteValues or another write brings it up to date.
    if (isUpdate) NodeLookup::Write(DiamondText, player.Diamond);
    // The value is negative here, so subtracting it raises the total spent: -30 adds 30 to
    // SpendDiamond.
    if (value < 0) player.SpendDiamond -= value;
}

void Currencies::WriteValues() {
    WriteGold();
    NodeLookup::Write(DiamondText, Player().Diamond);
}

void Currencies::PlaySound(int type) {
    const std::string sound = RewardFlights::HudSound(type);
    if (!sound.empty()) SoundManager::getInstance()->PlaySound(sound, 1, 1, 0);
}

void Currencies::Bounce(engine::Node* icon, int type) {
    if (!icon) return;
    // Ends a bounce still running on this icon, which would otherwise drive the same scale as the
    // new one.
    engine::Tweens::Kill(icon);
    // The resting scale depends on the type: a star swells from 1.0 to 1.2 and back, other icons
    // from 0.7 to 0.84.
    const float base = type == static_cast<int>(PieceType::Star) ? 1.0f : 0.7f;
    const engine::NodeHandle target = icon->handle();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(icon, base * 1.2f, 0.15f))
        .Append(engine::Tweens::Scale(icon, base, 0.15f))
        .AppendCallback([target, base] {
            // The icon may be gone by the time the sequence ends, so it is reached through its
            // handle and tested first.
            if (engine::Node* n = target.get()) n->SetLocalScale({base, base, base});
        })
        .SetTarget(icon);
}

}  // namespace game
