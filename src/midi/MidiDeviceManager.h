#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "midi/CTRVMidi.h"
#include "midi/MidiDeviceManagerListener.h"
#include "midi/MidiDeviceScanner.h"
#include "midi/MidiPortTarget.h"

#include <juce_events/juce_events.h>

#include <mutex>

namespace midi
{
/** Owns the port object and decides which ports it opens: the pair an
    automatic scan found (the default), or the two ports named in the
    preferences (manual mode).

    The ports are open only during a communication. The communication lock is
    held by whoever communicates, from opening the ports until closing them,
    so that two communications never share the ports.
*/
class MidiDeviceManager final : public Singleton<MidiDeviceManager>,
                                public ListenerHolder<MidiDeviceManagerListener>,
                                public MidiPortTarget,
                                private MidiDeviceScannerListener,
                                private juce::DeletedAtShutdown
{
public:
    /** Uses the computer's MIDI system unless setService() says otherwise
        before the first use of the ports. */
    MidiDeviceManager();
    ~MidiDeviceManager() override;

    /** Closes the ports and uses service from now on; the scan results are forgotten. */
    void setService (std::shared_ptr<MidiService> service);
    std::shared_ptr<MidiService> getService();

    void setTargetFamilyId (int id) noexcept { targetFamilyId = id; }
    void setTargetMemberId (int id) noexcept { targetMemberId = id; }
    int getTargetFamilyId() const noexcept { return targetFamilyId; }
    int getTargetMemberId() const noexcept { return targetMemberId; }

    /** The application hands the preferences' port settings here. */
    void applyMidiPortSettings (const MidiPortSettings& settings) override;

    void startScan();

    /** Opens the input and output for a communication; true when both are open.
        In automatic mode before any scan has finished, starts one and fails.
        The ports are found by name, so a synthesizer that was switched off and
        on again is found again; in automatic mode, when it is not there, a
        new scan starts once the computer's ports have changed since the last. */
    bool openPorts();
    void closePorts();

    juce::CriticalSection& getCommunicationLock() noexcept { return communicationLock; }

    /** The port object; its service is set once the manager has one. */
    CTRVMidi& getPort() noexcept { return port; }

    bool isOpen() const;
    bool isAutomatic() const;
    bool isScanDone() const;
    bool isFound() const noexcept { return scanner.isFound(); }
    int getFoundInputIndex() const noexcept { return scanner.getFoundInputIndex(); }
    int getFoundOutputIndex() const noexcept { return scanner.getFoundOutputIndex(); }
    juce::String getFoundInputName() const { return scanner.getFoundInputName(); }
    juce::String getFoundOutputName() const { return scanner.getFoundOutputName(); }

    /** Whether the user should be warned before a long transfer: true when both
        ports are known and not both are the synthesizer's own. */
    bool shouldWarnAboutDriver() const;

    /** For tests: shorter scan waits than a real device needs. */
    void setScanTimings (int timeoutMilliseconds, int settleMilliseconds);

private:
    void scanFinished() override;
    int findSelectedInputIndex() const;
    int findSelectedOutputIndex() const;
    bool openSelectedPorts();
    bool openScannedPorts();
    juce::StringArray listAllPortNames() const;

    mutable std::recursive_mutex stateMutex;
    std::shared_ptr<MidiService> service;
    MidiDeviceScanner scanner;
    CTRVMidi port;

    int targetFamilyId = -1;
    int targetMemberId = -1;
    bool open = false;
    bool automatic = true;
    bool scanDone = false;
    juce::String manualInputName;
    juce::String manualOutputName;

    // The ports of the last scan that found the synthesizer: they are tried
    // first, even when a later scan ran while it was switched off.
    juce::String knownInputName, knownOutputName;

    // The ports there were when the last scan started: a scan that found
    // nothing is repeated only once they have changed.
    juce::StringArray scannedPortNames;

    juce::CriticalSection communicationLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiDeviceManager)
};
} // namespace midi
