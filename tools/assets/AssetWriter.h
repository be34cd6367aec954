#pragma once
// Writes generated files under the output folder: each through a temporary file and a rename,
// and only when the bytes differ from what is there, so a rebuild leaves unchanged assets (and
// whatever depends on their times) alone.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

namespace tolvar::assets {

class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path root) : root_(std::move(root)) {}

    // `relative` includes the extension. Throws std::runtime_error when the file cannot be written.
    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes);
    void WritePng(const std::string& resourcePath, const Canvas& picture);

    int Written() const { return written_; }
    int Unchanged() const { return unchanged_; }
    const std::filesystem::path& Root() const { return root_; }

    // PNG bytes of a picture (straight alpha, RGBA). Throws std::runtime_error on failure.
    static std::vector<std::uint8_t> EncodePng(const Canvas& picture);

private:
    std::filesystem::path root_;
    int written_ = 0;
    int unchanged_ = 0;
};

}  // namespace tolvar::assets
