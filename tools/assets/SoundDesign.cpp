// Recipes, loudest first in the mix: the game-over stings at -1.5 dBFS, the win and lose marks a
// little under, card sounds at -4 dBFS and the button click at -7 dBFS, so frequent sounds stay
// in the background. Short card sounds get a 3 ms attack ramp (a 50 ms ramp would blunt the snap
// into a swell) and every clip ends with a 50 ms fade.

#include "SoundDesign.h"

#include <cmath>
#include <stdexcept>

#include "SoundClipList.h"

namespace tolvar::assets {

namespace {

constexpr float kStingPeak = 0.84f;  // -1.5 dBFS
constexpr float kMarkPeak = 0.75f;
constexpr float kCardPeak = 0.63f;  // -4 dBFS
constexpr float kClickPeak = 0.45f;
constexpr float kShortFadeIn = 0.003f;
constexpr float kFade = 0.05f;
// The stings start this late, so their 50 ms fade-in passes over near-silence instead of
// softening the first note.
constexpr float kLead = 0.035f;

float Note(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

Buffer PlayCard(int v) {
    Buffer b = Silence(0.12f + 0.01f * v);
    const float hz[] = {2200.0f, 2700.0f, 1900.0f};
    AddBurst(b, 0.0f, 0.12f, hz[v], 0.9f, 0.001f, 0.016f + 0.003f * v, 1.0f, 101 + v);
    AddBurst(b, 0.0f, 0.05f, 6000.0f, 1.5f, 0.0005f, 0.006f, 0.5f, 111 + v);
    AddThump(b, 0.0f, 150.0f + 20.0f * v, 0.022f, 0.55f);
    Finish(b, kCardPeak, kShortFadeIn, kFade);
    return b;
}

Buffer Deal(int v) {
    Buffer b = Silence(0.14f + 0.015f * v);
    AddSwish(b, 0.0f, 0.11f + 0.01f * v, 2500.0f + 400.0f * v, 6500.0f, 1.0f, 201 + v);
    AddBurst(b, 0.10f + 0.012f * v, 0.04f, 3200.0f, 1.0f, 0.0005f, 0.006f, 0.6f, 211 + v);
    Finish(b, kCardPeak, kShortFadeIn, kFade);
    return b;
}

Buffer Discard(int v) {
    Buffer b = Silence(0.19f);
    // Several cards swept off together: a short run of overlapping slaps, fading.
    for (int i = 0; i < 4; ++i) {
        const float at = 0.028f * i + 0.004f * ((i * 7 + v * 3) % 4);
        AddBurst(b, at, 0.08f, 1700.0f + 500.0f * ((i + v) % 3), 0.8f, 0.001f, 0.014f, 1.0f - 0.18f * i,
                 301 + 10 * v + i);
    }
    AddSwish(b, 0.0f, 0.16f, 5000.0f, 2000.0f, 0.5f, 321 + v);
    Finish(b, kCardPeak, kShortFadeIn, kFade);
    return b;
}

Buffer Take(int v) {
    Buffer b = Silence(0.18f + 0.01f * v);
    AddSwish(b, 0.0f, 0.15f, 5500.0f - 500.0f * v, 1500.0f, 1.0f, 401 + v);
    AddThump(b, 0.12f + 0.01f * v, 130.0f + 15.0f * v, 0.02f, 0.5f);
    AddBurst(b, 0.12f + 0.01f * v, 0.05f, 1800.0f, 0.9f, 0.001f, 0.012f, 0.5f, 411 + v);
    Finish(b, kCardPeak, kShortFadeIn, kFade);
    return b;
}

Buffer Pop(int v) {
    Buffer b = Silence(0.11f);
    AddGlide(b, 0.0f, 0.07f, 380.0f + 120.0f * v, 980.0f + 200.0f * v, 1.0f, 0.1f);
    AddBurst(b, 0.0f, 0.02f, 3000.0f, 1.0f, 0.0005f, 0.003f, 0.3f, 501 + v);
    Finish(b, kCardPeak, kShortFadeIn, kFade);
    return b;
}

Buffer WinDialog(int v) {
    // A rising arpeggio into a held major chord, rung on plucks with a bell on top.
    static constexpr int roots[] = {60, 65, 67};  // C, F, G
    const int r = roots[v];
    Buffer b = Silence(1.4f);
    const int steps[][4] = {{0, 4, 7, 12}, {0, 7, 12, 16}, {0, 4, 7, 12}};
    for (int i = 0; i < 4; ++i) AddPluck(b, kLead + 0.09f * i, Note(r + steps[v][i]), 0.22f, 0.6f);
    const float chordAt = kLead + 0.36f;
    for (int interval : {0, 4, 7, 12}) AddPluck(b, chordAt, Note(r + interval), 0.3f, 0.45f);
    AddBell(b, chordAt, Note(r + 24), 0.28f, 0.25f);
    AddBell(b, chordAt + 0.12f, Note(r + 19 + (v == 1 ? 2 : 0)), 0.24f, 0.15f);
    Finish(b, kStingPeak, kFade, kFade);
    return b;
}

Buffer LoseDialog(int v) {
    // A slow falling minor line ending on a soft low chord.
    Buffer b = Silence(1.4f);
    const int line[][4] = {{67, 63, 60, 55}, {64, 63, 62, 61}};
    for (int i = 0; i < 4; ++i)
        AddGlide(b, kLead + 0.17f * i, 0.2f, Note(line[v][i]), Note(line[v][i]) * 0.985f, 0.45f, 0.35f);
    const int root = v == 0 ? 48 : 49;
    for (int interval : {0, 3, 7}) AddPluck(b, kLead + 0.68f, Note(root + interval), 0.25f, 0.3f, 4);
    Finish(b, kStingPeak, kFade, kFade);
    return b;
}

Buffer WinMark() {
    Buffer b = Silence(0.5f);
    const int notes[] = {84, 88, 91};  // C6 E6 G6
    for (int i = 0; i < 3; ++i) AddBell(b, 0.07f * i, Note(notes[i]), 0.12f, 0.5f);
    Finish(b, kMarkPeak, 0.003f, kFade);
    return b;
}

Buffer LoseMark() {
    // Two sagging "wah" tones.
    Buffer b = Silence(0.55f);
    AddGlide(b, 0.0f, 0.22f, Note(62), Note(60), 0.7f, 0.3f);
    AddGlide(b, 0.24f, 0.3f, Note(59), Note(55), 0.7f, 0.3f);
    Finish(b, kMarkPeak * 0.8f, 0.01f, kFade);
    return b;
}

Buffer Wrong() {
    // Two short low buzzes, detuned against each other so they beat.
    Buffer b = Silence(0.27f);
    for (float at : {0.0f, 0.13f}) {
        AddGlide(b, at, 0.1f, 165.0f, 160.0f, 0.5f, 1.0f);
        AddGlide(b, at, 0.1f, 171.0f, 166.0f, 0.4f, 1.0f);
    }
    Finish(b, kMarkPeak * 0.85f, 0.003f, kFade);
    return b;
}

Buffer Undo() {
    Buffer b = Silence(0.2f);
    AddSwish(b, 0.0f, 0.12f, 6000.0f, 2200.0f, 0.5f, 901);
    AddPluck(b, 0.02f, Note(81), 0.05f, 0.6f, 3);
    AddPluck(b, 0.08f, Note(76), 0.06f, 0.6f, 3);
    Finish(b, kCardPeak, kShortFadeIn, kFade);
    return b;
}

Buffer Click() {
    Buffer b = Silence(0.065f);
    AddPluck(b, 0.0f, 1800.0f, 0.008f, 0.8f, 2);
    AddBurst(b, 0.0f, 0.02f, 4000.0f, 1.2f, 0.0003f, 0.002f, 0.5f, 1001);
    Finish(b, kClickPeak, 0.001f, kFade);
    return b;
}

Buffer Design(std::size_t sound, int variant) {
    switch (sound) {
        case 0: return PlayCard(variant);
        case 1: return Deal(variant);
        case 2: return Discard(variant);
        case 3: return WinDialog(variant);
        case 4: return LoseDialog(variant);
        case 5: return Take(variant);
        case 6: return Pop(variant);
        case 7: return WinMark();
        case 8: return LoseMark();
        case 9: return Wrong();
        case 10: return Undo();
        case 11: return Click();
        default: throw std::logic_error("no design for this sound");
    }
}

constexpr const char* kNames[] = {"playCard", "deal", "discard", "win_dlg", "lose_dlg", "take",
                                  "pop",      "win",  "lose",    "wrong",   "undo",     "click"};

}  // namespace

std::vector<SoundClip> DesignSounds() {
    std::vector<SoundClip> clips;
    for (std::size_t s = 0; s < tolvar::kSoundClips.size(); ++s)
        for (std::size_t v = 0; v < tolvar::kSoundClips[s].size(); ++v)
            clips.push_back({std::string(tolvar::kSoundClips[s][v]), Design(s, static_cast<int>(v))});
    return clips;
}

std::vector<std::uint8_t> ClipListText() {
    std::string text = "# sound name, sound value, clip resource path (no extension)\n";
    for (std::size_t s = 0; s < tolvar::kSoundClips.size(); ++s)
        for (std::string_view path : tolvar::kSoundClips[s])
            text += std::string(kNames[s]) + " " + std::to_string(s) + " " + std::string(path) + "\n";
    return {text.begin(), text.end()};
}

}  // namespace tolvar::assets
