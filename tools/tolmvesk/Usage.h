#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** Writes the usage text that --help shows: every command's synopsis, the
    notes they share and the exit statuses. */
void printUsage (std::ostream& stream);

/** Writes what "help COMMAND" and "COMMAND --help" show: the command's
    synopsis, what it does and the notes that concern it. Returns false,
    writing nothing, for a name that is no command. */
bool printCommandHelp (const juce::String& command, std::ostream& stream);

/** Writes "tolmvesk: " + message + "; see 'tolmvesk --help'" on one line and
    returns ExitStatus::wrongCommandLine. */
int reportWrongCommandLine (std::ostream& err, const juce::String& message);
} // namespace tolmvesk
