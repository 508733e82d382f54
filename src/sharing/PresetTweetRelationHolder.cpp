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
    relations.clear();
    lastPrefix = {};
    lastIndexes = nullptr;
}

void PresetTweetRelationHolder::add (int programIndex, const juce::String& prefix, int tweetPosition)
{
    if (prefix.isEmpty() || ! isProgramSlot (programIndex))
        return;

    if (lastIndexes == nullptr || prefix != lastPrefix)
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
