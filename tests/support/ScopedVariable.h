#pragma once

#include <optional>
#include <string>

namespace vork {

// Sets (or, with nothing, unsets) an environment variable of this process for the object's life,
// and puts back what was there before.
class TScopedVariable {
public:
    TScopedVariable(char const* name, std::optional<std::string> const& value);
    ~TScopedVariable();
    TScopedVariable(TScopedVariable const&) = delete;
    TScopedVariable& operator=(TScopedVariable const&) = delete;

private:
    std::string FName;
    std::optional<std::string> FSaved;
};

} // namespace vork
