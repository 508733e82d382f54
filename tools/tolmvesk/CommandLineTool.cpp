#include "tolmvesk/CommandLineTool.h"

#include "app/ApplicationInfo.h"
#include "tolmvesk/BackupsCommand.h"
#include "tolmvesk/ConvertCommand.h"
#include "tolmvesk/DiffCommand.h"
#include "tolmvesk/DuplicatesCommand.h"
#include "tolmvesk/EmulateCommand.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/ExtractCommand.h"
#include "tolmvesk/FindCommand.h"
#include "tolmvesk/InfoCommand.h"
#include "tolmvesk/InsertCommand.h"
#include "tolmvesk/ParamsCommand.h"
#include "tolmvesk/PortsCommand.h"
#include "tolmvesk/ReceiveCommand.h"
#include "tolmvesk/ScanCommand.h"
#include "tolmvesk/SendCommand.h"
#include "tolmvesk/SysExFileCommands.h"
#include "tolmvesk/TwitterCommand.h"
#include "tolmvesk/Usage.h"
#include "tolmvesk/WriteCommand.h"

namespace tolmvesk
{
namespace
{
using Command = int (*) (const juce::StringArray&, std::ostream&, std::ostream&);

Command findCommand (const juce::String& name)
{
    static const std::pair<const char*, Command> commands[] = {
        {"info", runInfoCommand},     {"convert", runConvertCommand}, {"extract", runExtractCommand},
        {"insert", runInsertCommand}, {"params", runParamsCommand},   {"ports", runPortsCommand},
        {"scan", runScanCommand},     {"receive", runReceiveCommand}, {"write", runWriteCommand},
        {"send", runSendCommand},     {"emulate", runEmulateCommand}, {"twitter", runTwitterCommand},
        {"export-syx", runExportSyxCommand}, {"import-syx", runImportSyxCommand},
        {"find", runFindCommand},     {"diff", runDiffCommand},       {"duplicates", runDuplicatesCommand},
        {"backups", runBackupsCommand},
    };

    for (const auto& [commandName, command] : commands)
        if (name == commandName)
            return command;

    return nullptr;
}

/** "help" alone shows the usage, "help COMMAND" the command's help. */
int runHelp (const juce::StringArray& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() > 2)
        return reportWrongCommandLine (err, "help takes one command");

    if (arguments.size() == 1)
        printUsage (out);
    else if (! printCommandHelp (arguments[1], out))
        return reportWrongCommandLine (err, "there is no command " + arguments[1].quoted());

    return ExitStatus::success;
}
} // namespace

int runCommandLineTool (const juce::StringArray& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.isEmpty())
        return reportWrongCommandLine (err, "no command given");

    if (arguments[0] == "help")
        return runHelp (arguments, out, err);

    // --help, -h and --version answer wherever they stand before "--", as
    // scripts and users expect; after a command's name, --help explains it.
    const auto optionsEnd = arguments.contains ("--") ? arguments.indexOf ("--") : arguments.size();
    const auto isGiven = [&] (const char* option)
    { return juce::isPositiveAndBelow (arguments.indexOf (option), optionsEnd); };

    if (isGiven ("--help") || isGiven ("-h"))
    {
        if (! printCommandHelp (arguments[0], out))
            printUsage (out);

        return ExitStatus::success;
    }

    if (isGiven ("--version"))
    {
        out << "tolmvesk (" << xTV200_application::ApplicationInfo::name << ") "
            << xTV200_application::ApplicationInfo::version << '\n';
        return ExitStatus::success;
    }

    const auto command = findCommand (arguments[0]);

    if (command == nullptr)
        return reportWrongCommandLine (err, "unknown command " + arguments[0].quoted());

    juce::StringArray commandArguments (arguments);
    commandArguments.remove (0);
    return command (commandArguments, out, err);
}
} // namespace tolmvesk
