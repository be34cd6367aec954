#pragma once
// The developer log's file in the data folder: "tolvar.log", UTF-8, one timestamped line per
// entry. When the next line would take it past the cap it is renamed to "tolvar.log.1"
// (replacing the older one) and a new file starts, so the log never holds more than about two caps.
//
// Lines are appended with one write() each and not fsynced: the log is for developers and must
// not stall the frame; an fsync per line would. Invalid UTF-8 (a player name, a damaged file's
// text) is replaced with U+FFFD so the file stays valid UTF-8.

#include "engine/core/Log.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tolvar {

class DataFolder;

class LogFile {
public:
    static constexpr std::string_view kFileName = "tolvar.log";
    static constexpr std::string_view kRotatedName = "tolvar.log.1";
    static constexpr std::size_t kDefaultCapBytes = 1u << 20;

    // Opens (appending) and installs itself with Log::AddSink; lines below `minimum` are skipped.
    // When the file cannot be opened, IsOpen() is false, Error() says why and no sink is added.
    explicit LogFile(const DataFolder& folder, std::size_t capBytes = kDefaultCapBytes,
                     LogLevel minimum = LogLevel::Info);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Error() const { return error_; }
    const std::filesystem::path& Path() const { return path_; }

    // Appends `in` to `out` with every invalid UTF-8 sequence replaced by U+FFFD.
    static void AppendValidUtf8(std::string& out, std::string_view in);

private:
    // Called by the log under its lock, so it must never log itself.
    void Append(LogLevel level, std::string_view text);
    bool OpenFile();
    void Rotate();

    std::filesystem::path path_;
    std::filesystem::path rotatedPath_;
    std::size_t cap_;
    LogLevel minimum_;
    int fd_ = -1;
    int sinkId_ = 0;
    std::size_t size_ = 0;
    std::string line_;  // reused between lines
    std::string error_;
};

}  // namespace tolvar
