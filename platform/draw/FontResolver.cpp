#include "platform/draw/FontResolver.h"

#include "platform/draw/internal/FontAnswerStore.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace vork {

namespace {

struct TPatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using TPattern = std::unique_ptr<FcPattern, TPatternDeleter>;

std::string StringOf(FcPattern* pattern, char const* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return {};
    return reinterpret_cast<char const*>(value);
}

int IntegerOf(FcPattern* pattern, char const* object, int fallback)
{
    int value = fallback;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

// The system's configuration and its fonts, as FcInitLoadConfigAndFonts loads them but without
// also parsing every file of fontconfig's folder of rules that are not enabled (done only to describe
// them to listing tools, and a quarter of the files read). Where the configuration cannot be read or
// names no cache folder, the library's own loading decides, with its fallbacks.
FcConfig* LoadConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (config && FcConfigParseAndLoad(config, nullptr, FcTrue)) {
        FcStrList* cacheFolders = FcConfigGetCacheDirs(config);
        bool const cached = cacheFolders && FcStrListNext(cacheFolders);
        if (cacheFolders)
            FcStrListDone(cacheFolders);
        if (cached && FcConfigBuildFonts(config))
            return config;
    }
    if (config)
        FcConfigDestroy(config);
    return FcInitLoadConfigAndFonts();
}

} // namespace

TFontResolver::~TFontResolver() { ReleaseConfiguration(); }

void TFontResolver::ReleaseConfiguration()
{
    KeepAnswers();
    if (FConfig)
        FcConfigDestroy(FConfig);
    FConfig = nullptr;
}

TResolvedFont const* TFontResolver::KeptAnswer(std::string const& family, bool bold, bool italic)
{
    if (!FKeptRead) {
        FKeptRead = true;
        if (!FKeptFile)
            FKeptFile = TFontAnswerStore::DefaultFile().value_or(std::string());
        if (!FKeptFile->empty())
            if (std::optional<TFontAnswerStore::TKept> kept = TFontAnswerStore(*FKeptFile).Read()) {
                FKeptStamps = std::move(kept->Stamps.Text);
                FKept = std::move(kept->Answers);
            }
    }
    auto const found = FKept.find(TRequest { family, bold, italic });
    return found == FKept.end() ? nullptr : &found->second;
}

void TFontResolver::KeepAnswers()
{
    if (FAnsweredHere.empty() || FConfigStamps.empty() || !FKeptFile || FKeptFile->empty())
        return;
    // The answers kept before join only while they derive from what this configuration's do.
    std::map<TRequest, TResolvedFont> answers = FKeptStamps == FConfigStamps ? FKept : decltype(FKept) {};
    for (auto const& [request, answer] : FAnsweredHere)
        answers.insert_or_assign(request, answer);
    TFontAnswerStore(*FKeptFile).Write(TFontStamps { FConfigStamps }, answers);
    FKept = std::move(answers);
    FKeptStamps = FConfigStamps;
    FAnsweredHere.clear();
}

TResolvedFont TFontResolver::Match(std::string const& family, bool bold, bool italic)
{
    if (TResolvedFont const* kept = KeptAnswer(family, bold, italic))
        return *kept;
    TResolvedFont resolved;
    if (!FConfig) {
        FConfig = LoadConfiguration();
        // Stamped only where the answers will be kept: KeptAnswer has settled the file by now.
        bool const keeping = FConfig && FKeptFile && !FKeptFile->empty();
        FConfigStamps = keeping ? TFontAnswerStore::StampsOf(FConfig).Text : std::string();
    }
    if (!FConfig)
        return resolved;
    TPattern pattern(FcPatternCreate());
    std::string asked(SubstituteFamily(family));
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<FcChar8 const*>(asked.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Outline faces only: glyphs are rendered at any pixel size, as the layouts ask.
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(FConfig, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    TPattern match(FcFontMatch(FConfig, pattern.get(), &result));
    if (!match)
        return resolved;
    resolved.Family = StringOf(match.get(), FC_FAMILY);
    resolved.File = StringOf(match.get(), FC_FILE);
    resolved.FaceIndex = IntegerOf(match.get(), FC_INDEX, 0);
    // The usual configuration marks a match that lacks the style by asking for emboldening or a
    // slanting matrix (and then reports the style as present); without it, the face's own weight and
    // slant tell. Halfway between regular and bold still reads as bold (demi and semibold faces).
    int weight = IntegerOf(match.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    int slant = IntegerOf(match.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcBool embolden = FcFalse;
    FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden);
    FcMatrix* matrix = nullptr;
    bool slanted = FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &matrix) == FcResultMatch && matrix && matrix->xy != 0;
    resolved.SynthesizeBold = bold && (embolden || weight < FC_WEIGHT_DEMIBOLD);
    resolved.SynthesizeItalic = italic && (slanted || slant == FC_SLANT_ROMAN);
    if (resolved.File.empty())
        resolved.Family.clear();
    resolved.Fit = FitOfFound(family, resolved.Family);
    FAnsweredHere.insert_or_assign(TRequest { family, bold, italic }, resolved);
    return resolved;
}

} // namespace vork
