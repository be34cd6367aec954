#pragma once
// Shortening a label's text to a width, as the seat names are: the text measured in the label's
// font and style at `miniFontSize`, cut at the first character whose advance takes the running
// sum past MaxWidth minus two dots, and ".." put in its place. A text exactly MaxWidth wide is
// cut too (it leaves no room for the dots). Shaped scripts are measured by their shaped
// advances, each glyph counted to the first character it draws.

#include <string>
#include <string_view>

namespace tolvar {

class Text;

class TextOmit {
public:
    static std::string TextLenghOmit(const Text& label, std::string_view text, int miniFontSize, float MaxWidth);
};

}  // namespace tolvar
