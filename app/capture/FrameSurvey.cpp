/*
 * Gathers size and colours picture by picture, comparing each with the last one kept.
 */
#include "app/capture/FrameSurvey.h"

#include "app/capture/ChangedBounds.h"
#include "app/capture/ScreenComposer.h"

#include <algorithm>

namespace vork {

void TFrameSurvey::Add(TSurface const& window)
{
    bool const first = FPrevious.IsEmpty();
    TRect const changed = first ? window.Bounds() : ChangedBounds(FPrevious, window);
    // Compares with the largest size so far, so it must run before FScreen grows.
    if (!first && (window.Width() != FScreen.Width || window.Height() != FScreen.Height))
        FSizesDiffer = true;
    FScreen = { std::max(FScreen.Width, window.Width()), std::max(FScreen.Height, window.Height()) };
    if (changed.IsEmpty())
        return;
    CountColors(window, changed, FCounts);
    FPrevious = window;
}

TColorCounts TFrameSurvey::Colors() const
{
    TColorCounts counts = FCounts;
    // One count is enough to enter the backdrop among the colours.
    if (FSizesDiffer)
        counts[TScreenComposer::Backdrop()] += 1;
    return counts;
}

} // namespace vork
