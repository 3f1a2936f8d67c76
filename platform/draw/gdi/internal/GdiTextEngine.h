#pragma once

#include "platform/draw/TextEngine.h"
#include "platform/draw/gdi/internal/GdiFace.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace vork {

// The Windows text engine: fonts by family through the system's font mapper, so a face the system
// has (the bitmap "MS Sans Serif" among them) is the system's own; the table of substitutes is asked
// only for a family the system has no face of.
class TGdiTextEngine : public TTextEngine {
public:
    [[nodiscard]] static TGdiTextEngine& Instance();

    // The family GDI is asked for: `family` when the system has a face of that name, else its
    // substitute (which may be missing too: the mapper then picks its closest face). A substitute
    // that the system has is fitted as the table says.
    [[nodiscard]] std::wstring FamilyFor(std::string const& family);
    // True when the system has a face of family `family` (UTF-8).
    [[nodiscard]] static bool SystemHasFamily(std::string const& family);

private:
    TGdiTextEngine() = default;
    [[nodiscard]] TTextFace* FindFace(TFont const& font) override;

    // The family asked for, and whether that is a substitute (whose fit then applies).
    struct TFamily {
        std::wstring Name;
        bool Substitute { false };
    };
    [[nodiscard]] TFamily const& FamilyOf(std::string const& family);

    std::map<std::string, TFamily> FFamilyOf;
    std::map<std::tuple<std::wstring, int, bool, bool, TFaceFit>, std::unique_ptr<TGdiFace>> FFaces;
};

} // namespace vork
