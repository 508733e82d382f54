#include "data/ParameterListing.h"
#include "data/ParameterGroup.h"
#include "data/ParameterMap.h"

namespace xTV200_data
{
namespace
{
ParameterListEntry makeEntry (ParameterId id, const ParameterGroup& group, DataBlock bytes)
{
    ParameterListEntry entry;
    entry.id = id;
    entry.info = group.records[id.index];
    entry.hasRecord =
        group.isGlobal() ? getGlobalParameterInfo (id, entry.info) : getParameterInfo (id, bytes, entry.info);

    if (entry.hasRecord)
    {
        entry.value = readParameterValue (id, entry.info, bytes);
        entry.text = getParameterValueText (entry.info, entry.value);
        entry.active = isParameterActive (id, entry.info, bytes);
    }

    return entry;
}

std::vector<ParameterListEntry> listGroups (int firstGroup, int endGroup, DataBlock bytes)
{
    std::vector<ParameterListEntry> entries;
    std::size_t numEntries = 0;

    for (int g = firstGroup; g < endGroup; ++g)
        numEntries += static_cast<std::size_t> (getParameterGroup (g)->numRecords);

    entries.reserve (numEntries);

    for (int g = firstGroup; g < endGroup; ++g)
    {
        const auto& group = *getParameterGroup (g);

        for (int i = 0; i < group.numRecords; ++i)
            entries.push_back (makeEntry ({g, i}, group, bytes));
    }

    return entries;
}
} // namespace

std::vector<ParameterListEntry> listProgramParameters (DataBlock programBytes)
{
    return listGroups (0, firstGlobalParameterGroup, programBytes);
}

std::vector<ParameterListEntry> listGlobalParameters (DataBlock globalBytes)
{
    return listGroups (firstGlobalParameterGroup, numParameterGroups, globalBytes);
}

const char* getParameterStateName (const ParameterListEntry& entry) noexcept
{
    if (! entry.hasRecord)
        return "no record";

    return entry.active ? "active" : "inactive";
}

juce::String writeParameterListing (const std::vector<ParameterListEntry>& entries)
{
    juce::String text ("Group\tIndex\tSection\tName\tValue\tText\tState\n");
    text.preallocateBytes (entries.size() * 48);

    for (const auto& entry : entries)
    {
        const auto* group = getParameterGroup (entry.id.group);
        text << entry.id.group << '\t' << entry.id.index << '\t' << (group != nullptr ? group->section : "")
             << '\t' << entry.info.name << '\t' << entry.value << '\t' << entry.text << '\t'
             << getParameterStateName (entry) << '\n';
    }

    return text;
}

bool matchesParameterFilter (const ParameterListEntry& entry, const juce::String& word)
{
    const auto trimmed = word.trim();

    if (trimmed.isEmpty() || trimmed == juce::String (entry.id.group))
        return true;

    const auto* group = getParameterGroup (entry.id.group);

    return juce::String (entry.info.name).containsIgnoreCase (trimmed) ||
           (group != nullptr && juce::String (group->section).containsIgnoreCase (trimmed)) ||
           entry.text.containsIgnoreCase (trimmed);
}

} // namespace xTV200_data
