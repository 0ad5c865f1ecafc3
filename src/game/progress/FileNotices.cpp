/*
 * Takes the pending file troubles every frame, logs each and queues it as a notice on a board. The
 * board is switched on for a new notice and off once none is showing.
 */
#include "game/progress/FileNotices.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progress/FileTroubleTexts.h"

namespace afterhours {

void FileNotices::Describe(Fields& fields) {
    fields("noticeTemplate", noticeTemplate);
    notices.Describe(fields);
}

void FileNotices::OnCreated() {
    // Only the instance that wins the claim is kept across scene loads.
    if (ClaimInstance()) Owner().Root().SurviveSceneLoads();
}

void FileNotices::OnUpdate() {
    for (const FileTrouble& trouble : Files::TakeTroubles()) Tell(FileTroubleText(trouble));
    // The board's canvas is drawn only while it has something to say.
    SceneObject* board = notices.Parent();
    if (board && board->IsActiveSelf() && !notices.IsShowing()) board->SetActive(false);
}

void FileNotices::Tell(const std::string& text) {
    Log::Info("[文件] {0}", text);
    SceneObject* board = notices.Parent();
    // The text is already logged, so it is not lost without a board or template.
    if (!board || !noticeTemplate) return;
    board->SetActive(true);
    Image* notice = Instantiate(noticeTemplate, board);
    notice->Owner().GetInChildren<Label>()->text = text;
    notices.Enqueue(notice->Owner());
}

}  // namespace afterhours
