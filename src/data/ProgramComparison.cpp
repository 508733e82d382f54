#include "data/ProgramComparison.h"

namespace xTV200_data
{
bool ParameterComparison::differs() const
{
    return first.hasRecord != second.hasRecord || first.value != second.value || first.text != second.text;
}

std::vector<ParameterComparison> compareProgramParameters (const ProgramData& first, const ProgramData& second,
                                                           bool onlyDifferences)
{
    auto firstEntries = listProgramParameters ({first.getBytes(), ProgramData::numBytes});
    auto secondEntries = listProgramParameters ({second.getBytes(), ProgramData::numBytes});

    // Both listings walk the same groups and records, so they pair up by position.
    jassert (firstEntries.size() == secondEntries.size());
    std::vector<ParameterComparison> comparisons;

    for (std::size_t i = 0; i < firstEntries.size() && i < secondEntries.size(); ++i)
    {
        ParameterComparison comparison {std::move (firstEntries[i]), std::move (secondEntries[i])};

        if (! onlyDifferences || comparison.differs())
            comparisons.push_back (std::move (comparison));
    }

    return comparisons;
}
} // namespace xTV200_data
