#include "engine/platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Service.h"

namespace afterhours {
namespace {

namespace fs = std::filesystem;
using Files::WriteStep;

constexpr size_t BlockSize = 16 * 1024;

struct Storage {
    fs::path folder;
    Files::WriteFault fault;
};

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const int descriptor;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

FileResult ResultOf(std::error_code error, std::string_view action, std::string_view name) {
    return {error ? Format("cannot {0} {1}: {2}", action, Files::PathOf(name).string(), error.message()) : ""};
}

fs::path PerUserFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "afterhours"), SDL_free);
    if (!path)
        throw std::runtime_error(
            Format("There is no folder for saved games ({0}). Name one with --data-dir.", SDL_GetError()));
    return path.get();
}

std::error_code ReadAll(const fs::path& path, std::string& content) {
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor < 0) return LastError();
    char block[BlockSize];
    while (const ssize_t count = read(file.descriptor, block, sizeof block)) {
        if (count > 0) content.append(block, count);
        if (count < 0 && errno != EINTR) return LastError();
    }
    return {};
}

bool MayTake(WriteStep step, std::string_view name) {
    const Files::WriteFault& fault = Service<Storage>().fault;
    if (!fault || !fault(name, step)) return true;
    errno = EIO;
    return false;
}

std::error_code WriteAndRename(std::string_view name, const fs::path& draft, std::string_view content) {
    if (!MayTake(WriteStep::Create, name)) return LastError();
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0) return LastError();
    while (!content.empty()) {
        if (!MayTake(WriteStep::Write, name)) return LastError();
        const ssize_t count = write(file.descriptor, content.data(), std::min(content.size(), BlockSize));
        if (count > 0) content.remove_prefix(count);
        if (count < 0 && errno != EINTR) return LastError();
    }
    if (!MayTake(WriteStep::Sync, name) || fsync(file.descriptor) != 0) return LastError();
    if (!MayTake(WriteStep::Rename, name) || rename(draft.c_str(), Files::PathOf(name).c_str()) != 0)
        return LastError();
    return {};
}

// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& path) {
    const OpenFile folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.descriptor >= 0) fsync(folder.descriptor);
}

}  // namespace

void Files::Open(const fs::path& dataFolder) {
    const fs::path& folder = Service<Storage>().folder =
        fs::absolute(dataFolder.empty() ? PerUserFolder() : dataFolder);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error = LastError();
    if (!error) return;
    throw std::runtime_error(
        Format("Games cannot be saved in {0} ({1}). Make it writable, or name another folder with --data-dir.",
               folder.string(), error.message()));
}

const fs::path& Files::DataFolder() {
    const fs::path& folder = Service<Storage>().folder;
    if (folder.empty()) throw std::logic_error("the data folder was used before Files::Open");
    return folder;
}

fs::path Files::PathOf(std::string_view name) {
    return DataFolder() / name;
}

bool Files::Exists(std::string_view name) {
    std::error_code ignored;
    return fs::exists(PathOf(name), ignored);
}

std::optional<std::string> Files::Read(std::string_view name, std::string* error) {
    std::string content;
    const FileResult result = ResultOf(ReadAll(PathOf(name), content), "read", name);
    if (result) return content;
    if (error) *error = result.error;
    return std::nullopt;
}

FileResult Files::Write(std::string_view name, std::string_view content) {
    const fs::path draft = PathOf(name) += ".tmp";
    std::error_code error;
    fs::create_directories(draft.parent_path(), error);
    if (!error) error = WriteAndRename(name, draft, content);
    if (error) {
        unlink(draft.c_str());
    } else {
        SyncFolder(draft.parent_path());
    }
    return ResultOf(error, "write", name);
}

FileResult Files::Delete(std::string_view name) {
    std::error_code error;
    fs::remove(PathOf(name), error);
    return ResultOf(error, "delete", name);
}

FileResult Files::SetAside(std::string_view name) {
    std::error_code error;
    fs::rename(PathOf(name), PathOf(name) += ".bak", error);
    return ResultOf(error, "set aside", name);
}

FileResult Files::CreateFolder(std::string_view name) {
    std::error_code error;
    fs::create_directories(PathOf(name), error);
    return ResultOf(error, "create", name);
}

void Files::SetWriteFault(WriteFault fault) {
    Service<Storage>().fault = std::move(fault);
}

}  // namespace afterhours
