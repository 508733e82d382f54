#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <string>

namespace application
{
class VirtualTwitterSession;

/** The librarian's run with --virtual-twitter: the emulated Twitter service
    in this process, and this run's data kept apart from the user's own.

    start() starts the service (VirtualTwitterSession) and makes the whole
    process keep its data in the session's folder (setUserDataFolderForThisRun),
    seeded with a copy of the user's preferences whose Twitter settings point
    at the service and name no account; the session's own token is removed,
    so the musician connects with the PIN the emulated authorize page shows.
    The user's preferences, token, tweet log and counts are never read for
    Twitter nor written. Message thread, before the first singleton exists.
*/
class VirtualTwitterRun final
{
public:
    VirtualTwitterRun();

    /** Stops the service. */
    ~VirtualTwitterRun();

    /** False, with the reason in error and the user's folder still in use,
        when the service could not start or the run's folder be prepared. */
    bool start (std::string& error);

    bool isRunning() const noexcept;

    /** The folder this run keeps its data in; valid after start(). */
    juce::File getDataFolder() const;

private:
    bool preparePreferences (const juce::File& userFolder, std::string& error) const;

    std::unique_ptr<VirtualTwitterSession> session;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VirtualTwitterRun)
};
} // namespace application
