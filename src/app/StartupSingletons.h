#pragma once

#include <functional>

namespace xTV200_application
{
/** Creates the process-wide objects in their fixed start-up order.

    The order matters because juce::DeletedAtShutdown deletes them in reverse
    order of creation. Each is created here explicitly, in this order:
    the strings table (first, on the message thread: from then on it is only
    read, so worker threads may look texts up) and the language taken from it,
    the MIDI device manager, the preferences (then given their defaults) and
    their broadcaster, the data centre, the debug mode (from the marker files;
    never deleted), the selection, the undo history, the current program
    (which listens to both), the modal dialog state, the menu layer when
    given, the data and preset broadcasters, the edit and file status, then
    the Twitter layer (TwitterStartup::createSingletons()): the client (given
    the preferences folder, which holds its token files), the account's
    authorizer, which the tasks ask, then the task processor (deleted first,
    it stops its worker before the authorizer goes), the profile picture
    cache and its manager, the tweet log, the
    new-tweet counts, the program-tweet relation, the tweet searcher and the
    configuration fetch.
*/
struct StartupSingletons
{
    /** The device family every synthesizer of the line reports. */
    static constexpr int synthesizerFamilyId = 0x0118;

    /** Returns true when the strings table is the Japanese one.
        createMenuLayer, when given, creates the menu and command objects in
        their place, right after the modal dialog state: the headless build
        has none. */
    static bool createInStartupOrder (const std::function<void()>& createMenuLayer = {});

    /** After createInStartupOrder(): tells the device manager which family to
        look for and which port mode the preferences ask for, and starts the
        background transmission of the current program. */
    static void configureMidi();
};
} // namespace xTV200_application
