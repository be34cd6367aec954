/*
 * Turns a line of UTF-8 text into positioned glyphs, and rasterises single glyphs to coverage
 * bitmaps. Shape looks a line up in a hash-keyed cache and on a miss runs ShapeInto, which decodes
 * the text, finds its bidirectional levels, picks a font file per code point, cuts the text into
 * runs, puts those in display order and has HarfBuzz shape them along one running pen. The
 * FreeType faces are shared between shaping, measuring and rendering and hold one pixel size at a
 * time, so each use goes through Open, which sets the size it needs.
 */
#include "engine/sdl/SdlTextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fribidi.h>
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace tolvar {

namespace {

// A bounded cache: labels change rarely, but a typed name or a counter must not grow it forever.
constexpr std::size_t kMaxCachedLines = 512;

bool ShapedScript(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) ||  // Hebrew, Arabic, Syriac, Thaana, NKo, Arabic supplements
           (cp >= 0x0900 && cp <= 0x0DFF) ||  // Devanagari and the other Indic scripts
           (cp >= 0x0E00 && cp <= 0x0EFF) ||  // Thai, Lao
           (cp >= 0xA8E0 && cp <= 0xA8FF) ||  // Devanagari extended
           (cp >= 0xFB1D && cp <= 0xFDFF) ||  // Hebrew and Arabic presentation forms
           (cp >= 0xFE70 && cp <= 0xFEFF);
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001B3ull + (h << 7); }

// Covers what decides the shaped result: the text, the size and the file names in their order of
// preference. Different lines can still share a key, so Shape compares the stored values before it
// trusts a hit.
std::uint64_t LineKey(std::span<const std::string> files, std::string_view text, int size) {
    std::uint64_t h = Mix(std::hash<std::string_view>{}(text), static_cast<std::uint64_t>(size));
    for (const std::string& f : files) h = Mix(h, std::hash<std::string>{}(f));
    return h;
}

// HarfBuzz positions from a FreeType-backed font are in 1/64 pixel: 96 becomes 1.5.
float FromFixed(hb_position_t v) { return static_cast<float>(v) / 64.0f; }

// The two code points tested by value are format characters, not marks, so the category test alone
// would miss them.
bool IsJoinerOrMark(char32_t cp) {
    const hb_unicode_general_category_t c = hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
    return c == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || c == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           c == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || cp == 0x200C || cp == 0x200D;
}

// A half-open stretch [begin, end) of the text that goes to HarfBuzz in one call. An odd level
// means right to left; script stays HB_SCRIPT_COMMON until a character with a script of its own
// joins.
struct Run {
    std::size_t begin, end;  // code point indices
    FriBidiLevel level;
    int file;
    hb_script_t script;
};

}  // namespace

SdlTextShaper::SdlTextShaper() {
    if (FT_Init_FreeType(&library_) != 0) {
        // With no library, Open records a null face for whatever file it is asked for, so the
        // other methods report failure instead of calling FreeType.
        library_ = nullptr;
        Log::Error("FreeType did not start: shaped scripts are not drawn");
    }
    buffer_ = hb_buffer_create();
    cache_.reserve(64);
}

SdlTextShaper::~SdlTextShaper() {
    hb_buffer_destroy(buffer_);
    // The HarfBuzz font holds its own reference on the face, taken by
    // hb_ft_font_create_referenced, so both must be let go before the face is really freed. The
    // library goes last because the faces belong to it.
    for (auto& [file, f] : faces_) {
        if (f.font != nullptr) hb_font_destroy(f.font);  // also drops its reference on the face
        if (f.face != nullptr) FT_Done_Face(f.face);
    }
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

bool SdlTextShaper::NeedsShaping(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (ShapedScript(Utf8::Next(text, pos))) return true;
    }
    return false;
}

// Finds or opens the file's face and sets it to the size asked for. A failed open is stored too,
// so the disk is tried and the error logged once per file. The pointer stays valid as faces_
// grows, but its size lasts only until the next Open of the same file with another size.
SdlTextShaper::Face* SdlTextShaper::Open(const std::string& file, int pixelSize) {
    auto it = faces_.find(file);
    if (it == faces_.end()) {
        Face f;
        if (library_ != nullptr && FT_New_Face(library_, file.c_str(), 0, &f.face) != 0) {
            Log::Error("font file \"" + file + "\" does not open for shaping");
            f.face = nullptr;
        }
        if (f.face != nullptr) f.font = hb_ft_font_create_referenced(f.face);
        it = faces_.emplace(file, f).first;
    }
    Face& f = it->second;
    if (f.face == nullptr) return nullptr;
    pixelSize = std::max(pixelSize, 1);
    if (f.size != pixelSize) {
        FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize));
        // HarfBuzz keeps the scale it read from the face; without this call it would go on giving
        // advances for the previous size.
        hb_ft_font_changed(f.font);
        f.size = pixelSize;
    }
    return &f;
}

