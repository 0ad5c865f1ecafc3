#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace afterhours {

// True on success. A failure is not logged here: the caller knows what it means to the player.
struct [[nodiscard]] FileResult {
    explicit operator bool() const { return error.empty(); }

    std::string error;
};

// The player's data folder. Names are relative to it, such as "Saves/save_0.json".
namespace Files {

// An empty path stands for the per-user folder. Throws std::runtime_error if nothing can be written there.
void Open(const std::filesystem::path& dataFolder);
const std::filesystem::path& DataFolder();
std::filesystem::path PathOf(std::string_view name);

bool Exists(std::string_view name);
// Gives nothing, and the reason in `error`, for a file that is missing or cannot be read.
std::optional<std::string> Read(std::string_view name, std::string* error = nullptr);
// However it fails or is cut off, the file holds all of its old content or all of the new. Creates missing folders.
FileResult Write(std::string_view name, std::string_view content);
// Succeeds if the file is already gone.
FileResult Delete(std::string_view name);
// Renames a damaged file to its name plus ".bak", so that the next write does not destroy it.
FileResult SetAside(std::string_view name);
FileResult CreateFolder(std::string_view name);

// `Write` comes once for every block of the content.
enum class WriteStep { Create, Write, Sync, Rename };

// For tests. It is asked before each step of a write: true makes the step fail, an exception cuts the write off there.
using WriteFault = std::function<bool(std::string_view name, WriteStep step)>;
void SetWriteFault(WriteFault fault);

}  // namespace Files
}  // namespace afterhours
