/*
 * Picks a root folder from an explicit path or the environment, creates it, and turns plain names
 * into paths inside it for the FileIo calls that do the disk work. Open chains Resolve and Create;
 * the constructor alone only stores the path. Methods that take a file name go through PathOf
 * first, so a refused name never reaches the disk. Failures come back as false, nullopt or a
 * failed result, and the state shared between calls is just the root and the test hook.
 */
#include "engine/io/DataFolder.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tolvar {

namespace {

// An empty EnvLookup finds nothing, and a variable set to an empty string reads as unset, so
// Resolve moves on to its next choice.
std::optional<std::string> NonEmpty(const DataFolder::EnvLookup& env, const char* name) {
    if (!env) return std::nullopt;
    std::optional<std::string> value = env(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::optional<std::string> PasswdHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, so 16384 bytes stand in. An entry that does
    // not fit makes getpwuid_r fail, and then no home is found.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving found null, so both are
    // tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        found->pw_dir[0] == '\0') {
        return std::nullopt;
    }
    // pw_dir points into buffer, so the text must be copied out before buffer is destroyed.
    return std::string(found->pw_dir);
}

void LogFailure(std::string_view operation, std::string_view text) {
    std::string line = "[DataFolder] ";
    line += operation;
    line += ": ";
    line += text;
    Log::Warning(line);
}

}  // namespace

DataFolder::EnvLookup DataFolder::ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

std::optional<std::filesystem::path> DataFolder::Resolve(
    const EnvLookup& env, const std::function<std::optional<std::string>()>& homeFallback) {
    // A relative value is taken from the working directory of this moment, so a later change of
    // directory does not move the folder. The value is the data folder itself: no "tolvar" is
    // appended, unlike in the cases below.
    if (auto dir = NonEmpty(env, "TOLVAR_DATA_DIR")) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(*dir, ec);
        return (ec ? std::filesystem::path(*dir) : absolute).lexically_normal();
    }
    // NonEmpty leaves at least one character, which front() needs. "/srv/data" gives
    // /srv/data/tolvar, while "data" fails the test and HOME decides.
    if (auto xdg = NonEmpty(env, "XDG_DATA_HOME"); xdg && xdg->front() == '/') {
        return (std::filesystem::path(*xdg) / "tolvar").lexically_normal();
    }
    std::optional<std::string> home = NonEmpty(env, "HOME");
    if (!home && homeFallback) home = homeFallback();
    // The fallback's answer has not been through NonEmpty, hence the second test for an empty
    // string.
    if (!home || home->empty()) return std::nullopt;
    return (std::filesystem::path(*home) / ".local" / "share" / "tolvar").lexically_normal();
}

std::optional<DataFolder> DataFolder::Open(const std::filesystem::path& overrideRoot) {
    std::optional<std::filesystem::path> root;
    if (!overrideRoot.empty()) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(overrideRoot, ec);
        root = ec ? overrideRoot : absolute;
    } else {
        root = Resolve(ProcessEnvironment(), PasswdHome);
    }
    if (!root) {
        LogFailure("Open",
                   "no data folder: TOLVAR_DATA_DIR, XDG_DATA_HOME and HOME are all unset; "
                   "nothing will be saved");
        return std::nullopt;
    }
    DataFolder folder(*root);
    if (!folder.Create()) return std::nullopt;
    return folder;
}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

bool DataFolder::Create() const {
    // mkdir component by component so that every folder we create gets 0700, not the umask's
    // default; create_directories would leave the parents world-readable.
    std::filesystem::path partial;
    for (const auto& part : root_) {
        partial /= part;
        // For /a/b the parts are "/", "a" and "b", so partial grows to /a and then /a/b. The root
        // needs no mkdir, and a trailing slash yields an empty part.
        if (part == "/" || part.empty()) continue;
        // EEXIST only says that the name is taken, perhaps by a file. A file in the middle of the
        // path makes the next mkdir fail; one at the end is caught by the stat below.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            LogFailure("Create", "cannot create '" + partial.string() + "': " + std::strerror(errno));
            return false;
        }
    }
    // stat follows links, so a link that leads to a folder is accepted as the root.
    struct stat st {};
    if (::stat(root_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        LogFailure("Create", "'" + root_.string() + "' is not a folder");
        return false;
    }
    return true;
}

bool DataFolder::IsValidName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name != ".";
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) const {
    if (!IsValidName(name)) {
        std::string shown;
        for (char c : name) shown += (c == '\0') ? '?' : c;
        LogFailure("PathOf", "refused file name '" + shown + "'");
        return std::nullopt;
    }
    return root_ / std::string(name);
}

bool DataFolder::WriteAtomically(std::string_view name, std::string_view text, WriteFault* fault) const {
    return WriteAtomically(
        name, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), fault);
}

bool DataFolder::WriteAtomically(std::string_view name, std::span<const std::uint8_t> bytes, WriteFault* fault) const {
    // Set before the name check, since a refused name returns without reaching FileIo, which
    // otherwise sets the fault itself and leaves None on success.
    if (fault) *fault = WriteFault::Other;
    auto path = PathOf(name);
    if (!path) return false;
    std::string error;
    if (!FileIo::WriteAtomically(*path, bytes, &error, writeHook_ ? &writeHook_ : nullptr, LinkPolicy::Follow,
                                 fault)) {
        LogFailure("WriteAtomically", error);
        return false;
    }
    return true;
}

FileReadResult DataFolder::Read(std::string_view name, std::size_t maxBytes) const {
    auto path = PathOf(name);
    if (!path) {
        FileReadResult refused;
        refused.error = "refused file name";
        return refused;
    }
    FileReadResult result = FileIo::Read(*path, maxBytes);
    // Missing is an ordinary answer, for instance before the first save, so it is passed back
    // without a log line.
    if (!result.Ok() && result.status != FileStatus::Missing) LogFailure("Read", result.error);
    return result;
}

bool DataFolder::Remove(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return false;
    // A linked file is removed where the link leads and the link stays, as writes follow it: the
    // next write lands there again.
    const std::optional<std::filesystem::path> target = FileIo::WriteTarget(*path, LinkPolicy::Follow);
    std::string error;
    // When the link chain cannot be resolved, the named entry itself is unlinked. A file that is
    // already missing counts as removed.
    if (!FileIo::Remove(target.value_or(*path), &error)) {
        LogFailure("Remove", error);
        return false;
    }
    return true;
}

// Both names are checked before anything moves. Unlike Remove, this renames the entry itself, so a
// link is moved and not the file it leads to.
bool DataFolder::MoveAside(std::string_view name, std::string_view asideName) const {
    auto from = PathOf(name);
    auto to = PathOf(asideName);
    if (!from || !to) return false;
    std::string error;
    if (!FileIo::Rename(*from, *to, &error)) {
        LogFailure("MoveAside", error);
        return false;
    }
    return true;
}

int DataFolder::RemoveStaleTemporaryFiles() const {
    // Files whose writer still holds its lock are left out, so the count covers only abandoned
    // ones.
    const int removed = FileIo::RemoveStaleTemporaryFiles(root_);
    if (removed > 0) {
        Log::Info("[DataFolder] RemoveStaleTemporaryFiles: removed " + std::to_string(removed) +
                  " left by an interrupted write");
    }
    return removed;
}

bool DataFolder::Exists(std::string_view name) const {
    auto path = PathOf(name);
    // The check does not follow links, so a link whose file is gone still counts as existing.
    return path && FileIo::Exists(*path);
}

}  // namespace tolvar
