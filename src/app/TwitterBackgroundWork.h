#pragma once

namespace xTV200_application
{
/** The Twitter work the librarian starts by itself: at the end of start-up
    and right after an account has been authorized. Message thread only.
*/
class TwitterBackgroundWork final
{
public:
    TwitterBackgroundWork() = delete;

    /** The deferred start-up step's part: when the Twitter client holds an
        access token, starts the tweet search, then the configuration fetch
        (the short URL lengths). Without a token it does nothing. */
    static void startIfAuthorized();

    /** Starts a search for the programs' tweets; without a token it does nothing. */
    static void startSearch();
};
} // namespace xTV200_application
