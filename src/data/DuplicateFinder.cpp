#include "data/DuplicateFinder.h"

#include "data/SoundFingerprint.h"

namespace xTV200_data
{
namespace
{
const juce::String& getInitialFingerprint()
{
    static const juce::String fingerprint = getSoundFingerprint (ProgramData());
    return fingerprint;
}
} // namespace

void DuplicateFinder::add (const juce::String& source, int index, const ProgramData& program)
{
    const auto fingerprint = getSoundFingerprint (program);

    if (fingerprint == getInitialFingerprint())
        return;

    Copy copy {source, index, program.getName(), program.getHash(), false};
    const auto [position, isNew] = soundIndexes.emplace (fingerprint, sounds.size());

    if (isNew)
    {
        sounds.push_back ({fingerprint, {copy}});
        return;
    }

    auto& group = sounds[position->second];
    copy.renamed = copy.hash != group.copies.front().hash;
    group.copies.push_back (copy);
}

std::vector<DuplicateFinder::Group> DuplicateFinder::getDuplicates() const
{
    std::vector<Group> duplicates;

    for (const auto& group : sounds)
        if (group.copies.size() > 1)
            duplicates.push_back (group);

    return duplicates;
}
} // namespace xTV200_data
