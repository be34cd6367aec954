#include "shell/AudioManager.h"

#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/TweenEngine.h"
#include "engine/platform/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeQuery.h"
#include "shell/AudioClips.h"
#include "table/ITableRound.h"

namespace tolvar {

AudioManager* AudioManager::instance_ = nullptr;

namespace {

template <std::size_t N>
std::array<std::string, N> ClipArray(const std::array<std::string_view, N>& paths) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = std::string(paths[i]);
    return out;
}

// The sounds that would only chatter while the rest of a game is played out quickly.
bool SilencedInFastForward(Sound soundtype) {
    return soundtype == Sound::pop || soundtype == Sound::win || soundtype == Sound::wrong;
}

}  // namespace

AudioManager::AudioManager(TweenEngine& tweens)
    : Component(FrameSteps::None),
      playCardAudio(ClipArray(audio_clips::kPlayCard)),
      dealAudio(ClipArray(audio_clips::kDeal)),
      discardAudio(ClipArray(audio_clips::kDiscard)),
      win_dlgAudio(ClipArray(audio_clips::kWinDlg)),
      lose_dlgAudio(ClipArray(audio_clips::kLoseDlg)),
      takeAudio(ClipArray(audio_clips::kTake)),
      popAudio(ClipArray(audio_clips::kPop)),
      winAudio(audio_clips::kWin),
      loseAudio(audio_clips::kLose),
      wrongAudio(audio_clips::kWrong),
      undoAudio(audio_clips::kUndo),
      clickAudio(audio_clips::kClick),
      tweens_(tweens) {}

// Tearing the whole engine down frees components without their destroy step, so the slot is
// also cleared here. The tween engine may already be gone at that point: it is not touched.
AudioManager::~AudioManager() {
    if (instance_ == this) instance_ = nullptr;
}

void AudioManager::OnCreate() {
    if (instance_ != nullptr && instance_ != this) {
        GetNode().Destroy();
        return;
    }
    instance_ = this;
}

// The listeners reach the player through the instance slot rather than holding `this`: a button
// outliving the player then clicks silently instead of calling into freed memory. Only the
// instance gets here (a second copy is destroyed before its start step), so it is the same call.
void AudioManager::Start() {
    if (Gp == nullptr) return;
    for (Button* button : CollectComponents<Button>(*Gp, /*includeInactive=*/true)) {
        button->Clicked().Add([] {
            if (instance_ != nullptr) instance_->OnClickPlay();
        });
    }
}

void AudioManager::OnDestroy() {
    // Pending sounds hold `this`; they go with the player.
    tweens_.KillTarget(this);
    if (instance_ == this) instance_ = nullptr;
}

const std::string* AudioManager::ChooseClip(Sound soundtype, int a, int b) const {
    switch (soundtype) {
        case Sound::playCard: return &playCardAudio[a];
        case Sound::deal: return &dealAudio[a];
        case Sound::discard: return &discardAudio[a];
        case Sound::win_dlg: return &win_dlgAudio[a];
        case Sound::lose_dlg: return &lose_dlgAudio[b];
        case Sound::take: return &takeAudio[a];
        case Sound::pop: return &popAudio[b];
        case Sound::win: return &winAudio;
        case Sound::lose: return &loseAudio;
        case Sound::wrong: return &wrongAudio;
        case Sound::undo: return &undoAudio;
        case Sound::click: return &clickAudio;
    }
    return nullptr;
}

void AudioManager::PlaySound(Sound soundtype, float delay) {
    // Both draws every time, whatever the sound, so silencing a sound never shifts the random
    // choices that follow it.
    const int a = Random::Range(0, 3);
    const int b = Random::Range(0, 2);
    const std::string* clip = ChooseClip(soundtype, a, b);
    if (round_ctrl != nullptr && round_ctrl->GetPushOnFlag() && SilencedInFastForward(soundtype)) clip = nullptr;
    if (clip == nullptr || clip->empty()) return;

    // The call keeps a pointer to the field, not a copy: nothing is allocated per sound.
    tweens_.DelayedCall(delay > 0.0f ? delay : 0.0f, [this, clip] {
               if (source != nullptr && !clip->empty()) source->Play(*clip);
           })
        .SetTarget(this);
}

void AudioManager::OnUndoPlay() { PlaySound(Sound::undo, kUndoDelay); }

void AudioManager::OnClickPlay() { PlaySound(Sound::click, 0.0f); }

void AudioManager::Stop() {
    if (source != nullptr) source->Stop();
}

}  // namespace tolvar
