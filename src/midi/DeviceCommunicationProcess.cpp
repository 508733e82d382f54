#include "midi/DeviceCommunicationProcess.h"

#include "base/LocalizedText.h"
#include "midi/DeviceInquiry.h"
#include "midi/MidiCommunicationResult.h"
#include "midi/ProgramDataReceiver.h"

#include <cstring>

namespace xTV200_midi
{
using Result = midi::MidiCommunicationResult;

DeviceCommunicationProcess::DeviceCommunicationProcess (CTRVMidi& portToUse, int familyId,
                                                        TransactionTimeouts timeoutsToUse)
    : port (portToUse)
    , targetFamilyId (familyId)
    , timeouts (timeoutsToUse)
{
}

int DeviceCommunicationProcess::begin (const juce::String& statusKey)
{
    setProgress (0.0f);
    setStatusMessage (getLocalizedText (statusKey));
    setDetailMessage ({});

    DeviceInquiry inquiry (port, targetFamilyId);
    const auto code = inquiry.execute (timeouts.identityMilliseconds);

    if (code == Result::noError)
        channel = inquiry.getChannel();

    return finish (code);
}

int DeviceCommunicationProcess::finish (int resultCode)
{
    if (resultCode != Result::noError)
    {
        setStatusMessage (Result::getStatusText (resultCode));
        setDetailMessage (Result::getDetailText (resultCode));
    }

    return resultCode;
}

int DeviceCommunicationProcess::cancel()
{
    setStatusMessage (Result::getStatusText (Result::canceled));
    return Result::canceled;
}
int DeviceCommunicationProcess::verifyWrittenPrograms (const std::vector<int>& programNumbers,
                                                      const xTV200_data::LibraryData& written, float firstProgress)
{
    setProgress (firstProgress);
    setStatusMessage (getLocalizedText ("CommunicationProcessVerify"));

    ProgramDataReceiver receiver (port, targetFamilyId);
    receiver.setChannel (channel);
    juce::StringArray mismatches;
    const auto count = static_cast<float> (programNumbers.size());

    for (size_t k = 0; k < programNumbers.size(); ++k)
    {
        if (isCancelled())
            return cancel();

        const auto number = programNumbers[k];

        if (const auto code = receiver.execute (number, timeouts.receiveMilliseconds); code != Result::noError)
            return finish (code);

        if (std::memcmp (receiver.getProgram().getBytes(), written.getProgram (number).getBytes(),
                         static_cast<size_t> (xTV200_data::ProgramData::numBytes)) != 0)
            mismatches.add (juce::String (number + 1));

        setProgress (firstProgress + (1.0f - firstProgress) * static_cast<float> (k + 1) / count);
    }

    if (mismatches.isEmpty())
        return Result::noError;

    setStatusMessage (Result::getStatusText (Result::verifyMismatch));
    setDetailMessage (getLocalizedText ("MidiCommunicationVerifyMismatchPrograms")
                          .replace ("%1", mismatches.joinIntoString (", "))
                      + " " + Result::getDetailText (Result::verifyMismatch));
    return Result::verifyMismatch;
}
} // namespace xTV200_midi
