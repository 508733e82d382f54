#include "app/SysExImportProcessor.h"

#include "app/actions/SetLibraryDataAction.h"
#include "base/LocalizedText.h"
#include "midi/SysExFileReader.h"

#include <memory>

namespace xTV200_application
{
namespace
{
using xTV200_midi::SysExFileContents;

juce::String describeReadProblem (const SysExFileContents& contents)
{
    switch (contents.getStatus())
    {
    case SysExFileContents::Status::nothingForSynthesizer:
        return getLocalizedText ("SysExReadErrorNothingForSynthesizer");
    case SysExFileContents::Status::brokenMessage:
        return getLocalizedText ("SysExReadErrorBrokenMessage")
            .replace ("%1", juce::String (static_cast<juce::int64> (contents.getBrokenMessageOffset())));
    case SysExFileContents::Status::cannotRead:
    case SysExFileContents::Status::ok:
        break;
    }

    return getLocalizedText ("ReadErrorOpenFile");
}
} // namespace

SysExImportProcessor::SysExImportProcessor (xTV200_data::LibraryData& libraryToChange, juce::UndoManager& undo)
    : library (libraryToChange)
    , undoManager (undo)
{
}

SysExImportProcessor::Outcome SysExImportProcessor::importFile (const juce::File& file,
                                                                const std::vector<int>& selection)
{
    Outcome outcome;
    const auto contents = xTV200_midi::SysExFileReader::readFile (file);

    if (contents.getStatus() != SysExFileContents::Status::ok)
    {
        outcome.problem = describeReadProblem (contents);
        return outcome;
    }

    // The whole library is large; keep the copy off the stack.
    auto imported = std::make_unique<xTV200_data::LibraryData> (library);

    if (contents.applyTo (*imported, selection) != SysExFileContents::ApplyResult::applied)
    {
        outcome.problem = getLocalizedText ("SysExImportTooFewSlots")
                              .replace ("%1", juce::String (contents.getCurrentProgramDumps().size()));
        return outcome;
    }

    undoManager.beginNewTransaction (undoName);
    undoManager.perform (new xTV200_action::SetLibraryDataAction (library, *imported));
    outcome.imported = true;
    outcome.numSkippedMessages = contents.getNumSkippedMessages();
    return outcome;
}

juce::String SysExImportProcessor::describeSkippedMessages (int count)
{
    return getLocalizedText ("SysExImportSkippedMessages").replace ("%1", juce::String (count));
}
} // namespace xTV200_application
