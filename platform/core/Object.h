#pragma once

#include "platform/core/Export.h"

namespace VORK_API vork {

// The root of every class that can be the sender of an event.
class TObject {
public:
    TObject() = default;
    virtual ~TObject() = default;
    TObject(TObject const&) = delete;
    TObject& operator=(TObject const&) = delete;
};

} // namespace vork
