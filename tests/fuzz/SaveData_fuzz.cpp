// libFuzzer target for the saved-game reader; built and run by fuzz-save.sh.
// Any input must be refused with a message or read into a valid stack; what is read must write
// out and read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "round/SaveDataFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tolvar::SaveDataFormat;
    std::string error;
    const auto read = SaveDataFormat::TryRead(std::span(data, size), &error);
    if (!read) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    SaveDataFormat::Validate(*read);  // throws, and so aborts the run, on a value out of range
    const auto bytes = SaveDataFormat::Write(*read);
    if (SaveDataFormat::Write(SaveDataFormat::Read(bytes)) != bytes) __builtin_trap();
    return 0;
}
