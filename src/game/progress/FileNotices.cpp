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
    if (ClaimInstance()) Owner().Root().SurviveSceneLoads();
}

void FileNotices::OnUpdate() {
    SceneObject* board = notices.Parent();
    for (const FileTrouble& trouble : Files::TakeTroubles()) {
        const std::string text = FileTroubleText(trouble);
        Log::Info("[文件] {0}", text);
        if (!board || !noticeTemplate) continue;
        board->SetActive(true);
        Image* notice = Instantiate(noticeTemplate, board);
        notice->Owner().GetInChildren<Label>()->text = text;
        notices.Enqueue(notice->Owner());
    }
    // The board's canvas is drawn only while it has something to say.
    if (board && board->IsActiveSelf() && !notices.IsShowing()) board->SetActive(false);
}

}  // namespace afterhours
