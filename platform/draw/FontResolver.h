#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _FcConfig FcConfig; // NOLINT(bugprone-reserved-identifier): fontconfig's own tag

#include "platform/core/Export.h"
#include "platform/draw/FaceFit.h"

namespace VORK_API vork {

// Where the glyphs of one (family, bold, italic) request come from.
struct TResolvedFont {
    std::string Family; // the family actually found; empty when no font could be found at all
    std::string File;
    int FaceIndex { 0 };
    bool SynthesizeBold { false };   // bold asked for, the face found is not bold
    bool SynthesizeItalic { false }; // italic asked for, the face found is upright
    TFaceFit Fit;                    // how a substitute is fitted to the face it stands for
};

// Resolves font requests through fontconfig, after a table of substitutes for the families that the
// stored layouts name and this system does not have. A missing font is never an error: any other
// name gets fontconfig's best match. Results are cached per request. fontconfig's configuration (its
// parsed files and the font lists it maps from its caches, about 1 MB) is loaded by the first request
// that is not in the cache, and may be let go once the requests of start-up are answered.
class TFontResolver {
public:
    TFontResolver();
    ~TFontResolver();
    TFontResolver(TFontResolver const&) = delete;
    TFontResolver& operator=(TFontResolver const&) = delete;

    [[nodiscard]] TResolvedFont const& Resolve(std::string const& family, bool bold, bool italic);

    // Frees fontconfig's configuration; the answers given stay cached, and a new request loads the
    // configuration again (about 10 ms).
    void ReleaseConfiguration();
    [[nodiscard]] bool HoldsConfiguration() const { return FConfig != nullptr; }

    // The family asked of fontconfig for `family`: its substitute when it has one, else itself.
    [[nodiscard]] static std::string_view SubstituteFamily(std::string_view family);
    // How the substitute of `family` is fitted to it (the identity for a family without one). The fit
    // applies only when the substitute itself is found.
    [[nodiscard]] static TFaceFit SubstituteFit(std::string_view family);

private:
    // The system's answer to one request not yet cached (fontconfig's, or the page's table of shipped
    // faces); the fontconfig one loads the configuration first when it was let go.
    [[nodiscard]] TResolvedFont Match(std::string const& family, bool bold, bool italic);

    FcConfig* FConfig { nullptr };
    std::map<std::tuple<std::string, bool, bool>, TResolvedFont> FCache;
};

} // namespace vork
