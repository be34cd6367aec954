#include "engine/io/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tolvar {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string Describe(const std::filesystem::path& file, std::string_view what, int err) {
    std::string text = "cannot ";
    text += what;
    text += " '";
    text += file.string();
    text += "': ";
    text += std::strerror(err);
    return text;
}

// Closes on every path out of a function; close errors that matter are checked explicitly.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, int* err) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            *err = errno;
            return false;
        }
        if (n == 0) {  // no progress and no error: treat as a full device rather than spin
            *err = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

WriteFault FileIo::FaultOf(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteFault::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS: return WriteFault::NoAccess;
        default: return WriteFault::Other;
    }
}

FileReadResult FileIo::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    FileReadResult result;
    // O_NONBLOCK so that opening a FIFO returns at once; it is refused below as not regular.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.fd < 0) {
        result.status = (errno == ENOENT || errno == ENOTDIR) ? FileStatus::Missing : FileStatus::Error;
        result.error = Describe(file, "open", errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0) {
        result.error = Describe(file, "inspect", errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.status = FileStatus::NotRegular;
        result.error = "'" + file.string() + "' is not a regular file";
        return result;
    }
    auto tooLarge = [&] {
        result.status = FileStatus::TooLarge;
        result.bytes.clear();
        result.error = "'" + file.string() + "' is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    };
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
    int flags = ::fcntl(fd.fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd.fd, F_SETFL, flags & ~O_NONBLOCK);

    // Read to end of file rather than trusting st_size: the file may grow or shrink meanwhile.
    result.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == result.bytes.size()) {
            if (used > maxBytes) return tooLarge();
            // One byte past the bound tells "exactly maxBytes" from "more"; no overflow at SIZE_MAX.
            const std::size_t limit = maxBytes == SIZE_MAX ? SIZE_MAX : maxBytes + 1;
            result.bytes.resize(std::min(limit, used * 2 + 4096));
        }
        ssize_t n = ::read(fd.fd, result.bytes.data() + used, result.bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.bytes.clear();
            result.error = Describe(file, "read", errno);
            return result;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
        if (used > maxBytes) return tooLarge();
    }
    result.bytes.resize(used);
    result.status = FileStatus::Ok;
    return result;
}

bool FileIo::WriteAtomically(const std::filesystem::path& file, std::string_view text, std::string* error,
                             const AtomicWriteHook* hook, LinkPolicy links, WriteFault* fault) {
    return WriteAtomically(
        file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error,
        hook, links, fault);
}

std::optional<std::filesystem::path> FileIo::WriteTarget(const std::filesystem::path& file, LinkPolicy links,
                                                         std::string* error) {
    std::filesystem::path target = file;
    // The kernel's own bound on a chain of links; beyond it the links loop.
    for (int hop = 0; hop <= 40; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) return target;  // a new file (or a link to where one will be)
            SetError(error, Describe(target, "inspect", errno));
            return std::nullopt;
        }
        if (S_ISREG(st.st_mode)) return target;
        if (!S_ISLNK(st.st_mode)) {
            SetError(error, "'" + target.string() + "' is not a regular file; it is left as it is");
            return std::nullopt;
        }
        if (links == LinkPolicy::Refuse) {
            SetError(error, "'" + target.string() + "' is a symbolic link; it is left as it is");
            return std::nullopt;
        }
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) {
            SetError(error, "cannot read the link '" + target.string() + "': " + ec.message());
            return std::nullopt;
        }
        target = next.is_absolute() ? next : FolderOf(target) / next;
    }
    SetError(error, "'" + file.string() + "' is a chain of links that does not end");
    return std::nullopt;
}

