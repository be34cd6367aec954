#pragma once
// Font metrics without font files, for tests, the simulator and headless runs: every width is a
// fixed fraction of the font size, so a layout computed here is the same on every machine.
//
// Advance = round(size x ratio) with these ratios (any font, any style):
//   0.25  space and narrow marks . , : ; ! ' | i l
//   0.75  wide letters M W m w @
//   1.0   CJK ideographs, kana, hangul and full-width forms
//   0     combining marks (U+0300..U+036F)
//   0.5   everything else
// A test may give single code points other ratios. Line height = round(size x 1.2).

#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/FontMetrics.h"

namespace tolvar {

class HeadlessFontMetrics final : public FontMetrics {
public:
    int Advance(std::string_view font, char32_t codePoint, int size, FontStyle style) const override;
    int LineHeight(std::string_view font, int size, FontStyle style) const override;

    // Gives one code point its own ratio (replacing an earlier one).
    void SetRatio(char32_t codePoint, float ratio);
    // The ratio a code point has now.
    float Ratio(char32_t codePoint) const;

private:
    std::vector<std::pair<char32_t, float>> overrides_;
};

}  // namespace tolvar
