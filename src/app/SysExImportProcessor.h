#pragma once

#include "data/LibraryData.h"

#include <juce_data_structures/juce_data_structures.h>

#include <vector>

namespace xTV200_application
{
/** Imports a .syx file into the library as one undoable step: program dumps
    to their numbers, current-program dumps to the selected programs in
    order, the global data's favourites to the favourites. A file that cannot
    be imported whole changes nothing. Message thread only.
*/
class SysExImportProcessor final
{
public:
    struct Outcome
    {
        bool imported = false;

        /** Why nothing was imported, in the user's language. */
        juce::String problem;

        /** Messages for other devices and of other kinds passed over. */
        int numSkippedMessages = 0;
    };

    /** The name of the import in the undo history. */
    static constexpr const char* undoName = "Import SysEx";

    SysExImportProcessor (xTV200_data::LibraryData& library, juce::UndoManager& undoManager);

    /** selection: the selected programs (0-299), ascending. */
    Outcome importFile (const juce::File& file, const std::vector<int>& selection);

    /** The text telling how many messages were skipped. */
    static juce::String describeSkippedMessages (int count);

private:
    xTV200_data::LibraryData& library;
    juce::UndoManager& undoManager;
};
} // namespace xTV200_application
