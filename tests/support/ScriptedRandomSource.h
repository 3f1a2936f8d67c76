// TScriptedRandomSource: a stand-in for the process-wide random generator that answers from a script.
#pragma once

#include "platform/core/Random.h"

#include <cstddef>
#include <vector>

namespace vork {

// While it lives, Random() answers from this script and every range asked for is recorded in order.
// Once the script runs out it answers `fallback`, lowered to range - 1 where the range is smaller.
// The constructor installs it as the process-wide source and the destructor puts the generator back;
// only one may live at a time. Random() itself refuses an answer outside 0 to range - 1 with an Exception.
class TScriptedRandomSource : public TRandomSource {
public:
    explicit TScriptedRandomSource(std::vector<int> script = {}, int fallback = 0);
    ~TScriptedRandomSource() override;
    TScriptedRandomSource(TScriptedRandomSource const&) = delete;
    TScriptedRandomSource& operator=(TScriptedRandomSource const&) = delete;

    int Next(int range) override;

    // Appends answers to the script.
    void Append(std::vector<int> const& values);
    // The ranges asked for so far, oldest first; ClearRanges forgets them.
    [[nodiscard]] std::vector<int> const& Ranges() const { return FRanges; }
    void ClearRanges() { FRanges.clear(); }
    // Scripted answers not given yet.
    [[nodiscard]] std::size_t Remaining() const { return FScript.size() - FNext; }

private:
    std::vector<int> FScript;
    std::size_t FNext { 0 };
    int FFallback;
    std::vector<int> FRanges;
};

} // namespace vork
