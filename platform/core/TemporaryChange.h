#pragma once

#include "platform/core/Export.h"

#include <utility>

namespace VORK_API vork {

// Sets a variable for the length of a scope and gives it back its earlier value when the scope is
// left, also by an exception: the one guard for "set a flag, restore it on exit".
//     TTemporaryChange painting(FPainting, true);
template<typename T>
class TTemporaryChange {
public:
    TTemporaryChange(T& variable, T value)
        : FVariable(variable)
        , FOldValue(std::exchange(variable, std::move(value)))
    {
    }
    ~TTemporaryChange() { FVariable = std::move(FOldValue); }
    TTemporaryChange(TTemporaryChange const&) = delete;
    TTemporaryChange& operator=(TTemporaryChange const&) = delete;

private:
    T& FVariable;
    T FOldValue;
};

} // namespace vork
