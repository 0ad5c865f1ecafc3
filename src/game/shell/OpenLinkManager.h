#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace afterhours {

// Opens the makers' pages in the system's browser. A page's button is shown only once its address has been filled in.
class OpenLinkManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void OpenQQGroup() const { OpenLink(qqGroupLink, "QQ群"); }
    void OpenBilibili() const { OpenLink(bilibiliLink, "B站主页"); }
    void OpenQQChannel() const { OpenLink(qqChannelLink, "QQ频道"); }
    static void OpenLink(const std::string& url, std::string_view linkName);

private:
    std::string qqGroupLink;
    std::string bilibiliLink;
    std::string qqChannelLink;
    Ref<SceneObject> qqGroupButton;
    Ref<SceneObject> bilibiliButton;
    Ref<SceneObject> qqChannelButton;
};

}  // namespace afterhours
