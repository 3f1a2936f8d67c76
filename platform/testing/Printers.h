#pragma once

#include "platform/core/Export.h"
#include "platform/draw/Rect.h"

#include <ostream>

namespace VORK_API vork {

// How failure messages and case names print the drawing floor's values ("3,2 to 9,7"), in place of
// GoogleTest's dump of their bytes.
inline void PrintTo(TPoint const& point, std::ostream* out) { *out << point.X << "," << point.Y; }
inline void PrintTo(TSize const& size, std::ostream* out) { *out << size.Width << " x " << size.Height; }
inline void PrintTo(TRect const& rect, std::ostream* out)
{
    *out << rect.Left << "," << rect.Top << " to " << rect.Right << "," << rect.Bottom;
}

} // namespace vork
