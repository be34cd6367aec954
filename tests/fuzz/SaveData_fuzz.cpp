// libFuzzer target for the saved-game reader; built and run by fuzz-save.sh.
// Any input must be refused with a message or read into a valid stack; what is read must write
// out and read back to the same bytes, and every snapshot goes through the check a resumed game
// meets, under every deck and limit the options allow (it must answer, never crash).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "round/SaveDataCheck.h"
#include "round/SaveDataFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tolvar::SaveDataCheck;
    using tolvar::SaveDataFormat;
    using tolvar::SaveDataLimits;
    std::string error;
    const auto read = SaveDataFormat::TryRead(std::span(data, size), &error);
    if (!read) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    SaveDataFormat::Validate(*read);  // throws, and so aborts the run, on a value out of range
    for (const auto& snapshot : read->retractStack) {
        for (const int lowest : {9, 6, 2}) {
            for (const int packs : {1, 2}) {
                const bool limit = packs == 1;
                const std::optional<std::string> why =
                    SaveDataCheck::Check(snapshot, SaveDataLimits{lowest, packs, 6, limit, !limit});
                if (why && why->empty()) __builtin_trap();  // a refusal always says why
            }
        }
    }
    const auto bytes = SaveDataFormat::Write(*read);
    if (SaveDataFormat::Write(SaveDataFormat::Read(bytes)) != bytes) __builtin_trap();
    return 0;
}
