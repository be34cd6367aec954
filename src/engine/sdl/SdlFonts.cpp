/*
 * Turns font names and text into pixel measurements, open SDL_ttf fonts and glyph bitmaps. FaceOf
 * resolves a name to an index into faces_, from which Open gets the font for a size and style,
 * FaceFor picks a fallback where a glyph is lacking, and Shape, ChainFile and RenderIndexed serve
 * text that needs shaping. Results stay in mutable caches keyed by that index, so faces are only
 * ever appended. Const methods fill the caches without a lock, so one object must not be used from
 * two threads at once.
 */
#include "engine/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace tolvar {

namespace {

int ClampSize(int size) { return std::clamp(size, 1, SdlFonts::kMaxSize); }

// Size has bits 0 to 15, so it must be clamped first: face 2, style 1, size 32 gives 0x210020.
std::uint64_t FontKey(int face, int size, FontStyle style) {
    return (static_cast<std::uint64_t>(face) << 20) | (static_cast<std::uint64_t>(style) << 16) |
           static_cast<std::uint64_t>(size);
}

// The code point takes the low 21 bits, enough for U+10FFFF; the largest size, 400, needs 9 bits
// from bit 24 and stays clear of the style at bit 44.
std::uint64_t AdvanceKey(int face, int size, FontStyle style, char32_t cp) {
    return (static_cast<std::uint64_t>(face) << 48) | (static_cast<std::uint64_t>(style) << 44) |
           (static_cast<std::uint64_t>(size) << 24) | static_cast<std::uint64_t>(cp & 0x1FFFFF);
}

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

// Order counts: FaceFor takes the first of these whose file has the glyph.
std::vector<std::filesystem::path> SdlFonts::DefaultFallbacks() {
    return {"/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
            "/usr/share/fonts/truetype/tlwg/Loma.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

SdlFonts::SdlFonts(std::filesystem::path systemFolder, std::optional<std::filesystem::path> assetsFolder,
                   std::vector<std::filesystem::path> fallbacks)
    : systemFolder_(std::move(systemFolder)), assetsFolder_(std::move(assetsFolder)) {
    for (const auto& file : fallbacks) {
        if (IsFile(file)) {
            fallbackFiles_.push_back(file.string());
        } else {
            Log::Warning("fallback font " + file.string() + " is not installed: its scripts show boxes");
        }
    }
    // Room for eight named faces before faces_ must move its elements, which ends references into
    // it such as those Chain returns.
    faces_.reserve(8 + fallbackFiles_.size());
}

SdlFonts::~SdlFonts() {
    // A failed open is stored as null, hence the test. The fonts read from mapped_, which still
    // exists while this body runs.
    for (auto& [key, font] : open_) {
        if (font != nullptr) TTF_CloseFont(font);
    }
}

// The assets folder wins and keeps the folders in the name: "fonts/DejaVuSans" with "-Bold" tries
// fonts/DejaVuSans-Bold.ttf there, then DejaVuSans-Bold.ttf in the system folder. Empty when
// neither exists.
std::string SdlFonts::FindFile(std::string_view font, std::string_view base, std::string_view suffix) const {
    if (assetsFolder_) {
        std::filesystem::path p = *assetsFolder_ / (std::string(font) + std::string(suffix) + ".ttf");
        if (IsFile(p)) return p.string();
    }
    std::filesystem::path p = systemFolder_ / (std::string(base) + std::string(suffix) + ".ttf");
    if (IsFile(p)) return p.string();
    return {};
}

SdlFonts::Face SdlFonts::Resolve(std::string_view font) const {
    Face face;
    face.name = std::string(font);
    const bool isDefault = font == Text::kDefaultFont || font.empty();
    // The default skips this test, as its path comes from kDefaultFile. A refused name still
    // yields an unusable Face, which FaceOf stores so that the warning is not repeated.
    if (!isDefault && !Resources::IsSafePath(font)) {
        Log::Warning("font name refused: \"" + face.name + "\"");
        return face;
    }
    std::string_view path = isDefault ? std::string_view(kDefaultFile) : font;
    const std::size_t slash = path.find_last_of('/');
    const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    face.files[0] = FindFile(path, base, "");
    // The regular file is required even if a styled one exists, because Open and Chain use it in
    // place of a missing style.
    if (face.files[0].empty()) {
        Log::Error("font \"" + face.name + "\" not found: no " + std::string(base) + ".ttf in " +
                   systemFolder_.string() + (assetsFolder_ ? " or the assets folder" : "") +
                   " (install fonts-dejavu-core); measuring without it");
        return face;
    }
    face.usable = true;
    face.files[1] = FindFile(path, base, "-Bold");
    face.files[2] = FindFile(path, base, "-Oblique");
    if (face.files[2].empty()) face.files[2] = FindFile(path, base, "-Italic");
    face.files[3] = FindFile(path, base, "-BoldOblique");
    if (face.files[3].empty()) face.files[3] = FindFile(path, base, "-BoldItalic");
    return face;
}

int SdlFonts::FaceOf(std::string_view font) const {
    // Made before the first named face, so FaceFor has them once a caller holds an index. With
    // three installed, the first named font becomes face 3.
    if (fallbackFaces_.empty() && !fallbackFiles_.empty()) {
        for (const std::string& file : fallbackFiles_) {
            Face face;
            face.name = "\x01" + file;  // no font name a caller gives starts so
            face.files[0] = file;
            face.usable = true;
            face.fallback = true;
            faces_.push_back(std::move(face));
            fallbackFaces_.push_back(static_cast<int>(faces_.size() - 1));
        }
    }
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        // Unusable faces are found here too and give -1 without another search of the disk.
        if (faces_[i].name == font && !faces_[i].fallback) return faces_[i].usable ? static_cast<int>(i) : -1;
    }
    faces_.push_back(Resolve(font));
    return faces_.back().usable ? static_cast<int>(faces_.size() - 1) : -1;
}

int SdlFonts::FaceFor(int face, char32_t codePoint, int size, FontStyle style) const {
    TTF_Font* own = Open(face, size, style);
    if (own == nullptr || TTF_GlyphIsProvided32(own, static_cast<Uint32>(codePoint)) != 0) return face;
    for (int fallback : fallbackFaces_) {
        // Fallbacks are asked in the normal style, so a caller must open the returned face as
        // Normal when it is not its own.
        TTF_Font* f = Open(fallback, size, FontStyle::Normal);
        if (f != nullptr && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint)) != 0) return fallback;
    }
    return face;
}

