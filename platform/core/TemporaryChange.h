#pragma once

#include <utility>

// Gives `variable` a new value for the guard's scope and puts the old one back when the scope ends,
// on every way out, an exception included.
//
//     TTemporaryChange busy(FBusy, true);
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
