#pragma once
// The message bar: the standing hint for the human's turn (after 5 s of hesitation), the short
// notice ("It's NOT your turn", "It's against rule") and the pacing of the playable-card flash.
// The round and the table call only these operations; BasicMessageBar keeps the behaviour as
// state until the drawn bars come with the window issue.

#include <string_view>

namespace tolvar {

class MessageBar {
public:
    virtual ~MessageBar() = default;
    // Stops both slides and every timer of the bar; both bars back to rest at once.
    virtual void Initialize() = 0;
    // The hint bar slides in with the text of `message` (a localisation key) and stays.
    virtual void Appear_msg1(std::string_view message) = 0;
    // The hint bar slides out.
    virtual void Disappear_msg1() = 0;
    // The notice bar slides in, stays 2 s and slides out; then the highlight timer restarts.
    virtual void Appear_msg2(std::string_view message) = 0;
    // The human's turn timer started: restarts the 5 s hint timer and the highlight timer.
    virtual void OnPlayerTurn() = 0;
    // The human acted (or the timer was hidden): hint away, highlight timer restarted.
    virtual void StopSentAtkDefMsg() = 0;
    // Restarts the highlight timer (6 s, then every 15 s).
    virtual void StartHandCardFlash() = 0;
};

}  // namespace tolvar
