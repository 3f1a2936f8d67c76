#pragma once

#include <filesystem>
#include <map>
#include <optional>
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
// name gets fontconfig's best match. Results are cached per request, and kept between runs in a file
// (TFontAnswerStore) that is believed while nothing they derive from has changed. fontconfig's
// configuration (its parsed files and the font lists it maps from its caches, about 1 MB) is loaded
// by the first request answered neither way, and may be let go once the requests of start-up are
// answered; letting it go (or the resolver's end) writes the answers it gave to the file.
class TFontResolver {
public:
    // Keeps answers in the user's cache folder (TFontAnswerStore::DefaultFile).
    TFontResolver();
    // Keeps answers in `keptAnswers`, or nowhere when it is empty.
    explicit TFontResolver(std::filesystem::path const& keptAnswers);
    ~TFontResolver();
    TFontResolver(TFontResolver const&) = delete;
    TFontResolver& operator=(TFontResolver const&) = delete;

    [[nodiscard]] TResolvedFont const& Resolve(std::string const& family, bool bold, bool italic);

    // Frees fontconfig's configuration, after writing the answers it gave to the kept answers; the
    // answers given stay cached, and a new request loads the configuration again (about 10 ms).
    void ReleaseConfiguration();
    [[nodiscard]] bool HoldsConfiguration() const { return FConfig != nullptr; }

    // The family asked of fontconfig for `family`: its substitute when it has one, else itself.
    [[nodiscard]] static std::string_view SubstituteFamily(std::string_view family);
    // How the substitute of `family` is fitted to it (the identity for a family without one). The fit
    // applies only when the substitute itself is found.
    [[nodiscard]] static TFaceFit SubstituteFit(std::string_view family);
    // How the face of the family `found` is fitted when asked for as `family`: as its substitute when
    // it is that substitute (fontconfig's fallback for the substitute keeps its own shape).
    [[nodiscard]] static TFaceFit FitOfFound(std::string_view family, std::string_view found);

private:
    // The system's answer to one request not yet cached (fontconfig's, or the page's table of shipped
    // faces); the fontconfig one loads the configuration first when it was let go.
    [[nodiscard]] TResolvedFont Match(std::string const& family, bool bold, bool italic);

    // The answer kept from an earlier run, read on the first request; nullptr when there is none.
    [[nodiscard]] TResolvedFont const* KeptAnswer(std::string const& family, bool bold, bool italic);
    // Writes what fontconfig answered to the kept answers, with those kept before while they still hold.
    void KeepAnswers();

    using TRequest = std::tuple<std::string, bool, bool>;

    FcConfig* FConfig { nullptr };
    std::map<TRequest, TResolvedFont> FCache;

    // Answers kept between runs. The file is unknown until the first request (nullopt), empty for none.
    std::optional<std::string> FKeptFile;
    bool FKeptRead { false };
    std::string FKeptStamps;                         // what the kept answers were derived from
    std::map<TRequest, TResolvedFont> FKept;         // read from the file, still holding
    std::string FConfigStamps;                       // what the loaded configuration's answers derive from
    std::map<TRequest, TResolvedFont> FAnsweredHere; // by fontconfig, in this run, not yet written
};

} // namespace vork
