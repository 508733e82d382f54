#pragma once

namespace twitter
{
struct TwitterServiceSettings;
}

namespace xTV200_application
{
/** The Twitter layer's place in start-up and in the deferred start-up step. */
class TwitterStartup final
{
public:
    TwitterStartup() = delete;

    /** In start-up order, after the preferences: the client, its token files
        in the preferences folder and its connection given the user's service
        settings; the task processor; the profile picture cache and its
        manager; the tweet log (its size from "TwitterMaxLogSize"); the
        new-tweet counts; the program-tweet relation; the searcher; the
        configuration fetch, which stores the link lengths it learns in the
        preferences. Deleted at shutdown in reverse order. */
    static void createSingletons();

    /** The deferred step's Twitter start (also for when an account has just
        been authorized): with an authorized account, starts the tweet search
        and then, if the account is still authorized, the configuration
        fetch. Returns whether the search started. Message thread. */
    static bool startBackgroundWork();

    /** Gives new service settings to the client's connection and to the
        picture fetches. Message thread, while no Twitter task runs. */
    static void applyServiceSettings (const twitter::TwitterServiceSettings& settings);
};
} // namespace xTV200_application