bool FileIo::WriteAtomically(const std::filesystem::path& requested, std::span<const std::uint8_t> bytes,
                             std::string* error, const AtomicWriteHook* hook, LinkPolicy links, WriteFault* fault) {
    if (fault) *fault = WriteFault::None;
    auto setFault = [fault](WriteFault f) {
        if (fault) *fault = f;
    };
    if (requested.filename().empty()) {
        SetError(error, "cannot write '" + requested.string() + "': no file name");
        setFault(WriteFault::Other);
        return false;
    }
    const std::optional<std::filesystem::path> target = WriteTarget(requested, links, error);
    if (!target) {
        setFault(WriteFault::NotRegular);
        return false;
    }
    const std::filesystem::path& file = *target;
    const std::filesystem::path folder = FolderOf(file);
    // A hidden name next to the target: same folder, so the rename cannot cross file systems.
    std::string tempName = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
    int raw = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (raw < 0) {
        setFault(FaultOf(errno));
        SetError(error, Describe(file, "create a temporary file for", errno));
        return false;
    }
    Fd fd(raw);
    // The lock marks the temporary file as being written; a duplicate holds it across the
    // checked close below until the rename is done. Without locks (some network file systems)
    // the write goes on: the lock only guards the clean-up at start.
    ::flock(fd.fd, LOCK_EX | LOCK_NB);
    Fd lock(::dup(fd.fd));
    bool renamed = false;
    auto fail = [&](std::string text, int code) {
        if (fd.fd >= 0) ::close(fd.Release());
        if (!renamed) ::unlink(tempName.c_str());
        SetError(error, std::move(text));
        setFault(FaultOf(code));
        return false;
    };

    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd.fd, old.st_mode & 07777);
    }

    int err = 0;
    if (!WriteAll(fd.fd, bytes.data(), bytes.size(), &err)) return fail(Describe(file, "write", err), err);
    if (hook && *hook && !(*hook)(AtomicWriteStage::TempWritten)) return fail(Describe(file, "write", EIO), EIO);
    if (::fsync(fd.fd) != 0) return fail(Describe(file, "flush", errno), errno);
    // close() can report a deferred write error (NFS, quota): it is part of the write.
    if (::close(fd.Release()) != 0) return fail(Describe(file, "close", errno), errno);
    if (hook && *hook && !(*hook)(AtomicWriteStage::TempSynced)) return fail(Describe(file, "replace", EIO), EIO);
    if (::rename(tempName.c_str(), file.c_str()) != 0) return fail(Describe(file, "replace", errno), errno);
    renamed = true;
    std::string syncError;
    if (!SyncFolder(folder, &syncError)) return fail(syncError, EIO);
    return true;
}

bool FileIo::IsTemporaryName(std::string_view name) {
    // "." + target name + ".tmp-" + the six characters mkostemp fills in.
    constexpr std::string_view kMark = ".tmp-";
    if (name.size() < 1 + 1 + kMark.size() + 6 || name.front() != '.') return false;
    const std::size_t mark = name.size() - 6 - kMark.size();
    if (name.substr(mark, kMark.size()) != kMark) return false;
    return std::all_of(name.end() - 6, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

int FileIo::RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!IsTemporaryName(name)) continue;
        // O_NOFOLLOW: a planted link is never followed; only our own regular files are touched.
        Fd fd(::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.fd < 0) continue;
        struct stat st {};
        if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A writer alive holds the lock; a killed one released it with its process.
        if (::flock(fd.fd, LOCK_EX | LOCK_NB) != 0) continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    if (removed > 0) SyncFolder(folder);
    return removed;
}

bool FileIo::Remove(const std::filesystem::path& file, std::string* error) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        SetError(error, Describe(file, "remove", errno));
        return false;
    }
    SyncFolder(FolderOf(file));  // best effort: the removal itself has happened
    return true;
}

bool FileIo::Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        SetError(error, "cannot move '" + from.string() + "' to '" + to.string() + "': " + std::strerror(errno));
        return false;
    }
    return SyncFolder(FolderOf(to), error);
}

bool FileIo::Exists(const std::filesystem::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0;
}

bool FileIo::SyncFolder(const std::filesystem::path& folder, std::string* error) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd < 0) {
        SetError(error, Describe(folder, "open the folder", errno));
        return false;
    }
    if (::fsync(fd.fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        // EINVAL/ENOTSUP: the file system cannot sync folders; the rename is as durable as it gets.
        SetError(error, Describe(folder, "flush the folder", errno));
        return false;
    }
    return true;
}

}  // namespace tolvar
