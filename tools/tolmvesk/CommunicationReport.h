#pragma once

#include "midi/BlockingCommunicationRunner.h"

#include <ostream>

namespace tolmvesk
{
/** Keeps one progress line on standard error up to date while a
    communication runs: the percentage and the status text, redrawn in place
    with "\r".

    Only a terminal shows that as one line; in a log or a pipe it would be a
    run of overwritten texts. So the line is shown only when the stream is the
    process's standard error and that is a terminal; otherwise nothing is
    written, and the command's final lines are all a script's log gets.
*/
class ProgressLine final
{
public:
    explicit ProgressLine (std::ostream& stream);

    void show (const midi::MidiCommunicationSession& session);

    /** Ends the line, if one was shown. */
    void finish();

private:
    std::ostream& err;
    const bool isTerminal;
    juce::String lastLine;
};

/** After a communication: nothing on success; otherwise "error: CODE STATUS"
    and the detail text on the next line when there is one. A failure to open
    the ports counts as code 2, the communication could not start. Returns the
    exit status. */
int reportCommunicationResult (const midi::BlockingCommunicationRunner& runner, std::ostream& err);

/** The error line for a communication that could not start at all. */
int reportCommunicationNotStarted (std::ostream& err, const juce::String& reason);
} // namespace tolmvesk
