#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Font.h"
#include "platform/draw/TextFace.h"

#include <string>

namespace VORK_API vork {

// The seam between text drawing and the system that finds and renders faces: FreeType with
// fontconfig on Linux (TFontEngine), GDI on Windows (TGdiTextEngine). The build links exactly one,
// and that one defines Instance(). Used from the one thread that draws.
class TTextEngine {
public:
    // The process-wide engine of this build.
    [[nodiscard]] static TTextEngine& Instance();

    // The face and size that `font` draws with, never nullptr. Throws EOutOfResources naming the
    // family asked for when no face can be had at all (text that cannot be drawn would leave every
    // label empty and every text banner failing).
    // The face lives as long as the engine.
    [[nodiscard]] TTextFace* Face(TFont const& font);

    // Lets go of what finding new faces needs and the faces found do not: called once start-up has
    // asked for its fonts. A later request for a new font loads it again.
    virtual void ReleaseLookups() { }

protected:
    TTextEngine() = default;
    ~TTextEngine() = default;
    // The face for a request that is not the last one; called once per distinct request at most as
    // often as the engine's own caching allows.
    [[nodiscard]] virtual TTextFace* FindFace(TFont const& font) = 0;

private:
    // The last request and its answer: labels repaint with the same font over and over.
    std::string FLastName;
    int FLastHeight { 0 };
    TFontStyles FLastStyle;
    TTextFace* FLastFace { nullptr };
    bool FHasLast { false };
};

} // namespace vork
