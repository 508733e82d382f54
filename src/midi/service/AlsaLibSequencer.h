#pragma once

#include "midi/service/AlsaSequencer.h"

#include <memory>

namespace midi
{
/** The system's ALSA sequencer, through alsa-lib; one client, opened for
    reading and writing (blocking) and closed by the destructor. */
class AlsaLibSequencer final : public AlsaSequencer
{
public:
    /** Returns nullptr and sets errorMessage when there is no sequencer. */
    static std::unique_ptr<AlsaLibSequencer> open (juce::String& errorMessage);

    ~AlsaLibSequencer() override;

    int getClientId() override;
    int setClientName (const char* name) override;
    int setClientPoolInput (size_t cells) override;
    int setInputBufferSize (size_t bytes) override;
    std::vector<PortRecord> queryPorts() override;

    int createSimplePort (const char* name, unsigned int capabilities, unsigned int type) override;
    int deleteSimplePort (int port) override;
    int connectFrom (int ownPort, PortAddress source) override;
    int connectTo (int ownPort, PortAddress destination) override;
    int disconnectFrom (int ownPort, PortAddress source) override;
    int disconnectTo (int ownPort, PortAddress destination) override;

    int eventOutput (snd_seq_event_t* event) override;
    int drainOutput() override;
    int dropOutput() override;

    std::vector<pollfd> getPollDescriptors() override;
    int poll (pollfd* descriptors, nfds_t count, int timeoutMilliseconds) override;
    int eventInput (snd_seq_event_t** event) override;
    int eventInputPending (int fetchFromKernel) override;
    int dropInput() override;

private:
    explicit AlsaLibSequencer (snd_seq_t* handle) noexcept;

    snd_seq_t* const handle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlsaLibSequencer)
};
} // namespace midi
