#include "midi/WriteLibraryProcess.h"

#include "base/LocalizedText.h"
#include "midi/GlobalDataFavorites.h"
#include "midi/GlobalDataReceiver.h"
#include "midi/GlobalDataTransmitter.h"
#include "midi/MidiCommunicationResult.h"
#include "midi/ProgramDataTransmitter.h"

#include <numeric>

namespace xTV200_midi
{
using Result = midi::MidiCommunicationResult;

WriteLibraryProcess::WriteLibraryProcess (CTRVMidi& portToUse, int familyId,
                                          TransactionTimeouts timeoutsToUse,
                                          const xTV200_data::LibraryData& libraryToSend, bool verifyAfterWrite)
    : DeviceCommunicationProcess (portToUse, familyId, timeoutsToUse)
    , source (libraryToSend)
    , verify (verifyAfterWrite)
{
}

juce::String WriteLibraryProcess::getTitle() const
{
    return getLocalizedText ("ConnectionWriteLibraryTitle");
}

int WriteLibraryProcess::run()
{
    if (const auto code = begin ("CommunicationProcessWriteLibrary"); code != Result::noError)
        return code;

    ProgramDataTransmitter transmitter (getPort(), getTargetFamilyId());
    transmitter.setChannel (getChannel());

    for (int i = 0; i < SysExGenerator::numPrograms && ! isCancelled(); ++i)
    {
        const auto code = transmitter.execute (i, source.getProgram (i), getTimeouts().writeMilliseconds);

        if (code != Result::noError)
            return finish (code);

        setProgress (scaleWriteProgress (static_cast<float> (i) / 300.0f, verify));
    }

    if (isCancelled())
        return cancel();

    if (const auto code = writeFavorites(); code != Result::noError || ! verify)
        return code;

    std::vector<int> numbers (static_cast<size_t> (SysExGenerator::numPrograms));
    std::iota (numbers.begin(), numbers.end(), 0);
    return verifyWrittenPrograms (numbers, source, 0.5f);
}

int WriteLibraryProcess::writeFavorites()
{
    GlobalDataReceiver receiver (getPort(), getTargetFamilyId());
    receiver.setChannel (getChannel());

    if (const auto code = receiver.execute (getTimeouts().receiveMilliseconds); code != Result::noError)
        return finish (code);

    if (isCancelled())
        return cancel();

    auto globalData = receiver.getGlobalData();
    GlobalDataFavorites::write (globalData, source.getFavorites());

    GlobalDataTransmitter transmitter (getPort(), getTargetFamilyId());
    transmitter.setChannel (getChannel());

    if (const auto code = transmitter.execute (globalData, getTimeouts().writeMilliseconds);
        code != Result::noError)
        return finish (code);

    setProgress (scaleWriteProgress (1.0f, verify));
    return Result::noError;
}
} // namespace xTV200_midi
