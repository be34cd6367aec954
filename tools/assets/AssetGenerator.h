#pragma once
// The whole generation: every card picture and every sound clip, into one output folder.

#include <filesystem>
#include <string>

namespace tolvar::assets {

// Sizes of the menu icon, written to icons/hicolor/NxN/apps/tolvar.png.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

struct GenerateOptions {
    std::filesystem::path output;  // the assets folder
    std::filesystem::path fontDir = "/usr/share/fonts/truetype/dejavu";
    std::filesystem::path contactSheet;  // empty: none
};

struct GenerateResult {
    int written = 0;    // files whose bytes changed
    int unchanged = 0;  // files left as they were
};

// Throws std::runtime_error with a readable message on any failure (missing font, unwritable
// folder). Needs SDL's video-free parts only; it initialises and quits what it uses.
GenerateResult GenerateAssets(const GenerateOptions& options);

}  // namespace tolvar::assets
