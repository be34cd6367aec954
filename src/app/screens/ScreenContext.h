#pragma once
// What every screen of the window is built from: the common look and the texts (ScreenKit, which
// also reaches the UI system and the sprite loader), the game's screen set (options, round, saved
// game), the statistics, the navigator and the language choice (null where there is none: tests
// and the simulator). One per game, owned by GameAssembly; screens keep the reference.
//
//     MainMenuScreen& menu = node.AddComponent<MainMenuScreen>(context);
//     menu.Build();

namespace tolvar {

class ButtonEvent;
class LanguageChoice;
class ScreenKit;
class ScreenLayout;
class StatisticsAndAchievment;

struct ScreenContext {
    ScreenKit& kit;
    ScreenLayout& layout;
    StatisticsAndAchievment& staAndAch;
    ButtonEvent& navigator;
    LanguageChoice* language = nullptr;
};

}  // namespace tolvar