// Numbers are positions in files_, which only grows, so they stay good, and faces sharing a file
// share its number.
int SdlFonts::FileNumber(const std::string& file) const {
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (files_[i] == file) return static_cast<int>(i);
    }
    files_.push_back(file);
    return static_cast<int>(files_.size() - 1);
}

const std::vector<std::string>& SdlFonts::Chain(int face, FontStyle style) const {
    static const std::vector<std::string> kNone;
    if (face < 0 || static_cast<std::size_t>(face) >= faces_.size() || !faces_[face].usable) return kNone;
    const Face& f = faces_[static_cast<std::size_t>(face)];
    const auto s = static_cast<std::size_t>(style);
    // The own file is always pushed, so an empty chain means not built yet. Both lists keep one
    // order: index 0 is the face's file, 1 the first fallback.
    if (f.chains[s].empty()) {
        f.chains[s].push_back(f.files[s].empty() ? f.files[0] : f.files[s]);
        for (const std::string& file : fallbackFiles_) f.chains[s].push_back(file);
        for (const std::string& file : f.chains[s]) f.chainFiles[s].push_back(FileNumber(file));
    }
    return f.chains[s];
}

int SdlFonts::ChainFile(int face, FontStyle style, int index) const {
    // Called for its side effect: chainFiles is empty until Chain has built this style.
    Chain(face, style);
    if (face < 0 || static_cast<std::size_t>(face) >= faces_.size()) return -1;
    const auto& numbers = faces_[static_cast<std::size_t>(face)].chainFiles[static_cast<std::size_t>(style)];
    return index >= 0 && static_cast<std::size_t>(index) < numbers.size() ? numbers[static_cast<std::size_t>(index)] : -1;
}

