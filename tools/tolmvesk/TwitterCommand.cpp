#include "tolmvesk/TwitterCommand.h"

#include "tolmvesk/TwitterAuthorizeCommand.h"
#include "tolmvesk/TwitterDeleteCommand.h"
#include "tolmvesk/TwitterEmulateCommand.h"
#include "tolmvesk/TwitterLogoutCommand.h"
#include "tolmvesk/TwitterPostCommand.h"
#include "tolmvesk/TwitterRetweetCommand.h"
#include "tolmvesk/TwitterSearchCommand.h"
#include "tolmvesk/TwitterTweetProgramCommand.h"
#include "tolmvesk/TwitterTweetsCommand.h"
#include "tolmvesk/TwitterWhoamiCommand.h"
#include "tolmvesk/Usage.h"

#include <iostream>

namespace tolmvesk
{
int runTwitterCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.isEmpty())
        return reportWrongCommandLine (err, "twitter needs a command: authorize, whoami, search, tweets, "
                                            "post, tweet-program, retweet, delete, logout or emulate");

    auto subcommandArguments = arguments;
    subcommandArguments.remove (0);

    if (arguments[0] == "emulate")
        return runTwitterEmulateCommand (subcommandArguments, out, err);

    if (arguments[0] == "authorize")
        return runTwitterAuthorizeCommand (subcommandArguments, std::cin, out, err);

    if (arguments[0] == "whoami")
        return runTwitterWhoamiCommand (subcommandArguments, out, err);

    if (arguments[0] == "search")
        return runTwitterSearchCommand (subcommandArguments, out, err);

    if (arguments[0] == "tweets")
        return runTwitterTweetsCommand (subcommandArguments, out, err);

    if (arguments[0] == "post")
        return runTwitterPostCommand (subcommandArguments, out, err);

    if (arguments[0] == "tweet-program")
        return runTwitterTweetProgramCommand (subcommandArguments, out, err);

    if (arguments[0] == "retweet")
        return runTwitterRetweetCommand (subcommandArguments, out, err);

    if (arguments[0] == "delete")
        return runTwitterDeleteCommand (subcommandArguments, out, err);

    if (arguments[0] == "logout")
        return runTwitterLogoutCommand (subcommandArguments, out, err);

    return reportWrongCommandLine (err, "unknown twitter command " + arguments[0].quoted());
}
} // namespace tolmvesk
