#pragma once

#include "data/LibraryData.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace xTV200_file
{
/** The copies kept before a receive or a write replaces programs: library
    files in one folder, named "backup-YYYYMMDD-HHMMSS-mmm-KIND.tvlib" in UTC,
    so that names sort by time. Only files of exactly that pattern are ours:
    listing and pruning never look at or remove anything else.
*/
class LibraryBackups final
{
public:
    /** Why a copy was kept. */
    enum class Kind
    {
        beforeReceive,
        beforeWrite
    };

    struct Entry
    {
        juce::File file;
        juce::Time time;
        Kind kind;
    };

    /** Copies are kept in folder; keep() leaves at most maximumCount of ours. */
    LibraryBackups (juce::File folder, int maximumCount);

    /** The folder beside the preferences ("Backups" in the user's data folder). */
    static juce::File getDefaultFolder();

    /** Writes library as a new copy made at time, then prunes the oldest of
        ours beyond the count. On failure nothing is pruned and the result
        holds a message the user can read; the caller must not go on. */
    juce::Result keep (const xTV200_data::LibraryData& library, Kind kind,
                       juce::Time time = juce::Time::getCurrentTime()) const;

    /** Our copies, newest first. */
    std::vector<Entry> list() const;

    /** Removes our oldest copies until at most maximumCount remain. */
    void prune() const;

    /** The file name for a copy made at time; parse() reads it back. */
    static juce::String makeFileName (juce::Time time, Kind kind);
    static bool parse (const juce::String& fileName, Entry& entry);

    static juce::String getKindName (Kind kind);

    const juce::File& getFolder() const noexcept { return folder; }

private:
    juce::File folder;
    int maximumCount;
};
} // namespace xTV200_file
