#include "data/ProgramSearch.h"

#include "data/ProgramCategory.h"

namespace xTV200_data
{
namespace
{
bool contains (const juce::String& field, const juce::String& word)
{
    const auto trimmed = word.trim();
    return trimmed.isEmpty() || field.containsIgnoreCase (trimmed);
}
} // namespace

bool ProgramSearch::isEmpty() const
{
    return text.trim().isEmpty() && name.trim().isEmpty() && category.trim().isEmpty() &&
           programmer.trim().isEmpty() && comment.trim().isEmpty();
}

bool ProgramSearch::matches (const ProgramData& program) const
{
    const auto programName = program.getName();
    const auto programCategory = getProgramCategory (program);
    const auto& information = program.getInformation();

    if (category.trim().isNotEmpty() && ! programCategory.equalsIgnoreCase (category.trim()))
        return false;

    if (! contains (programName, name) || ! contains (information.programmer, programmer) ||
        ! contains (information.comment, comment))
        return false;

    return contains (programName, text) || contains (programCategory, text) ||
           contains (information.programmer, text) || contains (information.comment, text);
}
} // namespace xTV200_data
