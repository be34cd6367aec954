#pragma once
// A file's bytes, read-only, mapped into memory: readers that go through a file piece by piece
// (a font's tables, one glyph at a time) read memory instead of making a system call a piece,
// and only the pages they touch are ever read. Where the file cannot be mapped it is read whole.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace tolvar {

class MappedFile {
public:
    // Null when the file cannot be opened, is empty or cannot be read.
    static std::unique_ptr<MappedFile> Open(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* Data() const { return data_; }
    std::size_t Size() const { return size_; }

private:
    MappedFile() = default;

    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapped_ = nullptr;           // the mapping to give back, when mapped
    std::vector<unsigned char> read_;  // the bytes, when read instead
};

}  // namespace tolvar
