#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Format.h"

namespace afterhours {

// Makes a sound or video of known content from one of ffmpeg's generator graphs; the ending picks the format.
inline std::filesystem::path Encode(const std::filesystem::path& file, std::string_view graph,
                                    std::string_view options) {
    const std::string command =
        Format("ffmpeg -nostdin -v error -f lavfi -i \"{0}\" {1} '{2}'", graph, options, file.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    return file;
}

}  // namespace afterhours
