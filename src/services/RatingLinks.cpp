/*
 * Builds the rating panel's links from two build macros, each with a fallback used when the build
 * defines none, and percent-escapes the mail subject.
 */
#include "services/RatingLinks.h"

#include <cstdio>

#ifndef TOLVAR_FEEDBACK_ADDRESS
#define TOLVAR_FEEDBACK_ADDRESS "feedback@tolvar.invalid"
#endif
#ifndef TOLVAR_STORE_PAGE_URL
#define TOLVAR_STORE_PAGE_URL "https://tolvar.invalid/store"
#endif

namespace tolvar {

RatingLinks RatingLinks::OfBuild() {
    return RatingLinks{std::string("mailto:") + TOLVAR_FEEDBACK_ADDRESS, TOLVAR_STORE_PAGE_URL};
}

std::string RatingLinks::FeedbackMailLink() const { return contact_us_url + "?subject=" + Escape(feedback_title); }

std::string RatingLinks::Escape(std::string_view text) {
    std::string out;
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            // Three characters and the terminating null fill the four bytes exactly: a space,
            // 0x20, becomes "%20". The unsigned loop variable keeps bytes above 0x7F from printing
            // as negative, sign-extended values.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace tolvar
