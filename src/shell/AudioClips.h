#pragma once
// The clip resource paths (no extension) the sound player starts with; the screen set may give
// others. They are the files the asset generator writes (it lists them in Audio/clips.txt, and
// the sound player's test holds this table to the generated files). The generator includes this
// table, so there is one list; it lives in the shell because the shell builds everywhere while
// the generator is only built with the window backend.

#include <array>
#include <string_view>

namespace tolvar::audio_clips {

inline constexpr std::array<std::string_view, 3> kPlayCard = {"Audio/playCard_0", "Audio/playCard_1",
                                                              "Audio/playCard_2"};
inline constexpr std::array<std::string_view, 3> kDeal = {"Audio/deal_0", "Audio/deal_1", "Audio/deal_2"};
inline constexpr std::array<std::string_view, 3> kDiscard = {"Audio/discard_0", "Audio/discard_1",
                                                             "Audio/discard_2"};
inline constexpr std::array<std::string_view, 3> kWinDlg = {"Audio/win_dlg_0", "Audio/win_dlg_1",
                                                            "Audio/win_dlg_2"};
inline constexpr std::array<std::string_view, 2> kLoseDlg = {"Audio/lose_dlg_0", "Audio/lose_dlg_1"};
inline constexpr std::array<std::string_view, 3> kTake = {"Audio/take_0", "Audio/take_1", "Audio/take_2"};
inline constexpr std::array<std::string_view, 2> kPop = {"Audio/pop_0", "Audio/pop_1"};
inline constexpr std::string_view kWin = "Audio/win";
inline constexpr std::string_view kLose = "Audio/lose";
inline constexpr std::string_view kWrong = "Audio/wrong";
inline constexpr std::string_view kUndo = "Audio/undo";
inline constexpr std::string_view kClick = "Audio/click";

}  // namespace tolvar::audio_clips
