#pragma once
// The rating panel's two addresses, settings of the build: the feedback mail link
// ("mailto:" + address + "?subject=" + the escaped title) and the game's store page.

#include <string>
#include <string_view>

namespace tolvar {

struct RatingLinks {
    static constexpr const char* feedback_title = "Tolvar Feedback";

    std::string contact_us_url;  // "mailto:" + the feedback mailbox
    std::string storePage;

    static RatingLinks OfBuild();
    // The feedback mail link with its subject percent-escaped (a space becomes "%20").
    std::string FeedbackMailLink() const;
    // Percent-escapes everything but unreserved characters.
    static std::string Escape(std::string_view text);
};

}  // namespace tolvar
