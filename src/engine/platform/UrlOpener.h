#pragma once
// Opens a web page or a mail link with the desktop's handler: `xdg-open URL` spawned directly
// with posix_spawnp, the URL as one argv entry, never through a shell (a shell would let quotes
// or ';' in a build setting or a remote text run commands). Only http, https and mailto links
// are accepted; anything else (file:, javascript:, a bare path) is refused and logged.
//
// The child is reaped by a detached waiter thread: xdg-open may stay until the browser exits,
// so waiting for it on the frame thread, or joining it at shutdown, could stall the game.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

struct OpenUrlResult {
    bool started = false;
    std::string error;  // why it did not start; empty when started

    explicit operator bool() const { return started; }
};

class UrlOpener {
public:
    // Starts argv[0] with the arguments; injected by tests so nothing is launched.
    using Spawner = std::function<OpenUrlResult(const std::vector<std::string>& argv)>;

    static constexpr std::size_t kMaxUrlLength = 8192;

    UrlOpener();  // spawns for real
    explicit UrlOpener(Spawner spawner);

    // Whether the handler was started (not whether a page appeared: that is the handler's business).
    OpenUrlResult Open(std::string_view url) const;

    // http://host..., https://host... or mailto:something; no spaces or control characters.
    static bool IsAllowed(std::string_view url);
    static std::vector<std::string> BuildArgv(std::string_view url);
    // posix_spawnp of argv in its own process group, with a clean signal mask.
    static OpenUrlResult Spawn(const std::vector<std::string>& argv);

private:
    Spawner spawner_;
};

}  // namespace tolvar
