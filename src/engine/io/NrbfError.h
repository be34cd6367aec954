#pragma once
// The one error the MS-NRBF codec raises: the bytes are not a well-formed stream (reader), or the
// document handed over cannot be written (writer). The message says what and, for the reader,
// at which byte.

#include <stdexcept>
#include <string>

namespace tolvar {

class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tolvar
