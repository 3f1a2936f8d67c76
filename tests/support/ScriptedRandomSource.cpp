// TScriptedRandomSource: scripted answers for Random(), with the ranges recorded.
#include "tests/support/ScriptedRandomSource.h"

#include <algorithm>

namespace vork {

TScriptedRandomSource::TScriptedRandomSource(std::vector<int> script, int fallback)
    : FScript(std::move(script))
    , FFallback(fallback)
{
    SetRandomSource(this);
}

TScriptedRandomSource::~TScriptedRandomSource() { SetRandomSource(nullptr); }

int TScriptedRandomSource::Next(int range)
{
    FRanges.push_back(range);
    if (FNext < FScript.size())
        return FScript[FNext++];
    // With a fallback of 5, range 10 gives 5 and range 3 gives 2. Scripted answers above are not
    // lowered.
    return std::min(FFallback, range - 1);
}

// Also works after the script has run out: FNext stays at the old end, so the new values come
// next.
void TScriptedRandomSource::Append(std::vector<int> const& values)
{
    FScript.insert(FScript.end(), values.begin(), values.end());
}

} // namespace vork