const ShapedLine& SdlFonts::Shape(int face, std::string_view text, int size, FontStyle style) const {
    return shaper_.Shape(Chain(face, style), text, ClampSize(size));
}

bool SdlFonts::RenderIndexed(int file, std::uint32_t glyph, int pixelSize, GlyphBitmap& out) const {
    // Turns away the -1 that ChainFile gives for an index outside the chain.
    if (file < 0 || static_cast<std::size_t>(file) >= files_.size()) return false;
    return shaper_.Render(files_[static_cast<std::size_t>(file)], glyph, ClampSize(pixelSize), out);
}

void SdlFonts::Advances(std::string_view font, std::string_view text, int size, FontStyle style,
                        std::vector<int>& out) const {
    const int face = FaceOf(font);
    if (face >= 0 && SdlTextShaper::NeedsShaping(text)) {
        const std::vector<int>& shaped = Shape(face, text, size, style).advances;
        out.assign(shaped.begin(), shaped.end());
        return;
    }
    FontMetrics::Advances(font, text, size, style, out);
}

int SdlFonts::MissingGlyphs(std::string_view font, std::string_view text, FontStyle style) const {
    const int face = FaceOf(font);
    if (face < 0) return static_cast<int>(text.size());
    int missing = 0;
    std::size_t pos = 0;
    if (SdlTextShaper::NeedsShaping(text)) {
        // Break at line feeds as the layout does; a control code point shapes to nothing drawable.
        std::size_t start = 0;
        // The <= also runs an empty last piece: "a\n" has size 2, giving "a" at 0 and "" at 2,
        // then start becomes 3 and the loop ends.
        while (start <= text.size()) {
            std::size_t lf = text.find('\n', start);
            if (lf == std::string_view::npos) lf = text.size();
            missing += Shape(face, text.substr(start, lf - start), 32, style).missing;
            start = lf + 1;
        }
        return missing;
    }
    while (pos < text.size()) {
        const char32_t cp = Utf8::Next(text, pos);
        if (cp == U' ' || cp == U'\n' || cp == U'\r' || cp == U'\t' || cp == 0xA0) continue;
        // When no file has the glyph, FaceFor returns the face itself, whose own lookup below then
        // fails and adds one.
        const int drawn = FaceFor(face, cp, 32, style);
        TTF_Font* f = Open(drawn, 32, drawn == face ? style : FontStyle::Normal);
        if (f == nullptr || TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) == 0) ++missing;
    }
    return missing;
}

_TTF_Font* SdlFonts::Open(int face, int size, FontStyle style) const {
    if (face < 0 || static_cast<std::size_t>(face) >= faces_.size() || !faces_[face].usable) return nullptr;
    // Clamped before the key is made, so sizes 500 and 400 share one font.
    size = ClampSize(size);
    const std::uint64_t key = FontKey(face, size, style);
    // May be a stored null: a file that failed is neither tried nor logged again.
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const Face& f = faces_[static_cast<std::size_t>(face)];
    const std::string& own = f.files[static_cast<std::size_t>(style)];
    const std::string& file = own.empty() ? f.files[0] : own;
    // From memory: a size opens several times faster than from the file, which SDL_ttf reads
    // piece by piece for every size again.
    auto mapped = mapped_.find(file);
    if (mapped == mapped_.end()) mapped = mapped_.emplace(file, MappedFile::Open(file)).first;
    TTF_Font* font = nullptr;
    // SDL_RWFromConstMem takes an int length, so a larger file, or one that could not be mapped,
    // is opened by path.
    if (const MappedFile* bytes = mapped->second.get(); bytes != nullptr && bytes->Size() <= 0x7FFFFFFF) {
        // The 1 has SDL_ttf close the stream with the font; the bytes remain the mapping's, so
        // mapped_ must keep its entry while the font is open.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->Data(), static_cast<int>(bytes->Size())), 1, size);
    } else {
        font = TTF_OpenFont(file.c_str(), size);
    }
    if (font == nullptr) {
        Log::Error("font file \"" + f.files[0] + "\" does not open: " + TTF_GetError());
    } else {
        // Drawn glyph by glyph at the measured advances, so kerning stays off in both.
        TTF_SetFontKerning(font, 0);
        // Only the regular file standing in for a style is synthesised; a real bold file would be
        // thickened twice. Bold italic sets both flags.
        if (own.empty() && style != FontStyle::Normal) {
            int s = TTF_STYLE_NORMAL;
            if (style == FontStyle::Bold || style == FontStyle::BoldItalic) s |= TTF_STYLE_BOLD;
            if (style == FontStyle::Italic || style == FontStyle::BoldItalic) s |= TTF_STYLE_ITALIC;
            TTF_SetFontStyle(font, s);
        }
    }
    open_.emplace(key, font);
    return font;
}

