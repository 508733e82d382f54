#include "tolmvesk/TwitterCommand.h"

#include "tolmvesk/TwitterEmulateCommand.h"
#include "tolmvesk/Usage.h"

namespace tolmvesk
{
int runTwitterCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.isEmpty())
        return reportWrongCommandLine (err, "twitter needs a command: emulate");

    auto subcommandArguments = arguments;
    subcommandArguments.remove (0);

    if (arguments[0] == "emulate")
        return runTwitterEmulateCommand (subcommandArguments, out, err);

    return reportWrongCommandLine (err, "unknown twitter command " + arguments[0].quoted());
}
} // namespace tolmvesk
