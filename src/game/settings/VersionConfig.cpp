#include "game/settings/VersionConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace afterhours {
namespace {

// The build leaves its time in a file of its own, so that no source has to be compiled again for it.
constexpr std::string_view BuildTimeFile = "build-time.txt";

}  // namespace

void VersionConfig::Describe(Fields& fields) {
    fields("majorVersion", majorVersion)("minorVersion", minorVersion)("patchVersion", patchVersion);
    fields("buildNumber", buildNumber)("buildTime", buildTime);
}

void VersionConfig::OnLoaded() {
    if (std::filesystem::exists(Assets::PathOf(BuildTimeFile))) buildTime = Trim(Assets::ReadFile(BuildTimeFile));
}

std::string VersionConfig::FullVersion() const {
    return Format("{0}.{1}.{2}", majorVersion, minorVersion, patchVersion);
}

std::string VersionConfig::FullVersionWithBuild() const {
    return Format("{0}.{1}", FullVersion(), buildNumber);
}

std::string VersionConfig::FullVersionInfo() const {
    return Format("版本 v{0} {1}", FullVersionWithBuild(), buildTime);
}

}  // namespace afterhours
