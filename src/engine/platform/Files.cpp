#include "engine/platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <system_error>
#include <utility>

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
    int faultError = EIO;
    // The troubles told that no success has undone yet.
    std::set<std::string, std::less<>> told;
    std::vector<FileTrouble> troubles;
};

// A pipe, a device or a socket where a file of the player's should be.
class SpecialFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "not a regular file"; }
};

std::error_code NotARegularFile() {
    static const SpecialFileCategory category;
    return {1, category};
}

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

FileCause CauseOf(std::error_code error) {
    if (error.category() != std::generic_category()) return FileCause::Other;
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return FileCause::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS: return FileCause::NotWritable;
        case ENOTDIR:
        case EISDIR:
        case EEXIST:
        case ENOTEMPTY: return FileCause::InTheWay;
        default: return FileCause::Other;
    }
}

FileResult ResultOf(std::error_code error, std::string_view action, std::string_view name) {
    if (!error) return {};
    return {Format("cannot {0} {1}: {2}", action, Files::PathOf(name).string(), error.message()), CauseOf(error)};
}

// Troubles with one file of a folder are troubles with the folder: one full disk is told once for all ten saves.
std::string GroupOf(std::string_view name) {
    return std::string(name.substr(0, name.find('/')));
}

void Tell(std::string key, FileTrouble trouble) {
    Storage& storage = Service<Storage>();
    if (storage.told.insert(std::move(key)).second) storage.troubles.push_back(std::move(trouble));
}

// A damaged file that has been moved is new damage when it turns up again; one that stays is told once.
void TellDamage(std::string_view name, FileTrouble::Kind kind, std::string keptAs, std::string copyKeptAs = "") {
    FileTrouble trouble{kind, std::string(name), FileCause::Other, std::move(keptAs), std::move(copyKeptAs)};
    if (!trouble.keptAs.empty()) return Service<Storage>().troubles.push_back(std::move(trouble));
    Tell(Format("damage {0}", name), std::move(trouble));
}

std::string WriteKey(std::string_view name) {
    return "write " + GroupOf(name);
}

std::string DeleteKey(std::string_view name) {
    return "delete " + GroupOf(name);
}

fs::path GoodCopyOf(std::string_view name) {
    return Files::PathOf(name) += ".good";
}

fs::path PerUserFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "afterhours"), SDL_free);
    if (!path)
        throw DataFolderError(
            {}, FileCause::Other,
            Format("There is no folder for saved games ({0}). Name one with --data-dir.", SDL_GetError()));
    return path.get();
}

// Opens without waiting, so that a pipe in a file's place cannot hold the game up, and reads regular files only.
std::error_code ReadAll(const fs::path& path, std::string& content) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (file.descriptor < 0) return LastError();
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) return LastError();
    if (S_ISDIR(status.st_mode)) return {EISDIR, std::generic_category()};
    if (!S_ISREG(status.st_mode)) return NotARegularFile();
    const std::error_code tooLarge{EFBIG, std::generic_category()};
    if (status.st_size > static_cast<off_t>(Files::LargestFile)) return tooLarge;
    char block[BlockSize];
    while (const ssize_t count = read(file.descriptor, block, sizeof block)) {
        if (count > 0) content.append(block, count);
        // It grew as it was read.
        if (content.size() > Files::LargestFile) return tooLarge;
        if (count < 0 && errno != EINTR) return LastError();
    }
    return {};
}

bool MayTake(WriteStep step, std::string_view name) {
    const Storage& storage = Service<Storage>();
    if (!storage.fault || !storage.fault(name, step)) return true;
    errno = storage.faultError;
    return false;
}

// Beside the file, for when it is damaged on the disk. It is not synced: the file itself is, and a good copy that a
// power cut has spoilt is found wanting when it is read.
void WriteGoodCopy(std::string_view name, std::string_view content) {
    const fs::path good = GoodCopyOf(name), draft = fs::path(good) += ".tmp";
    unlink(draft.c_str());
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK);
    bool written = file.descriptor >= 0;
    while (written && !content.empty()) {
        const ssize_t count = write(file.descriptor, content.data(), std::min(content.size(), BlockSize));
        if (count > 0) content.remove_prefix(count);
        written = count > 0 || (count < 0 && errno == EINTR);
    }
    if (!written || rename(draft.c_str(), good.c_str()) != 0) unlink(draft.c_str());
}

std::error_code WriteAndRename(std::string_view name, const fs::path& draft, std::string_view content) {
    if (!MayTake(WriteStep::Create, name)) return LastError();
    unlink(draft.c_str());
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK);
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

// Whether anything lies at the path, a link to nowhere too.
bool LiesThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool HasGoodCopy(std::string_view name) {
    std::error_code ignored;
    return fs::is_regular_file(GoodCopyOf(name), ignored);
}

// Moves what was found damaged at the name, or at the name of its good copy, to the first free NAME.bak, NAME.bak.2,
// ... A folder holds so many names only, so one is free. Gives the name it took, or none if it stays.
std::string KeepDamaged(std::string_view name, const fs::path& damaged) {
    for (int number = 1;; ++number) {
        const std::string kept = number == 1 ? Format("{0}.bak", name) : Format("{0}.bak.{1}", name, number);
        if (LiesThere(Files::PathOf(kept))) continue;
        return rename(damaged.c_str(), Files::PathOf(kept).c_str()) == 0 ? kept : "";
    }
}

std::optional<std::string> ReadGoodCopy(std::string_view name, const Files::WholeTest& isWhole) {
    std::string content, why;
    if (ReadAll(GoodCopyOf(name), content) || isWhole(content, why) != Files::Verdict::Whole) return std::nullopt;
    return content;
}

}  // namespace

