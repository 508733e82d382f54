#include "sharing/PresetTweetRelationHolder.h"

namespace xTV200_twitter
{
namespace
{
bool isProgramSlot (int programIndex) noexcept
{
    return programIndex >= 0 && programIndex < PresetTweetRelationHolder::numProgramSlots;
}
} // namespace

void PresetTweetRelationHolder::clear()
{
    // The log is related again after every page: the lists keep their
    // storage for the next round instead of growing anew. A prefix whose
    // lists are all empty reads as an unknown one.
    for (auto& [prefix, indexes] : relations)
        for (auto& positions : indexes)
            positions.clearQuick();
}

void PresetTweetRelationHolder::add (int programIndex, const juce::String& prefix, int tweetPosition)
{
    if (prefix.isEmpty() || ! isProgramSlot (programIndex))
        return;

    // The same prefix of a run of tweets is most often the very same text.
    if (lastIndexes == nullptr ||
        (prefix.getCharPointer() != lastPrefix.getCharPointer() && prefix != lastPrefix))
    {
        lastIndexes = &relations[prefix];
        lastPrefix = prefix;
    }

    (*lastIndexes)[static_cast<size_t> (programIndex)].add (tweetPosition);
}

juce::Array<int> PresetTweetRelationHolder::getTweetPositions (const juce::String& prefix,
                                                               int programIndex) const
{
    const auto found = relations.find (prefix);

    if (found == relations.end() || ! isProgramSlot (programIndex))
        return {};

    return found->second[static_cast<size_t> (programIndex)];
}
} // namespace xTV200_twitter
