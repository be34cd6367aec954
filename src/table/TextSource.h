#pragma once
// Where the table's texts come from: the localisation's GetString(key), which gives the key
// itself when the language has no entry. Null wherever a TextSource* is taken means "show the
// key", which is also what tests see.

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvar {

class TextSource {
public:
    virtual ~TextSource() = default;
    virtual std::string GetString(std::string_view key) const = 0;
    // Changes whenever GetString's answers may have (a new language loaded), so a screen that
    // composes texts itself knows to compose them again; one that never changes stays 0.
    virtual std::uint64_t Revision() const { return 0; }
};

}  // namespace tolvar
