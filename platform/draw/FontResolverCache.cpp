#include "platform/draw/FontResolver.h"

#include "platform/draw/FontSubstitutes.h"

#include <utility>

namespace vork {

// What every resolver does alike, whatever answers its requests (fontconfig on Linux, the shipped
// faces on the page): each (family, bold, italic) is matched once, then answered from the cache,
// and the substitutes come from one table.

TFontResolver::TFontResolver() = default;

TFontResolver::TFontResolver(std::filesystem::path const& keptAnswers)
    : FKeptFile(keptAnswers.string())
{
}

TResolvedFont const& TFontResolver::Resolve(std::string const& family, bool bold, bool italic)
{
    auto key = std::make_tuple(family, bold, italic);
    auto found = FCache.find(key);
    if (found != FCache.end())
        return found->second;
    return FCache.emplace(std::move(key), Match(family, bold, italic)).first->second;
}

std::string_view TFontResolver::SubstituteFamily(std::string_view family) { return vork::SubstituteFamily(family); }

TFaceFit TFontResolver::SubstituteFit(std::string_view family) { return vork::SubstituteFit(family); }

TFaceFit TFontResolver::FitOfFound(std::string_view family, std::string_view found)
{
    if (found.empty() || found != SubstituteFamily(family))
        return {};
    return SubstituteFit(family);
}

} // namespace vork
