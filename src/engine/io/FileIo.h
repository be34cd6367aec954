#pragma once
// Whole-file reads with a size bound and atomic whole-file writes, on plain POSIX calls.
// DataFolder adds name checking and logging on top; tools that write a file the player named
// (tolvar-save) use these directly. Nothing here logs: every failure comes back as text for the
// caller to log or print.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

enum class FileStatus { Ok, Missing, TooLarge, NotRegular, Error };

struct FileReadResult {
    FileStatus status = FileStatus::Error;
    std::vector<std::uint8_t> bytes;  // the whole file when Ok, else empty
    std::string error;                // names the file and the cause; empty when Ok

    bool Ok() const { return status == FileStatus::Ok; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

// Points where a test can make an atomic write fail as if the disk had failed there.
enum class AtomicWriteStage {
    TempWritten,  // every byte is in the temporary file, not yet flushed
    TempSynced,   // the temporary file is flushed and closed, not yet renamed over the target
};
// Returns false to fail the write at that stage.
using AtomicWriteHook = std::function<bool(AtomicWriteStage)>;

// What an atomic write does when the target is a symbolic link. Whatever the policy, only a
// regular file (or nothing) is ever replaced: a FIFO, a device or a folder is refused.
enum class LinkPolicy {
    Follow,  // replace the file the link leads to, atomically in that file's folder; the link stays
    Refuse,  // refuse the write (a path the user typed: replacing a link is rarely what was meant)
};

// What kind of failure a write met, for what the player is told.
enum class WriteFault {
    None,
    NoSpace,     // the disk (or the quota, or the file-size limit) is full
    NoAccess,    // the folder cannot be written: permissions, a read-only file system
    NotRegular,  // the target is not a regular file (or a link to one)
    Other,
};

class FileIo {
public:
    // Reads the whole regular file, refusing anything larger than maxBytes. FIFOs, devices and
    // folders are refused without being opened for blocking reads, so a planted FIFO cannot hang.
    static FileReadResult Read(const std::filesystem::path& file, std::size_t maxBytes);

    // Temporary file in the same folder, write, flush, fsync, rename over the target, fsync the
    // folder. Returns true only when the new content is in place and flushed; on failure the old
    // file is untouched and the temporary file is gone. A replaced file keeps its permissions;
    // a new one is 0600. The temporary file is locked while it exists, so that a later start can
    // tell one left by a killed write from one being written (RemoveStaleTemporaryFiles).
    // `fault`, when given, says what kind of failure it was (None on success).
    static bool WriteAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                                std::string* error = nullptr, const AtomicWriteHook* hook = nullptr,
                                LinkPolicy links = LinkPolicy::Follow, WriteFault* fault = nullptr);
    static bool WriteAtomically(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr,
                                const AtomicWriteHook* hook = nullptr, LinkPolicy links = LinkPolicy::Follow,
                                WriteFault* fault = nullptr);
    // The kind of an errno from a write.
    static WriteFault FaultOf(int err);

    // The file a write to `file` would replace: `file` itself when it is a regular file or
    // missing, the end of its chain of links under Follow. Nullopt, with the reason, when that is
    // not a regular file, the links loop, or the policy refuses links.
    static std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& file, LinkPolicy links,
                                                            std::string* error = nullptr);

    // Removes the temporary files that atomic writes in `folder` left behind when the process
    // was killed (".NAME.tmp-XXXXXX" that no live writer holds). Returns how many were removed.
    static int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);
    // True for a name WriteAtomically gives its temporary files.
    static bool IsTemporaryName(std::string_view name);

    // True when nothing is left at the path (a missing file counts as removed).
    static bool Remove(const std::filesystem::path& file, std::string* error = nullptr);
    // Renames, replacing whatever was at `to`, then flushes the folder.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string* error = nullptr);
    // True when anything (file, folder, link) is at the path.
    static bool Exists(const std::filesystem::path& file);
    // Makes renames and removals in the folder durable.
    static bool SyncFolder(const std::filesystem::path& folder, std::string* error = nullptr);
};

}  // namespace tolvar
