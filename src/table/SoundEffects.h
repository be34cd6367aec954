#pragma once
// The sound effects the table asks for, by name. The table only names a sound and a delay; the
// player (the shell's AudioManager) picks the clip and waits the delay on the animation clock, so
// a pause holds back delayed sounds too. An interface rather than a call into the shell keeps the
// table below the shell and lets tests record what was asked (RecordingSoundEffects).

namespace tolvar {

// Values as the sound player numbers them.
enum class Sound : int {
    playCard = 0,
    deal = 1,
    discard = 2,
    win_dlg = 3,
    lose_dlg = 4,
    take = 5,
    pop = 6,
    win = 7,
    lose = 8,
    wrong = 9,
    undo = 10,
    click = 11,
};

class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    // Fire and forget: play `sound` once after `delay` seconds of animation time.
    virtual void PlaySound(Sound sound, float delay) = 0;
};

}  // namespace tolvar
