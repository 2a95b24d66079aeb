/*
 * Asks fontconfig for the installed fonts in order of fit, one ranking for bold sans-serif text
 * and one for colour emoji, and takes the first font there that has the wanted character. A font's
 * file is opened when a search first lands on it, and the face is kept under its rank, so that
 * later searches reuse it.
 */
#include "engine/text/SystemFonts.h"

#include "engine/base/Log.h"
#include "engine/text/FontFace.h"

#include <fontconfig/fontconfig.h>

#include <map>

namespace cb {

namespace {

// The installed fonts, from the best match for a description to the worst.
class RankedFonts {
public:
    RankedFonts(FcConfig* a_config, const char* a_description)
    {
        const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(
            FcNameParse(static_cast<const FcChar8*>(static_cast<const void*>(a_description))), FcPatternDestroy);
        FcConfigSubstitute(a_config, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result{};
        // FcTrue drops fonts that add no characters to those ranked before them, which keeps the
        // search in Find short.
        m_fonts.reset(FcFontSort(a_config, pattern.get(), FcTrue, nullptr, &result));
    }

    FontFace* Find(char32_t a_code)
    {
        for (int rank = 0; m_fonts && rank < m_fonts->nfont; ++rank) {
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(m_fonts->fonts[rank], FC_CHARSET, 0, &characters) != FcResultMatch ||
                !FcCharSetHasChar(characters, a_code))
                continue;
            // A font that failed to open keeps its null entry, so its file is tried and logged
            // once, and the search moves on to the next rank.
            const auto [entry, isNew] = m_faces.try_emplace(rank);
            if (isNew)
                entry->second = Open(m_fonts->fonts[rank]);
            if (entry->second)
                return entry->second.get();
        }
        return nullptr;
    }

private:
    static std::shared_ptr<FontFace> Open(const FcPattern* a_font)
    {
        FcChar8* file = nullptr;
        int index = 0;
        // One file can hold several faces. Without an index in the pattern, the first is taken.
        FcPatternGetInteger(a_font, FC_INDEX, 0, &index);
        if (FcPatternGetString(a_font, FC_FILE, 0, &file) != FcResultMatch)
            return nullptr;
        const std::string path = static_cast<const char*>(static_cast<const void*>(file));
        try {
            return FontFace::FromFile(path, index);
        } catch (const std::runtime_error&) {
            Log(ELogLevel::Info, "Text", "Skipping the unreadable font " + path);
            return nullptr;
        }
    }

    std::unique_ptr<FcFontSet, void (*)(FcFontSet*)> m_fonts{nullptr, FcFontSetDestroy};
    std::map<int, std::shared_ptr<FontFace>> m_faces;
};

} // namespace

FontFace* FindSystemFace(char32_t a_code, EFontKind a_kind)
{
    static const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    static RankedFonts text(config.get(), "sans-serif:bold");
    static RankedFonts emoji(config.get(), "emoji:color=true");
    return (a_kind == EFontKind::Emoji ? emoji : text).Find(a_code);
}

} // namespace cb
