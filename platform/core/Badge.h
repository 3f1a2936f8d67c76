#pragma once

#include "platform/core/Export.h"

namespace VORK_API vork {

// A key that only `T` can make: a call that takes a TBadge<T> first can be made by T alone, so an
// entry point that only one part of the platform calls stays out of everyone else's reach without
// making it a friend of the whole class.
//
//     void AddForm(TBadge<TForm>, TForm* form);   // declared by TApplication
//     application->AddForm({}, this);            // called from inside TForm
template<typename T>
class TBadge {
    friend T;
    constexpr TBadge() = default;

public:
    TBadge(TBadge const&) = delete;
    TBadge& operator=(TBadge const&) = delete;
};

} // namespace vork
