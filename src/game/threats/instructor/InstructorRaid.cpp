// The instructor at the door: what he says before the search and after it.
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/cast/StudentFigure.h"
#include "game/night/GameEventBus.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/students/InteractableStudent.h"
#include "game/threats/hiding/HideSystemManager.h"
#include "game/threats/instructor/Fenwiz.h"
#include "game/threats/instructor/InteractableInstructor.h"

namespace afterhours {
namespace {

using namespace talk;

const char* ClosingLine(std::size_t caughtCount) {
    if (caughtCount == 0) return "（教官皱眉环视）……哼，居然一个都没抓到。算你们走运。";
    if (caughtCount == 1) return "（教官冷笑）看来你藏得还不够好啊。跟我走一趟吧。";
    return "（教官厉声）一窝端了！统统跟我走！";
}

// Each graphic gets its own alpha back after the scaling, so the portrait darkens without fading.
// Inactive children are included, or a part switched on later would show up bright.
void Dim(const SceneObject& portrait, float brightness) {
    for (Graphic* graphic : portrait.GetAllInChildren<Graphic>(Inactive::Include)) {
        graphic->color = (graphic->color * brightness).WithAlpha(graphic->color.a);
    }
}

}  // namespace

Talk InteractableInstructor::BuildDoorDialogue(int /*knockCount*/) {
    // He may have been wished away while this visit was already queued. The visit then shrinks to
    // one log step, with the door display held back.
    if (goneForeverByGenie) {
        autoShowDoorDisplay = false;
        return Do([] { Log::Info("[Instructor] 教官已永久消失，跳过当前队列中的教官事件。"); });
    }
    return {
        If(Fenwiz::IsInstructorBuffed(), Npc("教官：有人举报你这吵的很，让我搜搜！")),
        Npc("（咚咚咚！）教官来查房了！快把人藏好！"),
    };
}

// Every path here leads to ThreatVisitor::OnDoorEventEnd with the callback, at once or at the end
// of a routine. A new path has to do the same, or the door loop stays halted.
void InteractableInstructor::OnDoorEventEnd(Callback onComplete) {
    if (goneForeverByGenie) return ThreatVisitor::OnDoorEventEnd(std::move(onComplete));

    // Published before any hiding starts, so a cancelled search skips the hide sequence and the
    // arrests altogether.
    if (GameEventBus::Publish(InstructorSearchEvent{}).Canceled) {
        Log::Info("[Instructor] 搜查被拦截，教官无功而返");
        StartRoutine(PlayInterception(std::move(onComplete)));
    } else if (HideSystemManager* hiding = HideSystemManager::Instance) {
        // The raid goes on in PlayFollowUp when the hide system reports whom he caught. Until then
        // the lambda holds its own copy of onComplete.
        hiding->StartHideSequence(
            WhileAlive([this, onComplete](const Students& caught) { StartRoutine(PlayFollowUp(caught, onComplete)); }));
    } else {
        Log::Error("[Instructor] HideSystemManager 不存在！跳过躲藏流程。");
        ThreatVisitor::OnDoorEventEnd(std::move(onComplete));
    }
}

Routine InteractableInstructor::PlayInterception(Callback onComplete) {
    if (ReopenDialogue("拦截")) co_await SayLastLine("（教官莫名一阵眩晕）……算了，今天先到这。");
    // Stands outside the condition, so that a missing canvas costs only the line and not the
    // completion of the visit.
    ThreatVisitor::OnDoorEventEnd(std::move(onComplete));
}

// Takes the list by value, because the routine is suspended during the closing line and a
// reference to the caller's list might not outlast that.
Routine InteractableInstructor::PlayFollowUp(Students caught, Callback onComplete) {
    if (NightGameDialogueCanvas* canvas = ReopenDialogue("结算")) {
        canvas->ClearCharacterDisplays();
        SpawnCaughtPortraits(caught, canvas->CharacterDisplayParent());
        Instantiate(ResolveCharacterDisplayPrefab(), canvas->CharacterDisplayParent());
        co_await SayLastLine(ClosingLine(caught.size()));
    }
    ThreatVisitor::OnDoorEventEnd(std::move(onComplete));
}

// A null canvas is set as the active one too, which drops any earlier one. Callers take null as
// the sign to skip their line.
NightGameDialogueCanvas* InteractableInstructor::ReopenDialogue(std::string_view purpose) {
    NightGameDialogueCanvas* canvas = NightGameDialogueCanvas::Instance;
    SetActiveDialogueCanvas(canvas);
    if (canvas) {
        canvas->Show();
    } else {
        Log::Error("[Instructor] {0}对话失败：NightGameDialogueCanvas.Instance 未注册", purpose);
    }
    return canvas;
}

Routine InteractableInstructor::SayLastLine(std::string line) {
    // A named local, so that the talk lives in the routine's frame for as long as PlayTalk is
    // awaited.
    const Talk said = Npc(std::move(line));
    co_await PlayTalk(said, *this);
    if (NightGameDialogueCanvas* canvas = ActiveDialogueCanvas()) canvas->Hide();
    SetActiveDialogueCanvas(nullptr);
}

void InteractableInstructor::SpawnCaughtPortraits(const Students& caught, SceneObject* parent) const {
    for (std::size_t i = 0; i < caught.size(); ++i) {
        // An empty reference or a failed portrait is skipped, but its place in the row stays open,
        // since i and caught.size() still count it.
        SceneObject* portrait = caught[i] ? Instantiate(caught[i]->ResolveCharacterDisplayPrefab(), parent) : nullptr;
        if (!portrait) continue;
        Log::Info("[Instructor] 生成被抓立绘 {0}，第 {1}/{2} 个", caught[i]->ObjectName(), i + 1, caught.size());

        if (auto* figure = portrait->GetInChildren<StudentFigure>()) figure->SetFace(Face::Upset);
        // Each newcomer goes to the front of the sibling list, so three of them end up in the
        // order third, second, first.
        portrait->SetAsFirstSibling();
        Transform& transform = portrait->GetTransform();
        // The x of caughtDisplayOffset is already worked into CaughtPortraitX; only its y is added
        // here.
        transform.anchoredPosition += Vec2{CaughtPortraitX(i, caught.size()), caughtDisplayOffset.y};
        transform.scale *= caughtDisplayScale;
        Dim(*portrait, caughtBrightness);
    }
}

// Needs a count of at least 1. With spacing 60, reach 760 and offset 0, three portraits stand at
// -60, 0 and 60. With offset 740 the middle is held at 700, so they stand at 640, 700 and 760. For
// 27 the half width of 780 is cut to 760, and the gaps shrink to about 58.
float InteractableInstructor::CaughtPortraitX(std::size_t index, std::size_t count) const {
    const auto gaps = static_cast<float>(count - 1);
    const float half = std::min(gaps * caughtDisplaySpacing / 2, caughtDisplayReach);
    const float middle = Clamp(caughtDisplayOffset.x, half - caughtDisplayReach, caughtDisplayReach - half);
    // A single portrait has no gaps, and the division would be 0 by 0.
    return count == 1 ? middle : Lerp(middle - half, middle + half, static_cast<float>(index) / gaps);
}

}  // namespace afterhours
