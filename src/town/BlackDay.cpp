/*
 * Runs the next-day screen as a chain of callbacks: fade, typed text, hold, then the report to the
 * caller. ShowBlackDay finds or adds the component and hands over to Run, which defines the steps
 * last to first, since each one captures the next. The later steps hold handles to the component
 * and the canvas and test them, because either may be gone by the time a step runs.
 */
#include "town/BlackDay.h"

#include <memory>
#include <string>
#include <utility>

#include "core/ExtendTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/Utf8.h"
#include "town/SceneMgr.h"
#include "ui/CanvasMgr.h"

namespace game {

// Adds the three phases: 20 characters take 1.2 + 20 / 10 + 1 = 4.2 seconds, and an empty text
// takes 2.2.
float BlackDay::Duration(int characters) {
    return kFadeTime + static_cast<float>(characters) / kCharsPerSecond + kHoldTime;
}

// With no screen node there is nothing to show, so the caller is told to go on at once. The
// component is added on first use and reused afterwards.
void BlackDay::ShowBlackDay(CanvasMgr& canvas, std::function<void(bool)> call) {
    engine::Node* screen = canvas.BlackDay;
    if (!screen) {
        if (call) call(true);
        return;
    }
    BlackDay* self = screen->GetComponent<BlackDay>();
    if (!self) self = screen->AddComponent<BlackDay>();
    self->Run(canvas, std::move(call));
}

void BlackDay::Run(CanvasMgr& canvas, std::function<void(bool)> call) {
    canvas.ShowTopMask();
    engine::Node* screen = node();
    screen->SetActive(true);
    auto* image = screen->GetComponent<engine::Image>();
    engine::Node* label = screen->Find("text");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    // Tweens left from an earlier run are ended first, or they would go on writing the colour and
    // text that this run sets.
    if (image) engine::Tweens::Kill(image);
    if (text) {
        engine::Tweens::Kill(text);
        text->SetText("");
    }
    auto canvasHandle = canvas.handle<CanvasMgr>();
    auto self = handle<BlackDay>();
    auto finish = [self, canvasHandle, call] {
        if (!self || !canvasHandle) return;
        ExtendTools::SetTimeOut(canvasHandle.get(), [self, canvasHandle, call] {
            if (canvasHandle) canvasHandle->HideTopMask();
            if (self) self->node()->SetActive(false);
            // The report comes last, after the mask and screen are off, so a callback that shows
            // either again is not undone here.
            if (call) call(true);
        }, kHoldTime);
    };
    auto typeText = [self, canvasHandle, image, text, finish] {
        if (SceneMgr* scene = SceneMgr::getInstance()) scene->SetPlotMask(false);
        if (image) {
            engine::Tweens::Kill(image);
            image->SetColor({1, 1, 1, 1});
        }
        const std::string line = canvasHandle ? canvasHandle->LanguageText(kTextRow) : std::string();
        const int count = static_cast<int>(engine::Utf8::Length(line));
        // Without a label or a text there is nothing to type, so the hold starts straight away.
        if (!text || count == 0) return finish();
        text->SetText("");
        // The counter is shared by the tween's getter and setter and must outlive this function,
        // hence the shared pointer.
        auto shown = std::make_shared<int>(0);
        engine::Tweens::To([shown] { return *shown; },
                           [shown, text, line](int n) {
                               *shown = n;
                               // Cuts by characters, not bytes, so a multi-byte character is never
                               // shown in half.
                               text->SetText(engine::Utf8::Truncate(line, static_cast<size_t>(n)));
                           },
                           count, kCharsPerSecond)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetTarget(text)
            .OnComplete(finish);
    };
    if (image) {
        image->SetColor({1, 1, 1, 0});
        engine::Tweens::Fade(image, 1, kFadeTime).SetEase(engine::Ease::Linear).OnComplete(typeText);
    } else {
        // Without a picture the same time passes, so the total still agrees with Duration.
        ExtendTools::SetTimeOut(this, typeText, kFadeTime);
    }
}

}  // namespace game
