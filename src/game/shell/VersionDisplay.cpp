/*
 * Fills a label from a date and a version, and rewrites it when the configured version differs
 * from the one last written. The date is read anew only at such a rewrite.
 */
#include "game/shell/VersionDisplay.h"

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/ui/Label.h"
#include "game/settings/VersionConfig.h"

namespace afterhours {

void VersionDisplay::Describe(Fields& fields) {
    fields("versionConfig", versionConfig)("dateFormat", dateFormat)("versionPrefix", versionPrefix);
    fields("textFormat", textFormat);
}

void VersionDisplay::OnCreated() {
    if (!versionConfig) Log::Error("VersionConfig引用未设置！请在Inspector中分配VersionConfig资源。");
    UpdateVersionText();
}

void VersionDisplay::OnUpdate() {
    if (versionConfig && versionConfig->FullVersion() != lastVersionString) UpdateVersionText();
}

void VersionDisplay::UpdateVersionText() {
    auto* label = Get<Label>();
    // Returns before lastVersionString is set, so OnUpdate keeps trying while the label is
    // missing.
    if (!label || !versionConfig) return;
    lastVersionString = versionConfig->FullVersion();
    // The date format is spliced into the placeholder, giving {0:yyyy/MM/dd} by default. With
    // version 1.2 the label then reads as the date, a space and v1.2.
    const std::string date = Format("{0:" + dateFormat + "}", Calendar::Now());
    label->text = Format(textFormat, date, versionPrefix + lastVersionString);
}

}  // namespace afterhours
