/*
 * Finds the assets folder once, then turns resource names into paths under it. Open gathers the
 * environment and the executable's folder, passes them to Locate and wraps the result in a
 * Resources object, whose root_ is the base for later lookups. Find, FindFile and Read each run
 * IsSafePath before joining a name to root_, so a new lookup must do the same. The lookups hold no
 * cache and check the disk on each call.
 */
#include "engine/io/Resources.h"

#include "engine/core/Log.h"

#include <string>
#include <system_error>

// The installed assets relative to the installed program, set by the build from its install
// folders (a relocated prefix keeps working, as both move together).
#ifndef TOLVAR_ASSETS_FROM_BIN
#define TOLVAR_ASSETS_FROM_BIN "../share/tolvar/assets"
#endif

namespace tolvar {

namespace {

// The error_code overload does not throw: a missing or unreadable path simply counts as no folder.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool IsRegular(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::optional<std::filesystem::path> Resources::Locate(const EnvLookup& env,
                                                       const std::filesystem::path& executableFolder,
                                                       std::string* rejected) {
    if (env) {
        // An empty variable counts as unset, so it is not reported as rejected.
        if (std::optional<std::string> dir = env("TOLVAR_ASSETS_DIR"); dir && !dir->empty()) {
            if (IsFolder(*dir)) return std::filesystem::path(*dir);
            if (rejected) *rejected = *dir;
        }
    }
    if (!executableFolder.empty()) {
        for (const std::filesystem::path& candidate :
             {executableFolder / "assets", executableFolder / TOLVAR_ASSETS_FROM_BIN}) {
            // Folds the ".." away by text: "/opt/t/bin/../share/tolvar/assets" becomes
            // "/opt/t/share/tolvar/assets".
            if (IsFolder(candidate)) return candidate.lexically_normal();
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::nullopt;
    return exe.parent_path();
}

std::optional<Resources> Resources::Open() {
    std::string rejected;
    // An unknown executable folder becomes an empty path, which Locate skips, leaving only the
    // environment variable.
    auto root =
        Locate(DataFolder::ProcessEnvironment(), ExecutableFolder().value_or(std::filesystem::path()), &rejected);
    // Checked apart from root, since a bad variable deserves a warning even when a later candidate
    // was found.
    if (!rejected.empty()) {
        Log::Warning("[Resources] Open: TOLVAR_ASSETS_DIR '" + rejected + "' is not a folder; ignored");
    }
    if (!root) {
        Log::Error(
            "[Resources] Open: no assets folder (set TOLVAR_ASSETS_DIR, or keep 'assets' next to the "
            "program)");
        return std::nullopt;
    }
    return Resources(*root);
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    // No ".." component anywhere ("a/../b", "../x", "x/..").
    std::size_t start = 0;
    // Compares whole components, so "..a" passes while "a/../b" stops at its second part. With
    // "x/" start reaches size(), where substr still gives a valid empty part; the next step ends
    // the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view resourcePath,
                                                     std::span<const std::string_view> extensions) const {
    if (!IsSafePath(resourcePath)) return std::nullopt;
    std::string base = (root_ / std::string(resourcePath)).string();
    // Names that already carry an extension go first, so "a.png" is tried before "a.png.png".
    for (std::string_view extension : extensions) {
        if (resourcePath.ends_with(extension) && IsRegular(base)) return std::filesystem::path(base);
    }
    for (std::string_view extension : extensions) {
        // Appends to the string rather than replacing an extension, so "v1.2" gives "v1.2.png".
        std::filesystem::path candidate = base + std::string(extension);
        if (IsRegular(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view relativePath) const {
    if (!IsSafePath(relativePath)) return std::nullopt;
    std::filesystem::path path = root_ / std::string(relativePath);
    if (!IsRegular(path)) return std::nullopt;
    return path;
}

FileReadResult Resources::Read(std::string_view relativePath, std::size_t maxBytes) const {
    if (!IsSafePath(relativePath)) {
        FileReadResult refused;
        refused.error = "refused resource path '";
        // NULs are shown as '?' to keep the message printable.
        for (char c : relativePath) refused.error += (c == '\0') ? '?' : c;
        refused.error += "': it must stay inside the assets folder";
        return refused;
    }
    return FileIo::Read(root_ / std::string(relativePath), maxBytes);
}

}  // namespace tolvar
