/*
 * Gives read-only access to a file's bytes, through mmap on Unix or, where that is unavailable or
 * fails, by reading the whole file. Open points data_ and size_ at whichever source worked, so
 * readers need not know which; the destructor unmaps only a real mapping.
 */
#include "engine/io/MappedFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tolvar {

std::unique_ptr<MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    // Reading a folder as a stream throws; anything but a file has no bytes to give.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::unique_ptr<MappedFile> m(new MappedFile());
#if defined(__unix__)
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    // mmap refuses a length of 0, so an empty file falls through to the stream read, which finds
    // no bytes and returns null.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        const auto size = static_cast<std::size_t>(st.st_size);
        void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            m->mapped_ = p;
            m->data_ = static_cast<const unsigned char*>(p);
            m->size_ = size;
        }
    }
    ::close(fd);  // the mapping stays
    if (m->mapped_ != nullptr) return m;
#endif
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    m->read_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad() || m->read_.empty()) return nullptr;
    // data_ points into read_, so the vector must not change from here on.
    m->data_ = m->read_.data();
    m->size_ = m->read_.size();
    return m;
}

MappedFile::~MappedFile() {
#if defined(__unix__)
    if (mapped_ != nullptr) ::munmap(mapped_, size_);
#endif
}

}  // namespace tolvar
