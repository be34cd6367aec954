#pragma once
// The store's in-app review flow: ask for a review ticket, then launch the flow with it. Both
// answer later, on the main thread.

#include <functional>
#include <optional>

namespace tolvar {

class IReviewService {
public:
    struct Ticket {
        int id = 0;
    };
    // A ticket, or none with the error code.
    using TicketAnswer = std::function<void(std::optional<Ticket> ticket, int errorCode)>;
    // 0 when the flow finished, else the error code.
    using LaunchAnswer = std::function<void(int errorCode)>;

    virtual ~IReviewService() = default;
    virtual void RequestReviewFlow(TicketAnswer answer) = 0;
    virtual void LaunchReviewFlow(const Ticket& ticket, LaunchAnswer answer) = 0;
};

// The desktop has no in-app review flow: every request answers with this error, so a five-star
// answer opens the game's store page instead.
class DesktopReviewService final : public IReviewService {
public:
    static constexpr int kNoInAppReview = -1;
    void RequestReviewFlow(TicketAnswer answer) override { answer(std::nullopt, kNoInAppReview); }
    void LaunchReviewFlow(const Ticket&, LaunchAnswer answer) override { answer(kNoInAppReview); }
};

}  // namespace tolvar