bool SdlTextShaper::HasGlyph(const std::string& file, char32_t codePoint) {
    // The size does not matter to the character map, but this does leave the shared face at 16
    // pixels. A caller in need of another size must call Open again afterwards, as ShapeInto does
    // for each run.
    Face* f = Open(file, 16);
    return f != nullptr && FT_Get_Char_Index(f->face, codePoint) != 0;
}

int SdlTextShaper::Ascent(const std::string& file, int pixelSize) {
    Face* f = Open(file, pixelSize);
    if (f == nullptr) return 0;
    // Face metrics are in 1/64 pixel, so 1216 gives 19.
    return static_cast<int>(f->face->size->metrics.ascender >> 6);
}

bool SdlTextShaper::Render(const std::string& file, std::uint32_t glyph, int pixelSize, GlyphBitmap& out) {
    Face* f = Open(file, pixelSize);
    if (f == nullptr || FT_Load_Glyph(f->face, glyph, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(f->face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return false;
    }
    const FT_Bitmap& bitmap = f->face->glyph->bitmap;
    // The copy below takes one byte per pixel, which holds for the gray mode only. On this and the
    // earlier failures `out` is left as it was.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = f->face->glyph->bitmap_left;
    out.top = f->face->glyph->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // Rows in FreeType's bitmap are `pitch` bytes apart, which may be more than the width;
        // coverage is packed without gaps. The pixels are copied because the face's glyph slot is
        // overwritten by the next glyph loaded.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return true;
}

// The returned line lives in the cache: a later Shape call may clear the cache or overwrite the
// entry, so use or copy it before shaping another line.
const ShapedLine& SdlTextShaper::Shape(std::span<const std::string> files, std::string_view text, int pixelSize) {
    const std::uint64_t key = LineKey(files, text, pixelSize);
    auto it = cache_.find(key);
    if (it != cache_.end() && it->second.text == text && it->second.size == pixelSize &&
        std::equal(files.begin(), files.end(), it->second.files.begin(), it->second.files.end())) {
        return it->second.line;
    }
    // An entry found here has the same key but other contents. It is overwritten in place, so two
    // colliding lines take turns and are shaped anew each time they alternate.
    if (it == cache_.end()) {
        if (cache_.size() >= kMaxCachedLines) cache_.clear();
        it = cache_.emplace(key, Entry{}).first;
    }
    Entry& entry = it->second;
    entry.text.assign(text);
    entry.files.assign(files.begin(), files.end());
    entry.size = pixelSize;
    ShapeInto(files, text, pixelSize, entry.line);
    return entry.line;
}

void SdlTextShaper::ShapeInto(std::span<const std::string> files, std::string_view text, int pixelSize,
                              ShapedLine& out) {
    out.glyphs.clear();
    out.advances.clear();
    out.width = 0;
    out.missing = 0;
    codePoints_.clear();
    std::size_t pos = 0;
    while (pos < text.size()) codePoints_.push_back(Utf8::Next(text, pos));
    const std::size_t n = codePoints_.size();
    // Sized before the early return, so a caller can index advances by code point even when there
    // are no files and no glyphs.
    out.advances.assign(n, 0);
    if (n == 0 || files.empty()) return;

    // Levels: even left to right, odd right to left; the paragraph's direction is its first
    // strong letter's.
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n, 0);
    const auto* str = reinterpret_cast<const FriBidiChar*>(codePoints_.data());
    fribidi_get_bidi_types(str, static_cast<FriBidiStrIndex>(n), types.data());
    fribidi_get_bracket_types(str, static_cast<FriBidiStrIndex>(n), types.data(), brackets.data());
    // A neutral starting direction lets FriBidi choose it from the text.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(n),
                                            &direction, levels.data()) == 0) {
        // FriBidi returns 0 on failure; the line is then laid out plainly from left to right.
        std::fill(levels.begin(), levels.end(), 0);
    }

    // Each code point's file: the first that has it; a mark or joiner stays with its base.
    std::vector<int> fileOf(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t cp = codePoints_[i];
        // Splitting a mark from its base would put them in different runs, where HarfBuzz could
        // not place one on the other. A mark at the very start has no base and is looked up like a
        // letter.
        if (i > 0 && IsJoinerOrMark(cp)) {
            fileOf[i] = fileOf[i - 1];
            continue;
        }
        int chosen = -1;
        for (std::size_t f = 0; f < files.size() && chosen < 0; ++f) {
            if (HasGlyph(files[f], cp)) chosen = static_cast<int>(f);
        }
        // Spaces and punctuation no file claims first stay in the run around them.
        fileOf[i] = chosen >= 0 ? chosen : (i > 0 ? fileOf[i - 1] : 0);
    }

    // Runs of one level, one file and one script (common and inherited characters join any).
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<Run> runs;
    for (std::size_t i = 0; i < n; ++i) {
        hb_script_t script = hb_unicode_script(unicode, codePoints_[i]);
        const bool neutral = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
        if (!runs.empty()) {
            Run& last = runs.back();
            if (last.level == levels[i] && last.file == fileOf[i] &&
                (neutral || last.script == script || last.script == HB_SCRIPT_COMMON)) {
                // A run that opened with a neutral character takes the script of the first letter
                // to join it: "(" followed by an Arabic letter, at one level and in one file,
                // becomes a single Arabic run.
                if (!neutral) last.script = script;
                last.end = i + 1;
                continue;
            }
        }
        runs.push_back({i, i + 1, levels[i], fileOf[i], neutral ? HB_SCRIPT_COMMON : script});
    }

    // Visual order of the runs: from the highest level down to the lowest odd one, reverse
    // every stretch of runs at that level or above.
    FriBidiLevel highest = 0, lowestOdd = 255;
    // With no odd level lowestOdd stays 255, and the loop below does not run: the text order is
    // already the visual order.
    for (const Run& r : runs) {
        highest = std::max(highest, r.level);
        if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
    }
    // Runs A B C D E at levels 0 1 2 1 0: level 2 reverses C alone, level 1 turns B C D into D C
    // B, giving A D C B E. Whole runs move here; the glyphs inside a right-to-left run already
    // come from HarfBuzz in visual order.
    for (int level = highest; level >= static_cast<int>(lowestOdd) && level > 0; --level) {
        for (std::size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < runs.size() && runs[j].level >= level) ++j;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }

    float pen = 0.0f;
    for (const Run& run : runs) {
        Face* face = Open(files[static_cast<std::size_t>(run.file)], pixelSize);
        if (face == nullptr) {
            // Nothing is drawn for such a run and its advances stay 0; its code points are counted
            // as missing, not its glyphs.
            out.missing += static_cast<int>(run.end - run.begin);
            continue;
        }
        hb_buffer_clear_contents(buffer_);
        // The whole text is passed with the run marked as a part of it, so letters at the run's
        // edges can join by their neighbours outside it, and cluster values are indices into the
        // whole line.
        hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(codePoints_.data()), static_cast<int>(n),
                            static_cast<unsigned>(run.begin), static_cast<int>(run.end - run.begin));
        hb_buffer_set_direction(buffer_, run.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        if (run.script != HB_SCRIPT_COMMON) hb_buffer_set_script(buffer_, run.script);
        // Fills in only what is still unset, such as the language, and the script of a run that
        // had just neutral characters.
        hb_buffer_guess_segment_properties(buffer_);
        hb_shape(face->font, buffer_, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer_, &count);
        for (unsigned g = 0; g < count; ++g) {
            // After hb_shape, `codepoint` holds a glyph index in the run's file, no longer a
            // character.
            out.glyphs.push_back({run.file, info[g].codepoint, pen + FromFixed(position[g].x_offset),
                                  FromFixed(position[g].y_offset)});
            if (info[g].codepoint == 0) ++out.missing;
            const float advance = FromFixed(position[g].x_advance);
            pen += advance;
            const std::size_t cluster = std::min<std::size_t>(info[g].cluster, n - 1);
            // Advances are rounded per glyph while the pen keeps its fraction: two glyphs of 10.4
            // stand at 0 and 10.4, but add 10 and 10, for a width of 20. The width thus equals the
            // sum of the advances, not the final pen.
            out.advances[cluster] += static_cast<int>(std::lround(advance));
        }
    }
    int sum = 0;
    for (int a : out.advances) sum += a;
    out.width = sum;
}

}  // namespace tolvar
