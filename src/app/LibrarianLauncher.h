#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <ostream>

namespace xTV200_application
{
/** What the librarian's main function does before the framework's
    application object exists: answers --version and --help, and refuses to
    start without a display, all without a window, the single-instance lock
    or the hand-over. Anything else goes to the framework unchanged.

    The framework's web-browser child (its first argument is
    frameworkChildOption) is handed to the browser's own entry point before
    anything of ours is looked at: it is a helper process of a running
    librarian, not a start.
*/
class LibrarianLauncher final
{
public:
    static constexpr const char* frameworkChildOption = "--juce-gtkwebkitfork-child";
    static constexpr const char* programName = "tolmvesk-librarian";

    struct Environment
    {
        /** Empty when a display can be opened; otherwise why not, in a few words. */
        std::function<juce::String()> findDisplayProblem;

        /** Runs the framework's own main function with the same arguments. */
        std::function<int (int argc, const char* argv[])> runFramework;

        std::ostream& out;
        std::ostream& err;

        /** Runs the framework's web-browser child. The framework's own main
            function cannot: it is built into the core, which knows nothing
            of the browser. Unset, the child goes to runFramework. */
        std::function<int (int argc, const char* argv[])> runBrowserChild = {};
    };

    /** Returns the process's exit code. */
    static int launch (int argc, const char* argv[], const Environment& environment);

    static juce::String getVersionText();
    static juce::String getHelpText();
};
} // namespace xTV200_application
