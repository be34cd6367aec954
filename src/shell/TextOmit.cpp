#include "shell/TextOmit.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"

namespace tolvar {

std::string TextOmit::TextLenghOmit(const Text& label, std::string_view text, int miniFontSize, float MaxWidth) {
    // ".." is two advances of "." exactly, so the room TextFit leaves for it is 2 x dot.
    return TextFit::Shorten(label.Metrics(), label.Font(), text, miniFontSize, label.Style(), MaxWidth, "..");
}

}  // namespace tolvar
