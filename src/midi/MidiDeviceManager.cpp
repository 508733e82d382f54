#include "midi/MidiDeviceManager.h"

#include "midi/service/SystemMidiService.h"

namespace midi
{
using Lock = std::lock_guard<std::recursive_mutex>;

MidiDeviceManager::MidiDeviceManager()
{
    scanner.addObserver (this);
}

MidiDeviceManager::~MidiDeviceManager()
{
    scanner.removeObserver (this);
    closePorts();
}

void MidiDeviceManager::setService (std::shared_ptr<MidiService> newService)
{
    jassert (newService != nullptr);
    const Lock lock (stateMutex);
    closePorts();
    service = std::move (newService);
    port.setService (service);
    scanDone = false;
    knownInputName.clear();
    knownOutputName.clear();
}

std::shared_ptr<MidiService> MidiDeviceManager::getService()
{
    const Lock lock (stateMutex);

    // The system's MIDI is only opened when nobody chose another service first.
    if (service == nullptr)
        setService (createSystemMidiService());

    return service;
}

void MidiDeviceManager::applyMidiPortSettings (const MidiPortSettings& settings)
{
    const Lock lock (stateMutex);
    automatic = settings.autoScan;
    manualInputName = settings.autoScan ? juce::String() : settings.inPortName;
    manualOutputName = settings.autoScan ? juce::String() : settings.outPortName;
}

void MidiDeviceManager::startScan()
{
    const Lock lock (stateMutex);
    scanDone = false;
    scanner.setExpectedIds (targetFamilyId, targetMemberId);
    const auto scanned = getService();
    scannedPortNames = listAllPortNames();
    scanner.startScan (scanned);
}

bool MidiDeviceManager::openPorts()
{
    const Lock lock (stateMutex);

    if (open)
        return true;

    if (! openSelectedPorts())
        return false;

    open = true;
    return true;
}

bool MidiDeviceManager::openSelectedPorts()
{
    getService();

    if (automatic)
    {
        if (! openScannedPorts())
            return false;
    }
    else
    {
        if (! port.openInputByName (manualInputName))
            return false;

        port.openOutputByName (manualOutputName);
    }

    if (port.isOutputOpen())
        return true;

    port.closeInput();
    return false;
}

bool MidiDeviceManager::openScannedPorts()
{
    if (knownInputName.isEmpty() && ! scanDone)
    {
        if (! scanner.isScanning())
            startScan();

        return false;
    }

    if (knownInputName.isNotEmpty() && port.openInputByName (knownInputName))
    {
        port.openOutputByName (knownOutputName);
        return true;
    }

    // The synthesizer is not there (now): look again once the ports changed.
    if (! scanner.isScanning() && listAllPortNames() != scannedPortNames)
        startScan();

    return false;
}

juce::StringArray MidiDeviceManager::listAllPortNames() const
{
    auto names = service->getInputPortNames();
    names.addArray (service->getOutputPortNames());
    return names;
}

void MidiDeviceManager::closePorts()
{
    const Lock lock (stateMutex);

    if (! open)
        return;

    port.removeAllListeners();
    port.closeInput();
    port.closeOutput();
    open = false;
}

bool MidiDeviceManager::isOpen() const
{
    const Lock lock (stateMutex);
    return open;
}

bool MidiDeviceManager::isAutomatic() const
{
    const Lock lock (stateMutex);
    return automatic;
}

bool MidiDeviceManager::isScanDone() const
{
    const Lock lock (stateMutex);
    return scanDone;
}

bool MidiDeviceManager::shouldWarnAboutDriver() const
{
    const Lock lock (stateMutex);

    if (service == nullptr)
        return false;

    const auto inputIndex = findSelectedInputIndex();
    const auto outputIndex = findSelectedOutputIndex();

    if (inputIndex < 0 || outputIndex < 0)
        return false;

    return ! (service->isSynthesizerPort (true, inputIndex) &&
              service->isSynthesizerPort (false, outputIndex));
}

int MidiDeviceManager::findSelectedInputIndex() const
{
    const auto name = automatic ? knownInputName : manualInputName;
    return MidiService::findPortByName (service->getInputPortNames(), name);
}

int MidiDeviceManager::findSelectedOutputIndex() const
{
    const auto name = automatic ? knownOutputName : manualOutputName;
    return MidiService::findPortByName (service->getOutputPortNames(), name);
}

void MidiDeviceManager::setScanTimings (int timeoutMilliseconds, int settleMilliseconds)
{
    scanner.setTimeout (timeoutMilliseconds);
    scanner.setSettleTime (settleMilliseconds);
}

void MidiDeviceManager::scanFinished()
{
    {
        const Lock lock (stateMutex);
        scanDone = true;

        if (scanner.isFound())
        {
            knownInputName = scanner.getFoundInputName();
            knownOutputName = scanner.getFoundOutputName();
        }
    }

    callObservers ([] (MidiDeviceManagerListener& listener) { listener.scanFinished(); });
}
} // namespace midi
