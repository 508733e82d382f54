#include "app/gui/DisplayConnectionCheck.h"
#include "app/gui/TolmVESKLibrarianApplication.h"
#include "app/LibrarianLauncher.h"

#include <iostream>

namespace juce
{
// The web engine's helper process, in the framework's web browser source.
extern int juce_gtkWebkitMain (int argc, const char* argv[]);
} // namespace juce

// The framework's START_JUCE_APPLICATION, spelt out so that the launcher runs
// first: --version, --help and a missing display end here, before the
// framework opens the display or the application takes its single-instance
// lock. The framework's web-browser child goes to the web engine's own entry
// point; everything else reaches the framework's main function with the
// arguments unchanged.
JUCE_CREATE_APPLICATION_DEFINE (TolmVESKLibrarianApplication)

int main (int argc, char* argv[])
{
    using xTV200_application::LibrarianLauncher;

    juce::JUCEApplicationBase::createInstance = &juce_CreateApplication;

    const LibrarianLauncher::Environment environment{
        &xTV200_application::DisplayConnectionCheck::findProblem,
        [] (int count, const char* arguments[])
        { return juce::JUCEApplicationBase::main (count, arguments); },
        std::cout, std::cerr, &juce::juce_gtkWebkitMain};

    return LibrarianLauncher::launch (argc, const_cast<const char**> (argv), environment);
}
