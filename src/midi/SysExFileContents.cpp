#include "midi/SysExFileContents.h"

#include "midi/GlobalDataFavorites.h"

namespace xTV200_midi
{
namespace
{
/** A dump carries the sound alone: the slot's programmer and comment belong
    to the sound it replaces, so they go with it. */
xTV200_data::ProgramData makeProgram (const juce::MemoryBlock& bytes)
{
    xTV200_data::ProgramData program;
    program.setBytes (bytes.getData(), bytes.getSize());
    return program;
}
} // namespace

SysExFileContents::ApplyResult SysExFileContents::check (const std::vector<int>& slots) const
{
    if (status != Status::ok)
        return ApplyResult::notReadable;

    if (slots.size() < currentPrograms.size())
        return ApplyResult::tooFewSlots;

    for (size_t index = 0; index < currentPrograms.size(); ++index)
        if (! juce::isPositiveAndBelow (slots[index], xTV200_data::LibraryData::numPrograms))
            return ApplyResult::tooFewSlots;

    return ApplyResult::applied;
}

SysExFileContents::ApplyResult SysExFileContents::applyTo (xTV200_data::LibraryData& library,
                                                           const std::vector<int>& slots) const
{
    if (const auto result = check (slots); result != ApplyResult::applied)
        return result;

    // In file order: a later dump of the same number replaces an earlier one.
    for (const auto& [number, bytes] : programDumps)
        library.getProgram (number) = makeProgram (bytes);

    for (size_t index = 0; index < currentPrograms.size(); ++index)
        library.getProgram (slots[index]) = makeProgram (currentPrograms[index]);

    if (globalData.has_value())
        GlobalDataFavorites::read (*globalData, library.getFavorites());

    return ApplyResult::applied;
}
} // namespace xTV200_midi
