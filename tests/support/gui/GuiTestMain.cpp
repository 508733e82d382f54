#include "support/TestRun.h"

#include <cstring>

namespace juce
{
// The web engine's helper process, in the framework's web browser source.
extern int juce_gtkWebkitMain (int argc, const char* argv[]);
} // namespace juce

// The framework starts a browser's web engine by running this executable
// again with the option below, as it runs the librarian's: that start is the
// engine, not a test run.
int main (int argc, char** argv)
{
    if (argc >= 2 && std::strcmp (argv[1], "--juce-gtkwebkitfork-child") == 0)
        return juce::juce_gtkWebkitMain (argc, const_cast<const char**> (argv));

    return test::runAllTests (argc, argv);
}
