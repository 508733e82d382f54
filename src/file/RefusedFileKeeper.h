#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** Keeps a store's file that was there but could not be read from being
    replaced by the store's next save.

    A store that refuses its file (too large, not XML, of another kind,
    unreadable) starts empty, and its next save would write what it gathered
    since over the file, losing what the file held; a file this program wrote
    past its own reading limit would go so. Before that first save the
    refused file is therefore moved to its name with ".unread" added, beside
    it (replacing an older file of that name), and the standard error says
    so. A file that was read, or held nothing, is replaced as before.
*/
class RefusedFileKeeper final
{
public:
    static constexpr const char* asideSuffix = ".unread";

    /** Notes how a load of file went: read is false when the store refused it. */
    void noteLoad (const juce::File& file, bool read);

    /** To be called before every save to file: moves a refused file aside the
        first time. False when it could not be moved, so that the save must
        not replace it. */
    bool makeWayForSave (const juce::File& file);

    /** Where a refused file is kept. */
    static juce::File getAsideFile (const juce::File& file);

private:
    juce::File refused;
};
} // namespace file
