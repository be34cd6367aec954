#pragma once
// The "How to play" page's content: the rules as the current options make them, as sections of
// short lines and a few card pictures. A pure function of the options' applied values, so the
// page and its tests agree on what it says; the page looks each key up in the localisation and
// puts the line's values into its "{0}" patterns.
//
//     for (const HowToPlay::Section& s : HowToPlay::Build(setting)) { ... s.title, s.lines ... }
//
// Every key it can return is in Keys() (and in assets/Language/keys.txt), in page order.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Card_I.h"

namespace tolvar {

class Setting;

class HowToPlay {
public:
    struct Line {
        std::string_view key;
        std::vector<std::string> values;  // for {0}, {1}, ... in the looked-up text
        bool operator==(const Line&) const = default;
    };
    // Two cards side by side: the one on the table and the one that answers it.
    struct Picture {
        Card_I table;
        Card_I answer;
        std::string_view caption;
        bool operator==(const Picture&) const = default;
    };
    struct Section {
        std::string_view title;
        std::vector<Line> lines;
        std::vector<Picture> pictures;
    };

    static std::vector<Section> Build(const Setting& setting);
    // The text of a line: the looked-up pattern with "{n}" replaced by values[n] (a pattern
    // naming a value it was not given keeps the "{n}").
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& values);
    // Every key Build can return: titles, lines and captions.
    static std::span<const std::string_view> Keys();
};

}  // namespace tolvar
