#pragma once
// The sound clips by name, in the order of the sound player's sound names (playCard, deal,
// discard, win_dlg, lose_dlg, take, pop, win, lose, wrong, undo, click): each entry lists the
// clip resource paths (no extension) that one name chooses among. The paths themselves are the
// sound player's table, so the files written here are always the ones it loads.

#include <array>
#include <span>
#include <string_view>

#include "shell/AudioClips.h"

namespace tolvar {

namespace sound_clip_list_detail {
inline constexpr std::array<std::string_view, 1> kWin = {audio_clips::kWin};
inline constexpr std::array<std::string_view, 1> kLose = {audio_clips::kLose};
inline constexpr std::array<std::string_view, 1> kWrong = {audio_clips::kWrong};
inline constexpr std::array<std::string_view, 1> kUndo = {audio_clips::kUndo};
inline constexpr std::array<std::string_view, 1> kClick = {audio_clips::kClick};
}  // namespace sound_clip_list_detail

// Indexed by the sound name's value (0 playCard .. 11 click).
inline constexpr std::array<std::span<const std::string_view>, 12> kSoundClips = {
    audio_clips::kPlayCard, audio_clips::kDeal,         audio_clips::kDiscard,
    audio_clips::kWinDlg,   audio_clips::kLoseDlg,      audio_clips::kTake,
    audio_clips::kPop,      sound_clip_list_detail::kWin, sound_clip_list_detail::kLose,
    sound_clip_list_detail::kWrong, sound_clip_list_detail::kUndo, sound_clip_list_detail::kClick};

}  // namespace tolvar
