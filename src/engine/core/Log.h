#pragma once
// The developer log: levelled UTF-8 lines to standard error and to any sinks that were added
// (the data folder's size-capped file, a test's capture). Game code writes its own texts; the
// log never throws and never blocks the frame on anything but the sinks' own writes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view line)>;

    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Lines below this level are dropped everywhere (default Info).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Standard error is on by default; tests and tools that print their own output turn it off.
    static void SetStderrEnabled(bool enabled);

    // Sinks receive every line that passes the level filter. The id removes the sink again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects the lines written while it lives (for tests); nests with other sinks.
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    LogLevel minimum_;
    std::vector<std::string> lines_;
};

}  // namespace tolvar
