#include "engine/io/FileIo.h"

#include <fcntl.h>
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
                             const AtomicWriteHook* hook) {
    return WriteAtomically(
        file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error,
        hook);
}

bool FileIo::WriteAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error,
                             const AtomicWriteHook* hook) {
    const std::filesystem::path folder = FolderOf(file);
    if (file.filename().empty()) {
        SetError(error, "cannot write '" + file.string() + "': no file name");
        return false;
    }
    // A hidden name next to the target: same folder, so the rename cannot cross file systems.
    std::string tempName = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
    int raw = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (raw < 0) {
        SetError(error, Describe(file, "create a temporary file for", errno));
        return false;
    }
    Fd fd(raw);
    bool renamed = false;
    auto fail = [&](std::string text) {
        if (fd.fd >= 0) ::close(fd.Release());
        if (!renamed) ::unlink(tempName.c_str());
        SetError(error, std::move(text));
        return false;
    };

    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd.fd, old.st_mode & 07777);
    }

    int err = 0;
    if (!WriteAll(fd.fd, bytes.data(), bytes.size(), &err)) return fail(Describe(file, "write", err));
    if (hook && *hook && !(*hook)(AtomicWriteStage::TempWritten)) return fail(Describe(file, "write", EIO));
    if (::fsync(fd.fd) != 0) return fail(Describe(file, "flush", errno));
    // close() can report a deferred write error (NFS, quota): it is part of the write.
    if (::close(fd.Release()) != 0) return fail(Describe(file, "close", errno));
    if (hook && *hook && !(*hook)(AtomicWriteStage::TempSynced)) return fail(Describe(file, "replace", EIO));
    if (::rename(tempName.c_str(), file.c_str()) != 0) return fail(Describe(file, "replace", errno));
    renamed = true;
    std::string syncError;
    if (!SyncFolder(folder, &syncError)) return fail(syncError);
    return true;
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
