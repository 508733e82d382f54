#pragma once

#include "midi/service/AlsaSequencerClient.h"
#include "midi/service/MidiService.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace midi
{
/** MIDI through the ALSA sequencer: every other client's MIDI port that can
    be read from is an input, every one that can be written to is an output.
    Names read "<client>:<port>"; the sequencer's numbers are added only where
    two ports would otherwise have the same name, since they change when a
    USB device is plugged in again.

    An index refers to the list the service returned last for that
    direction: opening it opens the port that was listed there, even when
    ports have come or gone since.

    The service is one sequencer client, opened by the constructor. Where
    there is no sequencer (no /dev/snd/seq, as in most containers) the service
    still works: its lists are empty and opening fails with
    getUnavailableReason().
*/
class AlsaMidiService final : public MidiService
{
public:
    /** The MIDI wire rate; fast enough for the synthesizer's ports and slow
        enough for any device the kernel buffers for. */
    static constexpr int defaultBytesPerSecond = 3125;

    /** bytesPerSecond limits how fast SysEx goes out (see
        AlsaOutputConnection); 0 sends as fast as the sequencer takes it,
        which is safe only between programs. */
    explicit AlsaMidiService (const juce::String& clientName = "TolmVESK Librarian",
                              int bytesPerSecond = defaultBytesPerSecond);

    /** A service on another sequencer than the system's (the tests' scripted one). */
    AlsaMidiService (std::unique_ptr<AlsaSequencer> sequencer, const juce::String& clientName,
                     int bytesPerSecond);

    ~AlsaMidiService() override;

    juce::String getServiceName() const override { return "ALSA sequencer"; }

    /** Empty when the sequencer is open, else why it is not, for example
        "ALSA sequencer is not available: No such file or directory". */
    juce::String getUnavailableReason() const override { return unavailableReason; }

    juce::StringArray getInputPortNames() override;
    juce::StringArray getOutputPortNames() override;

    std::unique_ptr<MidiInputConnection> openInput (int index, MidiInputHandler& handler,
                                                    juce::String& errorMessage) override;

    std::unique_ptr<MidiOutputConnection> openOutput (int index, juce::String& errorMessage) override;

    /** Also false for the ports of a client named as ours: another instance
        of the librarian, whose name contains the synthesizer's. */
    bool isSynthesizerPort (bool isInput, int index) override;

private:
    struct Listing;

    juce::StringArray listNames (bool isInput);
    Listing& listingFor (bool isInput) noexcept;
    std::optional<AlsaSequencerClient::PortInfo> findListedPort (bool isInput, int index,
                                                                 juce::String& errorMessage);

    // Declared first: the client's constructor call fills it in.
    juce::String unavailableReason;
    const juce::String clientName;
    std::shared_ptr<AlsaSequencerClient> client;
    const int bytesPerSecond;

    std::mutex listingLock;
    std::unique_ptr<Listing> inputListing, outputListing;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlsaMidiService)
};
} // namespace midi
