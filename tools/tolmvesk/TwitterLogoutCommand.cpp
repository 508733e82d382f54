#include "tolmvesk/TwitterLogoutCommand.h"

#include "app/PreferencesData.h"
#include "app/TwitterAccountForgetter.h"
#include "file/FileResultCodes.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/ResultMessage.h"
#include "tolmvesk/TwitterCommandContext.h"
#include "tolmvesk/Usage.h"

namespace tolmvesk
{
int runTwitterLogoutCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    TwitterCommandContext context;
    context.takeOptions (options);
    context.refuseVirtualTwitter (options, "twitter logout");
    options.finish (0, "twitter logout takes no file or number");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    if (const auto status = context.open (err, TwitterCommandContext::StoreUse::writes);
        status != ExitStatus::success)
        return status;

    using Forgetter = xTV200_application::TwitterAccountForgetter;
    auto& preferences = context.getPreferences();
    const auto outcome =
        Forgetter::forget (preferences, xTV200_preferences::PreferencesData::getPreferencesFolder());

    if (outcome.failure == Forgetter::Failure::preferences)
    {
        err << "error: the preferences could not be saved (" << outcome.file.getFullPathName().toStdString()
            << ")" << std::endl;
        return ExitStatus::fileError;
    }

    if (! outcome.succeeded())
    {
        reportWriteError (err, file::WriteResult::writeData, outcome.file);
        return ExitStatus::fileError;
    }

    out << "Logged out." << std::endl;
    return ExitStatus::success;
}
} // namespace tolmvesk
