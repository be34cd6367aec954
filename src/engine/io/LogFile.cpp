/*
 * Writes the entries it receives from Log to a size-capped file, keeping one earlier file beside
 * it. The constructor opens the file before it registers the sink; from then on Append formats
 * each entry, cuts it if needed and writes it, calling Rotate first when the line would pass the
 * cap. size_ is the running length that decides this, and an fd_ of -1 turns appending off.
 */
#include "engine/io/LogFile.h"

#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace tolvar {

LogFile::LogFile(const DataFolder& folder, std::size_t capBytes, LogLevel minimum)
    : path_(folder.Root() / std::string(kFileName)),
      rotatedPath_(folder.Root() / std::string(kRotatedName)),
      cap_(capBytes < 256 ? 256 : capBytes),
      minimum_(minimum) {
    // On failure sinkId_ stays 0, which tells the destructor that there is no sink to remove.
    if (!OpenFile()) return;
    sinkId_ = Log::AddSink([this](LogLevel level, std::string_view text) { Append(level, text); });
}

LogFile::~LogFile() {
    // The sink goes first, so that no entry can arrive for a descriptor that is already closed.
    if (sinkId_ != 0) Log::RemoveSink(sinkId_);
    if (fd_ >= 0) ::close(fd_);
}

bool LogFile::OpenFile() {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error_ = "cannot open '" + path_.string() + "': " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Starting from the existing length makes lines from earlier runs count towards the cap.
    size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
    return true;
}

void LogFile::Rotate() {
    ::close(fd_);
    fd_ = -1;
    if (::rename(path_.c_str(), rotatedPath_.c_str()) != 0) {
        // Cannot keep the old lines: start over in place rather than grow without bound.
        if (::truncate(path_.c_str(), 0) != 0) {
            // Nothing more to try; the next open appends and the cap check rotates again.
        }
    }
    OpenFile();
}

void LogFile::Append(LogLevel level, std::string_view text) {
    // If reopening fails during a rotation, fd_ stays negative and every later line is dropped
    // here.
    if (level < minimum_ || fd_ < 0) return;

    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    int millis =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d [%s] ", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis,
                  LogLevelName(level));

    line_.assign(stamp);
    // A single line may not exceed the cap; cut it at a character boundary.
    std::size_t room = cap_ - line_.size() - 1;
    if (text.size() > room) {
        // text[cut] is the first byte left out. With room 10 and a three-byte character at 9 to
        // 11, the loop steps back from 10 to 9 and drops the whole character.
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut);
    }
    AppendValidUtf8(line_, text);
    line_ += '\n';

    // An empty file is not rotated, since that would replace the kept older log with nothing.
    if (size_ > 0 && size_ + line_.size() > cap_) {
        Rotate();
        if (fd_ < 0) return;
    }
    ssize_t n = ::write(fd_, line_.data(), line_.size());
    if (n > 0) size_ += static_cast<std::size_t>(n);
}

void LogFile::AppendValidUtf8(std::string& out, std::string_view in) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::size_t i = 0;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        // A length of 0 marks a byte that cannot start a sequence, such as a lone continuation
        // byte.
        std::size_t length = 0;
        unsigned int min = 0;
        if (c < 0x80)
            length = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            length = 2, min = 0x80;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3, min = 0x800;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4, min = 0x10000;
        bool valid = length > 0 && i + length <= in.size();
        // The mask keeps the lead byte's payload and each further byte adds six bits: E2 82 AC
        // gives 0x2, 0x82, then 0x20AC.
        unsigned int code = length == 1 ? c : (length == 2 ? c & 0x1F : (length == 3 ? c & 0x0F : c & 0x07));
        for (std::size_t k = 1; valid && k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(in[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not valid UTF-8.
        if (valid && (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)) valid = false;
        if (valid) {
            out.append(in.substr(i, length));
            i += length;
        } else {
            out += kReplacement;
            // Moving on by one byte lets decoding resume at the next valid start; a cut-off E2 82
            // at the end gives two replacement characters.
            ++i;
        }
    }
}

}  // namespace tolvar