bool SdlFonts::CheckDefault(std::string* error) const {
    const int face = FaceOf(Text::kDefaultFont);
    // FaceOf only checks that the file exists; a damaged one shows up when it is opened.
    if (face >= 0 && Open(face, 16, FontStyle::Normal) != nullptr) return true;
    if (error != nullptr) {
        *error = "the default font " + (systemFolder_ / (std::string(kDefaultFile) + ".ttf")).string() +
                 " is missing or unreadable (install the fonts-dejavu-core package)";
    }
    return false;
}

int SdlFonts::Advance(int face, char32_t codePoint, int size, FontStyle style) const {
    size = ClampSize(size);
    const std::uint64_t key = AdvanceKey(face, size, style, codePoint);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    int advance = 0;
    const int drawn = FaceFor(face, codePoint, size, style);
    TTF_Font* font = Open(drawn, size, drawn == face ? style : FontStyle::Normal);
    // Line breaks take no width, whatever glyph the font may hold for them.
    if (codePoint == U'\n' || codePoint == U'\r') {
        advance = 0;
    } else if (font == nullptr || TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), nullptr, nullptr,
                                                      nullptr, nullptr, &advance) != 0) {
        advance = fallback_.Advance({}, codePoint, size, style);
    }
    advances_.emplace(key, advance);
    return advance;
}

int SdlFonts::Advance(std::string_view font, char32_t codePoint, int size, FontStyle style) const {
    const int face = FaceOf(font);
    // Not cached: -1 is no face index to build a key from.
    if (face < 0) return fallback_.Advance(font, codePoint, size, style);
    return Advance(face, codePoint, size, style);
}

int SdlFonts::LineHeight(std::string_view font, int size, FontStyle style) const {
    // Open turns -1 into null, so one test covers both failures. The face's own file sets the
    // height, even for text drawn from fallbacks.
    TTF_Font* f = Open(FaceOf(font), size, style);
    if (f == nullptr) return fallback_.LineHeight(font, size, style);
    return TTF_FontLineSkip(f);
}

// Asks the face's own file alone, so a glyph found only in a fallback gives false.
bool SdlFonts::HasGlyph(std::string_view font, char32_t codePoint, FontStyle style) const {
    // Any open size answers for the face; the size the labels use most is likely open already.
    TTF_Font* f = Open(FaceOf(font), 32, style);
    if (f == nullptr) return true;  // measured by the stand-in metrics, drawn by nothing: no boxes
    return TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint)) != 0;
}

// Run for its effect on advances_: later Advance calls with the same font, size and style find
// these code points there. An unusable face has nothing to cache.
void SdlFonts::Prepare(std::string_view font, std::string_view text, int size, FontStyle style) const {
    const int face = FaceOf(font);
    if (face < 0) return;
    std::size_t pos = 0;
    while (pos < text.size()) Advance(face, Utf8::Next(text, pos), size, style);
}

}  // namespace tolvar
