// The saved-game reader's memory is bounded by the file it reads: a hostile file within the size
// cap, made of the records that cost the reader most for their bytes, is refused without the
// heap growing past a small multiple of the file. Counted here with this program's own
// allocation functions (peak live bytes of the C++ heap).

#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "SaveDataTestData.h"
#include "round/SaveDataFormat.h"

namespace {
std::atomic<long long> gLive{0};
std::atomic<long long> gPeak{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    const long long live = gLive.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                           static_cast<long long>(malloc_usable_size(p));
    long long peak = gPeak.load();
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
    }
    return p;
}
void Free(void* p) {
    if (p == nullptr) return;
    gLive.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }

namespace tolvar {
namespace {

// The size cap of the game and of tolvar-save.
std::size_t SaveDataFormatCap() { return 16u << 20; }

// Peak heap growth, in bytes, while `read` runs.
template <class Read>
long long PeakGrowth(Read&& read) {
    const long long before = gLive.load();
    gPeak.store(before);
    read();
    return gPeak.load() - before;
}

void Put32(std::vector<std::uint8_t>& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

void Header(std::vector<std::uint8_t>& out) {
    out.push_back(0);  // SerializedStreamHeader, root id 1
    Put32(out, 1);
    Put32(out, -1);
    Put32(out, 1);
    Put32(out, 0);
}

// A stream header, an opening, then one small record after another up to `size` bytes.
template <class Opening, class Record>
std::vector<std::uint8_t> Repeated(std::size_t size, std::size_t recordBytes, Opening opening, Record record) {
    std::vector<std::uint8_t> out;
    out.reserve(size);
    Header(out);
    opening(out);
    for (std::int32_t id = 2; out.size() + recordBytes + 1 <= size; ++id) record(out, id);
    out.push_back(11);  // MessageEnd
    return out;
}

// The records that cost the reader most for their bytes.
struct Hostile {
    const char* what;
    std::vector<std::uint8_t> bytes;
};

std::vector<Hostile> HostileFiles(std::size_t size) {
    const auto nothing = [](std::vector<std::uint8_t>&) {};
    std::vector<Hostile> files;
    files.push_back({"empty strings", Repeated(size, 6, nothing, [](std::vector<std::uint8_t>& out, std::int32_t id) {
                         out.push_back(6);  // BinaryObjectString
                         Put32(out, id);
                         out.push_back(0);
                     })});
    files.push_back({"empty arrays", Repeated(size, 9, nothing, [](std::vector<std::uint8_t>& out, std::int32_t id) {
                         out.push_back(16);  // ArraySingleObject
                         Put32(out, id);
                         Put32(out, 0);
                     })});
    files.push_back({"instances of a class without members",
                     Repeated(
                         size, 9,
                         [](std::vector<std::uint8_t>& out) {
                             out.push_back(4);  // SystemClassWithMembersAndTypes, id 1, "E", no members
                             Put32(out, 1);
                             out.push_back(1);
                             out.push_back('E');
                             Put32(out, 0);
                         },
                         [](std::vector<std::uint8_t>& out, std::int32_t id) {
                             out.push_back(1);  // ClassWithId of class 1
                             Put32(out, id);
                             Put32(out, 1);
                         })});
    return files;
}

TEST(SaveDataMemory, HostileFilesWithinTheCapStayWithinASmallMultipleOfTheirSize) {
    for (const Hostile& file : HostileFiles(SaveDataFormatCap())) {
        SCOPED_TRACE(file.what);
        std::string error;
        std::optional<SaveData> read;
        const long long peak = PeakGrowth([&] { read = SaveDataFormat::TryRead(file.bytes, &error); });
        EXPECT_FALSE(read.has_value());
        EXPECT_FALSE(error.empty());
        const double ratio = static_cast<double>(peak) / static_cast<double>(file.bytes.size());
        std::printf("%s, %zu bytes: peak %lld bytes (%.1f times the file)\n", file.what, file.bytes.size(), peak,
                    ratio);
        // The reader's document costs up to 20 times the bytes of the densest real file; a hostile
        // one is refused before it costs more (before the bound: 59 times, for the strings).
        EXPECT_LE(ratio, 20.0);
    }
}

TEST(SaveDataMemory, ALongRealGameStillReads) {
    std::mt19937 rng(5);
    SaveData big;
    for (int i = 0; i < 300; ++i) big.retractStack.push_back(testdata::RandomGameData(rng));
    const std::vector<std::uint8_t> bytes = SaveDataFormat::Write(big);
    std::optional<SaveData> read;
    const long long peak = PeakGrowth([&] { read = SaveDataFormat::TryRead(bytes); });
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, big);
    EXPECT_LE(peak, 20 * static_cast<long long>(bytes.size()));
    std::printf("a %zu-byte saved game: peak %lld bytes (%.1f times the file)\n", bytes.size(), peak,
                static_cast<double>(peak) / static_cast<double>(bytes.size()));
}

}  // namespace
}  // namespace tolvar
