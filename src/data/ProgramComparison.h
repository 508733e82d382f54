#pragma once

#include "data/ParameterListing.h"
#include "data/ProgramData.h"

#include <vector>

namespace xTV200_data
{
/** One parameter of two programs side by side. */
struct ParameterComparison
{
    ParameterListEntry first;
    ParameterListEntry second;

    /** True when the raw values, the texts or whether a record applies differ. */
    bool differs() const;
};

/** Every parameter of two programs (groups 0 to 8, in the listing's order),
    or with onlyDifferences only those that differ. The name's characters are
    parameters too, so a renamed copy differs in them alone. */
std::vector<ParameterComparison> compareProgramParameters (const ProgramData& first, const ProgramData& second,
                                                           bool onlyDifferences);
} // namespace xTV200_data
