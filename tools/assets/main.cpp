// tolvar-assets: draws the card art and synthesises the sound clips into an assets folder.
//   tolvar-assets --output DIR [--fonts DIR] [--contact-sheet FILE.png]

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "AssetGenerator.h"

namespace {

// The stream is the caller's choice, so requested help goes to standard output and complaints go
// to standard error.
void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: tolvar-assets --output DIR [--fonts DIR] [--contact-sheet FILE.png]\n"
                 "  --output DIR          assets folder to fill (created when missing)\n"
                 "  --fonts DIR           folder holding the DejaVu fonts\n"
                 "  --contact-sheet FILE  also write every card on one picture, for review\n");
}

}  // namespace

int main(int argc, char** argv) {
    tolvar::assets::GenerateOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches none of the branches below and ends
        // in the error branch, which is why that message says "unknown or incomplete".
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        } else if (arg == "--output" && hasValue) {
            // The increment consumes the value, so the loop does not read it as an option, even
            // when it begins with a dash. A repeated option overwrites the earlier value.
            options.output = argv[++i];
        } else if (arg == "--fonts" && hasValue) {
            options.fontDir = argv[++i];
        } else if (arg == "--contact-sheet" && hasValue) {
            options.contactSheet = argv[++i];
        } else {
            std::fprintf(stderr, "tolvar-assets: unknown or incomplete option '%s'\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
    }
    // Catches both a missing --output and one given an empty string.
    if (options.output.empty()) {
        Usage(stderr);
        return 2;
    }
    try {
        const auto result = tolvar::assets::GenerateAssets(options);
        std::printf("tolvar-assets: %d written, %d unchanged in %s\n", result.written, result.unchanged,
                    options.output.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvar-assets: %s\n", e.what());
        // Status 1 means the generation failed, 2 that the command line was wrong.
        return 1;
    }
}
