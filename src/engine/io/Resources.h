#pragma once
// The read-only assets folder and lookups in it. Sprites and clips are named by path without
// extension ("newCard/1_S14"); the first existing file among a list of extensions wins.
//
// The folder: TOLVAR_ASSETS_DIR, else "assets" next to the executable (a build tree), else
// "../share/tolvar/assets" relative to the executable (an installed prefix; the build sets the
// path from its install folders). A resource path is
// always relative to that folder: absolute paths, ".." parts, backslashes and NULs are refused,
// so no name from a data file can reach outside it.

#include "engine/io/DataFolder.h"
#include "engine/io/FileIo.h"

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace tolvar {

class Resources {
public:
    using EnvLookup = DataFolder::EnvLookup;

    static constexpr std::string_view kSpriteExtensions[] = {".png", ".jpg"};
    static constexpr std::string_view kClipExtensions[] = {".wav", ".ogg"};

    // The assets folder, or nullopt when none of the three places is a folder. A
    // TOLVAR_ASSETS_DIR that is not a folder is reported through `rejected` and skipped.
    static std::optional<std::filesystem::path> Locate(const EnvLookup& env,
                                                       const std::filesystem::path& executableFolder,
                                                       std::string* rejected = nullptr);
    // The folder holding the running executable (from /proc/self/exe).
    static std::optional<std::filesystem::path> ExecutableFolder();
    // Locates from the process environment and executable; logs when nothing is found.
    static std::optional<Resources> Open();

    explicit Resources(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root_; }

    // Relative, without "..", "\\" or NUL, not empty.
    static bool IsSafePath(std::string_view resourcePath);

    // `resourcePath` + the first extension that names a regular file. A path that already ends in
    // one of the extensions is also accepted as it is.
    std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                              std::span<const std::string_view> extensions) const;
    std::optional<std::filesystem::path> FindSprite(std::string_view resourcePath) const {
        return Find(resourcePath, kSpriteExtensions);
    }
    std::optional<std::filesystem::path> FindClip(std::string_view resourcePath) const {
        return Find(resourcePath, kClipExtensions);
    }
    // A file named with its extension ("Language/English.json").
    std::optional<std::filesystem::path> FindFile(std::string_view relativePath) const;
    FileReadResult Read(std::string_view relativePath, std::size_t maxBytes) const;

private:
    std::filesystem::path root_;
};

}  // namespace tolvar
