#pragma once
// The sound player: fire-and-forget effects on one shared sound source. A caller names a sound
// and a delay; the player picks one of that sound's clips at random and plays it once after the
// delay, overlapping whatever already sounds. No music, no volume, no mute.
//
// Delays run as delayed calls on the animation clock (TweenEngine), delay 0 included, so a pause
// (time scale 0) holds back every requested sound until the round resumes. A routine on frame
// time was the alternative; it would let sounds fire during a pause.
//
// One sound player per application: the first to be created becomes Instance(); a later copy
// destroys its own node in its creation step. The screen set is built once and never replaced,
// so the instance lives as long as the screen set.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "table/SoundEffects.h"

namespace tolvar {

class ClipPlayer;
class ITableRound;
class Node;
class TweenEngine;

class AudioManager final : public Component, public SoundEffects {
public:
    using sound = Sound;

    // The undo button's sound waits this long (the undo animation starts first).
    static constexpr float kUndoDelay = 0.1f;

    // `tweens` must outlive this component (the screen set owns both).
    explicit AudioManager(TweenEngine& tweens);
    ~AudioManager() override;

    // The one sound player, or null before the first is created and after it is gone.
    static AudioManager* Instance() { return instance_; }

    // Plays one clip of `soundtype` after `delay` seconds of animation time (0 or less, or not
    // a number: at the next animation update). Nothing plays for a value outside the sounds, an
    // empty clip slot, no source, or a pop, win or wrong sound asked for while the round
    // fast-forwards (read when asked, not when the delay ends). Two random draws are made on
    // every call, silent or not, so the game's seeded random sequence does not depend on them.
    void PlaySound(Sound soundtype, float delay = 0.0f) override;
    // The undo button's handler: the undo clip after kUndoDelay.
    void OnUndoPlay();
    // Every button's click sound, at the next animation update.
    void OnClickPlay();
    // Pauses the source: what is sounding stops; later sounds play again.
    void Stop();

    // ---- set with the screen set, before the creation step -------------------------------------
    ClipPlayer* source = nullptr;
    // Every button under this node (inactive ones too) gets the click sound at the start step;
    // buttons made later get none.
    Node* Gp = nullptr;
    // Read for the fast-forward flag only; none means never fast-forwarding.
    const ITableRound* round_ctrl = nullptr;

    // Clip resource paths; an empty entry plays nothing. The three-clip arrays take one random
    // index in [0, 3), the two-clip arrays another in [0, 2).
    std::array<std::string, 3> playCardAudio;
    std::array<std::string, 3> dealAudio;
    std::array<std::string, 3> discardAudio;
    std::array<std::string, 3> win_dlgAudio;
    std::array<std::string, 2> lose_dlgAudio;
    std::array<std::string, 3> takeAudio;
    std::array<std::string, 2> popAudio;
    std::string winAudio;
    std::string loseAudio;
    std::string wrongAudio;
    std::string undoAudio;
    std::string clickAudio;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The clip of `soundtype` for the draws a in [0, 3) and b in [0, 2); null outside the sounds.
    const std::string* ChooseClip(Sound soundtype, int a, int b) const;

    TweenEngine& tweens_;

    // The documented single instance.
    static AudioManager* instance_;
};

}  // namespace tolvar
