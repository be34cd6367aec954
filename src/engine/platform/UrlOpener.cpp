/*
 * Checks a link, turns it into an argument list and starts the handler as a child process. Open
 * runs the steps in order and logs a refusal or a failed start before returning it. Spawn is the
 * default spawner and does not consult IsAllowed itself, so the link rules apply only to calls
 * that come through Open.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

extern char** environ;

namespace tolvar {

namespace {

// Returns the text before the first ':' in lower case, or empty when there is no colon or another
// character comes first: "/a:b" stops at the slash.
std::string LowerScheme(std::string_view url) {
    std::string scheme;
    for (char c : url) {
        if (c == ':') return scheme;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
              c == '.')) {
            return {};
        }
        scheme += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return {};
}

// For the log: control bytes become '?', long texts are cut.
std::string Printable(std::string_view url) {
    std::string out;
    for (char c : url.substr(0, 200)) {
        unsigned char u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7f) ? '?' : c;
    }
    if (url.size() > 200) out += "...";
    return out;
}

}  // namespace

UrlOpener::UrlOpener() : spawner_(&UrlOpener::Spawn) {}

UrlOpener::UrlOpener(Spawner spawner) : spawner_(std::move(spawner)) {}

bool UrlOpener::IsAllowed(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    for (char c : url) {
        // Unsigned, so bytes of 0x80 and up do not turn negative where char is signed and get
        // refused as controls.
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;  // a URL carries spaces and controls escaped
    }
    std::string scheme = LowerScheme(url);
    std::string_view rest = url.substr(scheme.size() + 1 <= url.size() ? scheme.size() + 1 : url.size());
    if (scheme == "http" || scheme == "https") {
        return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
    }
    if (scheme == "mailto") return !rest.empty();
    return false;
}

std::vector<std::string> UrlOpener::BuildArgv(std::string_view url) { return {"xdg-open", std::string(url)}; }

OpenUrlResult UrlOpener::Open(std::string_view url) const {
    OpenUrlResult result;
    if (!IsAllowed(url)) {
        result.error = "refused '" + Printable(url) + "': only http, https and mailto links are opened";
        Log::Warning("[UrlOpener] Open: " + result.error);
        return result;
    }
    // Calling an empty std::function would throw, so it is reported as an ordinary failure.
    if (!spawner_) {
        result.error = "no way to open links here";
        return result;
    }
    result = spawner_(BuildArgv(url));
    if (!result.started) Log::Warning("[UrlOpener] Open: cannot start xdg-open: " + result.error);
    return result;
}

OpenUrlResult UrlOpener::Spawn(const std::vector<std::string>& argv) {
    OpenUrlResult result;
    if (argv.empty()) {
        result.error = "nothing to start";
        return result;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow from argv's strings, which must stay unchanged until the spawn call
    // returns.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own process group, so a Ctrl-C aimed at the game in a terminal spares the browser; a
    // clean signal mask and default SIGPIPE, whatever the game set for itself.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0);
    // The values set above take effect only through these flags; leaving one out silently ignores
    // its setting.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        // posix_spawnp returns the error number instead of setting errno, and pid is meaningful
        // only when it returns 0.
        result.error = std::strerror(rc);
        return result;
    }
    try {
        std::thread([pid] {
            int status = 0;
            // A signal can interrupt the wait, so it is retried on EINTR; pid is captured by value
            // because this thread outlives the call.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the child stays a zombie until the game exits, which is harmless.
    }
    result.started = true;
    return result;
}

}  // namespace tolvar