DataFolderError::DataFolderError(std::filesystem::path folder, FileCause cause, const std::string& message)
    : std::runtime_error(message), folder(std::move(folder)), cause(cause) {}

void Files::Open(const fs::path& dataFolder) {
    const fs::path& folder = Service<Storage>().folder =
        fs::absolute(dataFolder.empty() ? PerUserFolder() : dataFolder);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error = LastError();
    if (!error) return;
    throw DataFolderError(
        folder, CauseOf(error),
        Format("Games cannot be saved in {0} ({1}). Make it writable, or name another folder with --data-dir.",
               folder.string(), error.message()));
}

void Files::Claim(std::string_view name) {
    // Regular files only: what else lies there, a link too, no write of ours made.
    for (const fs::path& draft : {PathOf(name) += ".tmp", GoodCopyOf(name) += ".tmp"}) {
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(draft, ignored))) fs::remove(draft, ignored);
    }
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
    return LiesThere(PathOf(name)) || HasGoodCopy(name);
}

std::optional<std::string> Files::Read(std::string_view name, std::string* error) {
    std::string content;
    const FileResult result = ResultOf(ReadAll(PathOf(name), content), "read", name);
    if (result) return content;
    if (error) *error = result.error;
    return std::nullopt;
}

std::vector<std::string> Files::ReadEachCopy(std::string_view name) {
    std::vector<std::string> copies;
    for (const fs::path& path : {PathOf(name), GoodCopyOf(name)}) {
        if (std::string content; !ReadAll(path, content)) copies.push_back(std::move(content));
    }
    return copies;
}

std::optional<std::string> Files::ReadWhole(std::string_view name, const WholeTest& isWhole, std::string* error) {
    std::string content, why;
    const std::error_code failure = ReadAll(PathOf(name), content);
    const Verdict verdict = failure ? Verdict::Damaged : isWhole(content, why);
    if (verdict == Verdict::Whole) return content;
    // Never written, or deleted with its good copy.
    const bool gone = !LiesThere(PathOf(name));
    if (gone && !HasGoodCopy(name)) return std::nullopt;
    if (failure) why = failure.message();

    std::optional<std::string> good = ReadGoodCopy(name, isWhole);
    if (verdict == Verdict::HoldsNothing && !good) return content;
    std::string keptAs = gone ? "" : KeepDamaged(name, PathOf(name));
    if (good) {
        // A damaged file that could not be moved stays as the player is told it does.
        if (gone || !keptAs.empty()) (void)Write(name, *good);
        // Deleted from outside, or a link to a drive that is not mounted.
        const bool missing = failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory;
        TellDamage(name, missing ? FileTrouble::Kind::Missing : FileTrouble::Kind::Restored, keptAs);
        return good;
    }
    // Nor does a good copy that does not read whole stand in for the file any longer.
    std::string copyKeptAs = HasGoodCopy(name) ? KeepDamaged(Format("{0}.good", name), GoodCopyOf(name)) : "";
    if (gone) keptAs = std::exchange(copyKeptAs, "");
    if (error) {
        *error = keptAs.empty() ? why : Format("{0}; the damaged file is kept as {1}", why, keptAs);
        if (!copyKeptAs.empty()) *error += Format(" and its good copy as {0}", copyKeptAs);
    }
    TellDamage(name, FileTrouble::Kind::Lost, keptAs, copyKeptAs);
    return std::nullopt;
}

FileResult Files::Write(std::string_view name, std::string_view content, Asker asker) {
    const fs::path draft = PathOf(name) += ".tmp";
    std::error_code error;
    fs::create_directories(draft.parent_path(), error);
    if (!error) error = WriteAndRename(name, draft, content);
    if (error) {
        unlink(draft.c_str());
    } else {
        SyncFolder(draft.parent_path());
        WriteGoodCopy(name, content);
    }
    FileResult result = ResultOf(error, "write", name);
    Storage& storage = Service<Storage>();
    if (result) {
        storage.told.erase(WriteKey(name));
        storage.told.erase(Format("damage {0}", name));
    } else if (asker == Asker::Game) {
        Tell(WriteKey(name), {FileTrouble::Kind::WriteFailed, std::string(name), result.cause});
    }
    return result;
}

FileResult Files::Delete(std::string_view name, Asker asker) {
    // The good copy goes first: a delete that fails half-way leaves the file as the player saw it, and a file that is
    // deleted does not come back from its copy.
    std::error_code error;
    if (MayTake(WriteStep::Delete, name)) {
        fs::remove(GoodCopyOf(name), error);
        if (!error) fs::remove(PathOf(name), error);
    } else {
        error = LastError();
    }
    FileResult result = ResultOf(error, "delete", name);
    Storage& storage = Service<Storage>();
    if (result) {
        storage.told.erase(DeleteKey(name));
    } else if (asker == Asker::Game) {
        Tell(DeleteKey(name), {FileTrouble::Kind::DeleteFailed, std::string(name), result.cause});
    }
    return result;
}

FileResult Files::CreateFolder(std::string_view name) {
    std::error_code error;
    fs::create_directories(PathOf(name), error);
    return ResultOf(error, "create", name);
}

std::vector<FileTrouble> Files::TakeTroubles() {
    return std::exchange(Service<Storage>().troubles, {});
}

void Files::SetWriteFault(WriteFault fault, int error) {
    Service<Storage>().fault = std::move(fault);
    Service<Storage>().faultError = error;
}

}  // namespace afterhours
