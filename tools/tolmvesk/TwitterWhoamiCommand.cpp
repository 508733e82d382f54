#include "tolmvesk/TwitterWhoamiCommand.h"

#include "base/JsonWriter.h"
#include "base/TerminalText.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/TwitterCommandContext.h"
#include "tolmvesk/Usage.h"
#include "twitter/TwitterAccountVerifyTask.h"

namespace tolmvesk
{
namespace
{
void printJson (const twitter::TwitterAccountVerifyTask& verify, std::ostream& out)
{
    auto document = std::make_unique<juce::DynamicObject>();
    document->setProperty ("name", verify.name);
    document->setProperty ("screen_name", verify.screenName);
    document->setProperty ("user_id", verify.userId);
    out << JsonWriter::toString (juce::var (document.release())) << '\n';
}

void printText (const twitter::TwitterAccountVerifyTask& verify, std::ostream& out)
{
    out << "Name: " << TerminalText::toLine (verify.name) << '\n'
        << "Screen name: @" << TerminalText::toLine (verify.screenName) << '\n'
        << "User ID: " << TerminalText::toLine (verify.userId) << '\n';
}
} // namespace

int runTwitterWhoamiCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    TwitterCommandContext context;
    context.takeOptions (options);
    const auto json = options.takeFlag ("--json");
    options.finish (0, "twitter whoami takes no file or number");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    if (const auto status = context.open (err); status != ExitStatus::success)
        return status;

    twitter::TwitterAccountVerifyTask verify (context.getConnection());

    if (! TwitterCommandContext::run (verify))
        return TwitterCommandContext::reportFailure (verify, err);

    if (json)
        printJson (verify, out);
    else
        printText (verify, out);

    out.flush();
    return ExitStatus::success;
}
} // namespace tolmvesk
