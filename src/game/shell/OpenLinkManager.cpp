/*
 * Ties three configured addresses to three buttons and three named actions. Each action ends in
 * OpenLink, which refuses a blank address for itself, since an action can run without its button
 * being shown.
 */
#include "game/shell/OpenLinkManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace afterhours {

void OpenLinkManager::Describe(Fields& fields) {
    fields("qqGroupLink", qqGroupLink)("bilibiliLink", bilibiliLink)("qqChannelLink", qqChannelLink);
    fields("qqGroupButton", qqGroupButton)("bilibiliButton", bilibiliButton)("qqChannelButton", qqChannelButton);
    fields.Action("OpenQQGroup", [this] { OpenQQGroup(); });
    fields.Action("OpenBilibili", [this] { OpenBilibili(); });
    fields.Action("OpenQQChannel", [this] { OpenQQChannel(); });
}

void OpenLinkManager::OnCreated() {
    SetActive(qqGroupButton, !IsBlank(qqGroupLink));
    SetActive(bilibiliButton, !IsBlank(bilibiliLink));
    SetActive(qqChannelButton, !IsBlank(qqChannelLink));
}

// A blank address only logs a warning. The last line logs that the address was handed to the
// device, not that a page has opened.
void OpenLinkManager::OpenLink(const std::string& url, std::string_view linkName) {
    if (IsBlank(url)) return Log::Warning("{0}链接为空，无法打开。", linkName);
    Device::OpenUrl(url);
    Log::Info("正在打开{0}链接：{1}", linkName, url);
}

}  // namespace afterhours
