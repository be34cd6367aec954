#include "SaveTool.h"

#include <cstddef>

#include "engine/io/FileIo.h"
#include "round/SaveDataFormat.h"
#include "round/SaveDataJson.h"

namespace tolvar {
namespace {

// Far beyond any real saved game (200 snapshots of a double-deck game take about 600 KB), small
// enough that a wrong path to a huge file is refused instead of read into memory.
constexpr std::size_t kMaxInputBytes = 16u << 20;

constexpr const char* kUsage =
    "usage: tolvar-save dump FILE\n"
    "       tolvar-save write JSON_FILE FILE\n"
    "\n"
    "  dump   print the saved game in FILE as JSON: {\"retractStack\": [GameData, ...]},\n"
    "         the undo stack listed oldest first\n"
    "  write  write the saved game described by JSON_FILE (the form dump prints) to FILE,\n"
    "         atomically; nothing is written when JSON_FILE is not valid, and FILE is\n"
    "         refused when it exists and is not a regular file (a link, a FIFO, a device)\n"
    "\n"
    "Exit status: 0 on success, 1 when a file is missing, damaged or cannot be written,\n"
    "2 for a wrong command line.\n";

int Fail(std::ostream& err, const std::string& message) {
    err << "tolvar-save: " << message << '\n';
    return 1;
}

int Dump(const std::string& file, std::ostream& out, std::ostream& err) {
    const FileReadResult read = FileIo::Read(file, kMaxInputBytes);
    if (!read.Ok()) return Fail(err, read.error);
    std::string text;
    try {
        text = SaveDataJson::Dump(SaveDataFormat::Read(read.bytes));
    } catch (const SaveDataError& e) {
        return Fail(err, file + ": " + e.what());
    }
    out << text;
    out.flush();
    return out ? 0 : Fail(err, "cannot write to standard output");
}

int Write(const std::string& jsonFile, const std::string& file, std::ostream& err) {
    const FileReadResult read = FileIo::Read(jsonFile, kMaxInputBytes);
    if (!read.Ok()) return Fail(err, read.error);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = SaveDataFormat::Write(SaveDataJson::Parse(read.Text()));
    } catch (const SaveDataError& e) {
        return Fail(err, jsonFile + ": " + e.what());
    }
    // Only a regular file is replaced: a link, a FIFO or a device named by mistake is left alone.
    std::string error;
    if (!FileIo::WriteAtomically(file, bytes, &error, nullptr, LinkPolicy::Refuse)) return Fail(err, error);
    return 0;
}

}  // namespace

int SaveTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return 0;
    }
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1], out, err);
    if (args.size() == 3 && args[0] == "write") return Write(args[1], args[2], err);
    err << kUsage;
    return 2;
}

}  // namespace tolvar
