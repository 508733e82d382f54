#include "app/LibrarianLauncher.h"

#include "app/ApplicationInfo.h"

#include <cstring>

namespace xTV200_application
{
namespace
{
bool hasOption (int argc, const char* argv[], std::initializer_list<const char*> names)
{
    for (int i = 1; i < argc; ++i)
        for (auto* name : names)
            if (std::strcmp (argv[i], name) == 0)
                return true;

    return false;
}
} // namespace

int LibrarianLauncher::launch (int argc, const char* argv[], const Environment& environment)
{
    if (argc >= 2 && std::strcmp (argv[1], frameworkChildOption) == 0)
        return environment.runBrowserChild != nullptr ? environment.runBrowserChild (argc, argv)
                                                       : environment.runFramework (argc, argv);

    if (hasOption (argc, argv, {"--help", "-h"}))
    {
        environment.out << getHelpText();
        return 0;
    }

    if (hasOption (argc, argv, {"--version"}))
    {
        environment.out << getVersionText();
        return 0;
    }

    if (const auto problem = environment.findDisplayProblem(); problem.isNotEmpty())
    {
        environment.err << programName << ": " << problem << '\n';
        return 1;
    }

    return environment.runFramework (argc, argv);
}

juce::String LibrarianLauncher::getVersionText()
{
    return juce::String (ApplicationInfo::name) + " " + ApplicationInfo::version + "\n";
}

juce::String LibrarianLauncher::getHelpText()
{
    return juce::String ("Usage: ") + programName +
           " [OPTION]... [FILE]\n"
           "\n"
           "Starts the librarian window. FILE, a library (.tvlib), a program (.tvprog)\n"
           "or a preset bundle (.tvpreset), is opened; when the librarian is already\n"
           "running, the command line is handed to its window and this start ends.\n"
           "\n"
           "Options:\n"
           "  --virtual-synth             use the built-in emulated synthesizer instead\n"
           "                              of the synthesizer on the MIDI ports\n"
           "  --write-protect             (with --virtual-synth) refuse every write\n"
           "  --paced                     (with --virtual-synth) as slow as a DIN MIDI cable\n"
           "  --fail-wrong-number NUMBER  (with --virtual-synth) answer the request for\n"
           "                              program NUMBER (1-300) with the next program\n"
           "  --fail-store-wrong NUMBER   (with --virtual-synth) store program NUMBER\n"
           "                              (1-300) with one byte changed\n"
           "  --virtual-twitter           use the built-in emulated Twitter service; the\n"
           "                              run keeps its settings and data apart from yours\n"
           "  -h, --help                  show this help and exit\n"
           "  --version                   show the version and exit\n"
           "\n"
           "The window needs a display (the DISPLAY environment variable).\n";
}
} // namespace xTV200_application
