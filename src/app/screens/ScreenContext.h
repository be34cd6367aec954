#pragma once
// What every screen of the window is built from: the UI system its canvas lives in, the texts,
// the sprite loader for its art, the game's screen set (options, round, saved game), the
// statistics and the navigator. One per game, owned by GameAssembly; screens keep the reference.
//
//     MainMenuScreen& menu = node.AddComponent<MainMenuScreen>(context);

namespace tolvar {

class ButtonEvent;
class ScreenLayout;
class StatisticsAndAchievment;
class TextSource;
class UiSystem;
class WindowSpriteLoader;

struct ScreenContext {
    UiSystem& ui;
    TextSource& texts;
    WindowSpriteLoader& loader;
    ScreenLayout& layout;
    StatisticsAndAchievment& staAndAch;
    ButtonEvent* navigator = nullptr;  // set once the navigator is built, before the first frame
};

}  // namespace tolvar
