/*
 * Works out where a video comes from and reports on that setup. Only ForceURL uses
 * streamingVideoPath; the other two modes need videoClip. GetVideoPath builds the player's path
 * from the text and, if that names just a folder, adds GetVideoFileName. Switching the mode also
 * runs ValidateConfiguration, which lists problems in the log and corrects none.
 */
#include <filesystem>

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "game/story/MusicManager.h"
#include "game/story/effects/VideoAnimationData.h"

namespace afterhours {
namespace {

namespace fs = std::filesystem;

const std::string VideoEnding = ".ogv";

// Only the ending decides, in upper or lower case: intro.OGV is a file, while video/ is a folder.
bool NamesFile(const fs::path& path) {
    return EqualsIgnoringCase(path.extension().string(), VideoEnding);
}

// Backslashes become slashes, since std::filesystem takes them for separators only on Windows.
fs::path AsPath(std::string_view text) {
    return Replace(text, "\\", "/");
}

struct ModeTexts {
    const char* switched;
    const char* name;
    const char* info;
};

const ModeTexts& TextsOf(VideoMode mode) {
    // Indexed by the value of VideoMode, so the rows must keep its order and a new mode needs a
    // row.
    static constexpr ModeTexts Texts[] = {
        {"?? 已切换到自动模式：", "自动模式 (其他平台-VideoClip)", "自动模式 - 当前将使用: VideoClip"},
        {"?? 已切换到VideoClip模式：", "强制VideoClip模式", "强制VideoClip模式 - 所有平台使用VideoClip"},
        {"?? 已切换到WebGL模式：", "强制URL模式", "强制URL模式 - 所有平台使用StreamingAssets"},
    };
    return Texts[static_cast<int>(mode)];
}

}  // namespace

bool VideoAnimationData::ValidateVideoSource() const {
    return IsUsingUrlMode() ? !streamingVideoPath.empty() : videoClip != nullptr;
}

std::string VideoAnimationData::GetVideoPath() const {
    if (!IsUsingUrlMode()) return {};
    const fs::path path = AsPath(streamingVideoPath);
    // With a clip stored as intro.ogv, video/ becomes video/intro.ogv; without a clip it becomes
    // video/video.ogv. A text such as video/end.ogv is kept.
    return (NamesFile(path) ? path : path / GetVideoFileName()).generic_string();
}

std::string VideoAnimationData::GetVideoFileName() const {
    // The clip's file name wins even if the path names a file of its own.
    if (videoClip) return videoClip->File().filename().string();
    const fs::path path = AsPath(streamingVideoPath);
    return NamesFile(path) ? path.filename().string() : "video" + VideoEnding;
}

void VideoAnimationData::SwitchToMode(VideoMode mode) {
    currentVideoMode = mode;
    Log::Info(TextsOf(mode).switched + animationName);
    ValidateConfiguration();
}

void VideoAnimationData::AutoSetStreamingPath() {
    if (!videoClip) return;
    // Replaces the former path as a whole: a clip named intro gives intro.ogv.
    streamingVideoPath = videoClip->Name() + VideoEnding;
    Log::Info("? 已自动设置StreamingAssets路径: {0}", streamingVideoPath);
}

std::string VideoAnimationData::GetCurrentModeInfo() const {
    const std::string info = TextsOf(currentVideoMode).info;
    if (ValidateVideoSource()) return info;
    return info + (IsUsingUrlMode() ? "\n?? 警告：URL模式需要设置StreamingAssets路径！"
                                    : "\n?? 警告：VideoClip模式需要设置视频剪辑！");
}

void VideoAnimationData::ValidateConfiguration() const {
    const std::string source = IsUsingUrlMode() ? "StreamingAssets路径: " + streamingVideoPath
                                                : "VideoClip: " + (videoClip ? videoClip->Name() : "");
    Log::Info("?? {0} 配置信息:\n当前模式: {1}\n{2}", animationName, TextsOf(currentVideoMode).name, source);
    std::vector<std::string> problems;
    if (!MusicManager::Instance) problems.emplace_back("未找到MusicManager实例");
    if (!ValidateVideoSource()) {
        problems.emplace_back(IsUsingUrlMode() ? "URL模式需要设置StreamingAssets视频路径"
                                               : "VideoClip模式需要设置视频剪辑");
    }
    if (problems.empty()) return Log::Info("? {0} 配置正确", animationName);
    Log::Warning("?? {0} 配置问题:\n{1}", animationName, Join(problems, "\n"));
}

void VideoAnimationData::ShowPlatformInfo() const {
    Log::Info("?? 平台信息:\n当前平台: {0}\n将使用URL模式: {1}\nStreamingAssets路径: {2}", Device::Model(),
              IsUsingUrlMode(), Assets::PathOf("").string());
}

}  // namespace afterhours
