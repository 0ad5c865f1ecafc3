#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace afterhours {

// What most likely stands in the way of a file, as the system tells it.
enum class FileCause { Other, NoSpace, NotWritable, InTheWay };

// True on success. A failure is not logged here: the caller knows what it means to the player.
struct [[nodiscard]] FileResult {
    explicit operator bool() const { return error.empty(); }

    std::string error;
    FileCause cause = FileCause::Other;
};

// What the player should hear of a file of theirs that the game wrote, deleted or read by itself. Each is told once,
// until the same file or folder works again.
struct FileTrouble {
    // A damaged file, or one gone from outside while its good copy stayed, is Restored or Missing from that copy; with
    // no good copy that reads whole it is Lost.
    enum class Kind { WriteFailed, DeleteFailed, Restored, Missing, Lost };

    Kind kind;
    std::string name;
    FileCause cause = FileCause::Other;
    // The name under which a damaged file is kept; empty if it could not be moved.
    std::string keptAs{};
    // For a file that is Lost, the name under which its damaged good copy is kept, when both were there.
    std::string copyKeptAs{};
};

// Nothing can be saved in the data folder, so the game does not start.
class DataFolderError : public std::runtime_error {
public:
    DataFolderError(std::filesystem::path folder, FileCause cause, const std::string& message);

    const std::filesystem::path folder;
    const FileCause cause;
};

// The player's data folder. Names are relative to it, such as "Saves/save_0.json".
//
// Each file written here has a good copy beside it, NAME.good, which only a later write replaces; a file found damaged
// is kept as NAME.bak, NAME.bak.2 and so on, never over an earlier one. A write drafts the file as NAME.tmp and its
// good copy as NAME.good.tmp; those that a crash left are cleared when their file is claimed. Nothing else in the
// folder is ever removed, renamed or written: it may be a folder that the player shares with other things.
namespace Files {

// An empty path stands for the per-user folder. Throws DataFolderError if nothing can be written there.
void Open(const std::filesystem::path& dataFolder);
const std::filesystem::path& DataFolder();
// Names a file that the game writes, before it is first read: clears the drafts that a write of it cut short.
void Claim(std::string_view name);
std::filesystem::path PathOf(std::string_view name);

// Far more than any file that play writes: the fullest night's save is some 50 KB. A larger file reads as damaged,
// before any of it is read, so that no file can make a load take as long or as much memory as it likes.
inline constexpr std::size_t LargestFile = 1 << 20;

// Whether anything lies at the name, a link to nowhere too, or its good copy stands in for a file gone from outside.
bool Exists(std::string_view name);
// Gives nothing, and the reason in `error`, for a file that is missing, cannot be read, is larger than LargestFile or
// is no regular file (a folder, a pipe, a device: none of them is opened in a way that could wait).
std::optional<std::string> Read(std::string_view name, std::string* error = nullptr);
// What the file and its good copy hold, each that can be read as Read reads it, as they are: nothing is repaired or
// told, for what stands in for a file that is damaged or gone is asked for without loading it.
std::vector<std::string> ReadEachCopy(std::string_view name);

// What a reader makes of a file's content. One that holds nothing, such as a record that names none of its fields,
// stands only while there is no good copy that reads whole.
enum class Verdict { Whole, HoldsNothing, Damaged };
// Judges a file's content; the reason why it is damaged goes to `why`.
using WholeTest = std::function<Verdict(const std::string& content, std::string& why)>;
// Reads a file of the player's that `isWhole` accepts. One that is there but damaged, a link to nowhere too, is kept
// under a new name, and the last good copy, if there is one, is loaded and written back in its place; so is the good
// copy of a file gone from outside. Gives nothing for a file that was never written or was deleted, with an empty
// `error`, or for one that is damaged and has no good copy, with the reason in `error`. Each of these but the first is
// a trouble.
std::optional<std::string> ReadWhole(std::string_view name, const WholeTest& isWhole, std::string* error = nullptr);

// Who asked for a write or a delete, and so who tells the player that it failed. What the game does by itself is told
// once for its folder, as a trouble; what the player asked for by a press is told by the screen where they pressed,
// each time, and is no trouble.
enum class Asker { Game, Player };

// However it fails or is cut off, the file holds all of its old content or all of the new. Creates missing folders.
FileResult Write(std::string_view name, std::string_view content, Asker asker = Asker::Game);
// Succeeds if the file is already gone. Its good copy goes with it.
FileResult Delete(std::string_view name, Asker asker = Asker::Game);
FileResult CreateFolder(std::string_view name);

// The troubles since the last call, oldest first.
std::vector<FileTrouble> TakeTroubles();

// `Write` comes once for every block of the content; `Delete` is the one step of a delete.
enum class WriteStep { Create, Write, Sync, Rename, Delete };

// For tests. It is asked before each step of a write or a delete: true makes the step fail with `error`, as the system
// would (ENOSPC for a full disk, EROFS for one that is read only), and an exception cuts the write off there.
using WriteFault = std::function<bool(std::string_view name, WriteStep step)>;
void SetWriteFault(WriteFault fault, int error = EIO);

}  // namespace Files
}  // namespace afterhours
