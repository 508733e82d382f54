#pragma once

#include "data/ProgramData.h"

namespace xTV200_data
{
/** Which programs a search asks for. Every word given must match (an empty
    one matches everything), without regard to letter case and ignoring the
    blanks around it:
    - text: appears in the name, the category, the programmer or the comment
      (what the search field above the program list asks);
    - name, programmer, comment: appears in that field;
    - category: equals the category's name ("lead" finds "Lead"), so that
      a search for one category does not find another that contains it.
*/
struct ProgramSearch
{
    juce::String text;
    juce::String name;
    juce::String category;
    juce::String programmer;
    juce::String comment;

    /** True when no word is given, so every program matches. */
    bool isEmpty() const;

    bool matches (const ProgramData& program) const;
};
} // namespace xTV200_data
