#include "AssetGenerator.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "AssetWriter.h"
#include "CardPainter.h"
#include "SoundDesign.h"
#include "TextPainter.h"
#include "RatePainter.h"
#include "UiPainter.h"
#include "WavFile.h"

namespace tolvar::assets {

namespace {

constexpr std::array<Suit, 4> kSuits = {Suit::Diamond, Suit::Club, Suit::Heart, Suit::Spade};

// One row per suit (ace first, then 2..K), then the back and the four shadow looks, reduced by 3.
void WriteContactSheet(const std::filesystem::path& file, CardPainter& painter) {
    constexpr int factor = 3;
    constexpr int cellW = CardPainter::kShadowWidth / factor + 6, cellH = CardPainter::kShadowHeight / factor + 6;
    Canvas sheet(cellW * 13, cellH * 5);
    sheet.Fill({0, 0, sheet.Width(), sheet.Height()}, Rgb8(22, 92, 56), [](float, float) { return -1.0f; });
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r) {
            const int rank = r == 0 ? 14 : r + 1;
            sheet.Draw(painter.Face(kSuits[s], rank).Reduced(factor), r * cellW + 8, s * cellH + 8);
        }
    sheet.Draw(painter.Back().Reduced(factor), 8, 4 * cellH + 8);
    const CardPainter::Glow looks[] = {CardPainter::Glow::Black, CardPainter::Glow::Green, CardPainter::Glow::Red,
                                       CardPainter::Glow::Gold};
    for (int i = 0; i < 4; ++i) {
        const int x = (i + 1) * cellW + 3, y = 4 * cellH + 3;
        sheet.Draw(painter.Shadow(looks[i]).Reduced(factor), x, y);
        sheet.Draw(painter.Back().Reduced(factor), x + 5, y + 5);
    }
    // The desk shows a card about 100 pixels wide on a 1080p screen: a quarter of the source.
    const std::pair<Suit, int> samples[] = {{Suit::Heart, 10},   {Suit::Spade, 12}, {Suit::Club, 7},
                                            {Suit::Diamond, 14}, {Suit::Club, 11},  {Suit::Heart, 13}};
    for (int i = 0; i < 6; ++i)
        sheet.Draw(painter.Face(samples[i].first, samples[i].second).Reduced(4), 6 * cellW + i * 96, 4 * cellH + 20);
    AssetWriter sink(file.parent_path());
    sink.WritePng(file.stem().string(), sheet);
}

// The table pieces laid over the felt, at full size, wrapping into rows.
void WriteUiSheet(const std::filesystem::path& file, UiPainter& ui) {
    Canvas sheet(1600, 900);
    const Canvas felt = ui.Felt();
    for (int y = 0; y < sheet.Height(); y += felt.Height())
        for (int x = 0; x < sheet.Width(); x += felt.Width()) sheet.Draw(felt, x, y);
    int x = 10, y = 10, rowHeight = 0;
    for (const auto& [path, picture] : ui.All()) {
        // The table's own pieces (and the copies written for it) have a sheet of their own.
        if (path.ends_with("Felt") || path.find("/figure/GamingPage/") != std::string::npos) continue;
        if (x + picture.Width() > sheet.Width()) {
            x = 10;
            y += rowHeight + 10;
            rowHeight = 0;
        }
        sheet.Draw(picture, x, y);
        x += picture.Width() + 10;
        rowHeight = std::max(rowHeight, picture.Height());
    }
    AssetWriter sink(file.parent_path());
    sink.WritePng(file.stem().string() + "-ui", sheet);
}

// The drag feedback over the felt: at full size, then as a 1600 x 900 window shows it (90 pixels
// per world unit) beside two desk cards, so the frame can be judged against what lies next to it.
void WriteTableSheet(const std::filesystem::path& file, UiPainter& ui, CardPainter& painter) {
    Canvas sheet(1600, 1020);
    const Canvas felt = ui.Felt();
    for (int y = 0; y < sheet.Height(); y += felt.Height())
        for (int x = 0; x < sheet.Width(); x += felt.Width()) sheet.Draw(felt, x, y);
    const Canvas frame = ui.TransferFrame(), button = ui.Button(), glow = ui.ButtonGlow();
    const Canvas looks[] = {ui.TransferGlow(UiPainter::kAcceptGlow), ui.TransferGlow(UiPainter::kRefuseGlow)};
    constexpr int margin = (CardPainter::kShadowWidth - CardPainter::kCardWidth) / 2;

    sheet.Draw(frame, 10 + margin, 10 + margin);
    for (int i = 0; i < 2; ++i) {
        const int x = 420 + i * 410;
        sheet.Draw(looks[i], x, 10);
        sheet.Draw(frame, x + margin, 10 + margin);
    }
    const int row2 = 560;
    sheet.Draw(glow, 10, row2);
    sheet.Draw(glow, 670, row2);
    sheet.Draw(button.Scaled(480, 168), 670 + 80, row2 + 60);

    // As shown: desk cards at scale 0.55 of 1.8 x 2.5 units, the button 2.4 x 0.84 under a
    // 3.2 x 1.44 glow.
    const int row3 = 870;
    const auto shown = [](const Canvas& c, float units) {
        return c.Scaled(static_cast<int>(std::lround(c.Width() * units)),
                        static_cast<int>(std::lround(c.Height() * units)));
    };
    constexpr float deskUnits = 0.55f * 0.9f * 0.5f;  // desk scale x (90 / 100 px per unit) / the art's 2x
    const Canvas smallFrame = shown(frame, deskUnits);
    int x = 20;
    for (const auto& [suit, rank] : {std::pair{Suit::Spade, 9}, std::pair{Suit::Heart, 12}}) {
        sheet.Draw(shown(painter.Shadow(CardPainter::Glow::Black), deskUnits), x - 4, row3 - 4);
        sheet.Draw(shown(painter.Face(suit, rank), deskUnits), x, row3);
        x += 110;
    }
    sheet.Draw(smallFrame, x, row3);
    x += 110;
    for (const Canvas& look : looks) {
        sheet.Draw(shown(look, deskUnits), x - 4, row3 - 4);
        sheet.Draw(smallFrame, x, row3);
        x += 110;
    }
    const Canvas smallGlow = glow.Scaled(288, 130), smallButton = button.Scaled(216, 76);
    sheet.Draw(smallGlow, x + 20, row3 - 4);
    sheet.Draw(smallButton, x + 20 + 36, row3 - 4 + 27);
    sheet.Draw(smallButton, x + 340 + 36, row3 - 4 + 27);
    AssetWriter sink(file.parent_path());
    sink.WritePng(file.stem().string() + "-table", sheet);
}

}  // namespace

