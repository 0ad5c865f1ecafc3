#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/progress/NoticeQueue.h"

namespace afterhours {

class Image;

// Tells the player of the files of theirs that could not be kept or were found damaged, in whichever scene is up: one
// notice at a time, slid in at the top of the screen. The files themselves say what happened (Files::TakeTroubles);
// this only puts it into words. It lives as long as the game does.
class FileNotices final : public Component, public Singleton<FileNotices> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

    // Slides in a notice of the game's own, as those of the files.
    void Tell(const std::string& text);

private:
    TemplateOf<Image> noticeTemplate;  // A panel with a label inside.
    NoticeQueue notices{*this, Clock::Real};
};

}  // namespace afterhours
