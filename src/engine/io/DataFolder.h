#pragma once
// The player's data folder: where the saved game, the preference store and the log live.
// Resolved from TOLVAR_DATA_DIR, else $XDG_DATA_HOME/tolvar, else ~/.local/share/tolvar; an
// explicit root (--data-dir, tests) overrides all three. Files are addressed by plain names and
// every write is atomic, so a crash never leaves a half-written save or store.

#include "engine/io/FileIo.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolvar {

class DataFolder {
public:
    // Reads one environment variable; nullopt when unset. Injected so tests never touch the
    // process environment.
    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
    static EnvLookup ProcessEnvironment();

    // The folder the environment names, or nullopt when not even a home folder can be found.
    // Empty variables count as unset; a relative XDG_DATA_HOME is ignored, as that convention
    // requires. homeFallback is asked only when HOME is unset (the account's passwd entry).
    static std::optional<std::filesystem::path> Resolve(
        const EnvLookup& env, const std::function<std::optional<std::string>()>& homeFallback = {});

    // Resolves (unless overrideRoot is given), creates the folder and returns it; logs and returns
    // nullopt when no usable folder can be had, so the caller can run without persistence.
    static std::optional<DataFolder> Open(const std::filesystem::path& overrideRoot = {});

    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Creates the folder and any missing parents with mode 0700. An existing folder keeps its mode.
    bool Create() const;

    // A plain file name: not empty, no '/', no NUL, no "..".
    static bool IsValidName(std::string_view name);
    // The path of a named file inside the folder; nullopt (and a log line) for an invalid name.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    // Each of these logs a clear line on failure and returns false (or a failed result).
    // Symbolic links are followed (the file they lead to is replaced, the link stays); only a
    // regular file is ever replaced. `fault`, when given, says what kind of failure it was.
    bool WriteAtomically(std::string_view name, std::span<const std::uint8_t> bytes, WriteFault* fault = nullptr) const;
    bool WriteAtomically(std::string_view name, std::string_view text, WriteFault* fault = nullptr) const;
    FileReadResult Read(std::string_view name, std::size_t maxBytes) const;  // a missing file is not logged
    // True when it is gone; a link's file is removed and the link kept.
    bool Remove(std::string_view name) const;
    // Renames `name` to `asideName` in the folder, replacing an older file of that name.
    bool MoveAside(std::string_view name, std::string_view asideName) const;
    bool Exists(std::string_view name) const;
    // Removes what atomic writes killed part-way left behind; logs how many. Run at start.
    int RemoveStaleTemporaryFiles() const;

    // Test hook: fail atomic writes at a chosen stage.
    void SetWriteHookForTests(AtomicWriteHook hook) { writeHook_ = std::move(hook); }

private:
    std::filesystem::path root_;
    AtomicWriteHook writeHook_;
};

}  // namespace tolvar
