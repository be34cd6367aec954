#pragma once
// tolvar-save: the saved game as JSON and back.
//   tolvar-save dump FILE             print the saved game in FILE as JSON
//   tolvar-save write JSON_FILE FILE  write the saved game described by JSON_FILE to FILE
// Exit status 0 on success; 1 with a one-line message on standard error when a file is missing,
// is not a saved game or valid JSON of one, or cannot be written (FILE is then left as it was);
// 2 for a wrong command line.

#include <ostream>
#include <string>
#include <vector>

namespace tolvar {

class SaveTool {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace tolvar
