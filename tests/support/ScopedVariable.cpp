/*
 * Changes one environment variable for a scope and restores it on destruction.
 */
#include "tests/support/ScopedVariable.h"

#include <cstdlib>

namespace vork {

TScopedVariable::TScopedVariable(char const* name, std::optional<std::string> const& value)
    : FName(name)
{
    // Copied before the change, because setenv or unsetenv may invalidate the pointer from getenv.
    if (char const* old = std::getenv(name))
        FSaved = old;
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

TScopedVariable::~TScopedVariable()
{
    if (FSaved)
        setenv(FName.c_str(), FSaved->c_str(), 1);
    else
        unsetenv(FName.c_str());
}

} // namespace vork
