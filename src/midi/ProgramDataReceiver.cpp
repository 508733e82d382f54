#include "midi/ProgramDataReceiver.h"

#include "midi/MidiCommunicationResult.h"

namespace xTV200_midi
{
int ProgramDataReceiver::execute (int programNumber, int timeoutMilliseconds)
{
    // A dump of another program is a late answer to an earlier request (or a
    // confused device): storing it here would put it into the wrong slot, so
    // it is dropped and the wait goes on for the program asked for.
    const auto isRequestedProgram = [programNumber] (const AnalyzedInformation& information)
    {
        return information.getType() != AnalyzedInformation::programDump ||
               information.getValue() == programNumber;
    };

    AnalyzedInformation reply;
    const auto code = exchange (
        createGenerator().createProgramDataDumpRequest (programNumber),
        {AnalyzedInformation::broken, AnalyzedInformation::programDump, AnalyzedInformation::dataLoadError},
        timeoutMilliseconds, midi::MidiCommunicationResult::nakOnReceive, reply, isRequestedProgram);

    if (code == midi::MidiCommunicationResult::noError)
        program.setBytes (reply.getData().getData(), reply.getData().getSize());

    return code;
}
} // namespace xTV200_midi