GenerateResult GenerateAssets(const GenerateOptions& options) {
    if (options.output.empty()) throw std::runtime_error("no output folder given");
    TextPainter text(options.fontDir);
    CardPainter painter(text);
    AssetWriter out(options.output);

    for (Suit suit : kSuits)
        for (int rank = 2; rank <= 14; ++rank)
            out.WritePng(CardPainter::FacePath(suit, rank), painter.Face(suit, rank));
    out.WritePng("newCard/0_back", painter.Back());
    for (auto look :
         {CardPainter::Glow::Black, CardPainter::Glow::Green, CardPainter::Glow::Red, CardPainter::Glow::Gold})
        out.WritePng(CardPainter::ShadowPath(look), painter.Shadow(look));

    UiPainter ui(text);
    for (const auto& [path, picture] : ui.All()) out.WritePng(path, picture);
    for (const auto& [path, picture] : RatePainter().All()) out.WritePng(path, picture);
    // The desktop's menu icon at the theme's usual sizes (installed into the hicolor theme, not
    // with the game's own art).
    const Canvas icon = ui.AppIcon();
    for (int size : kIconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        out.WritePng("icons/hicolor/" + name + "/apps/tolvar", size == icon.Width() ? icon : icon.Scaled(size, size));
    }

    for (const SoundClip& clip : DesignSounds()) out.Write(clip.path + ".wav", EncodeWav(clip.samples, kSampleRate));
    out.Write("Audio/clips.txt", ClipListText());

    if (!options.contactSheet.empty()) {
        WriteContactSheet(options.contactSheet, painter);
        WriteUiSheet(options.contactSheet, ui);
        WriteTableSheet(options.contactSheet, ui, painter);
    }
    return {out.Written(), out.Unchanged()};
}

}  // namespace tolvar::assets
