#include "tolmvesk/TwitterCommandContext.h"

#include "tolmvesk/ExitStatus.h"
#include "twitter/TwitterResultCode.h"
#include "twitter/TwitterResultText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// A failed task's message is the service's own text: it must not command
// the terminal, nor spill over the one line the failure is given.
TEST (TwitterCommandContext, AFailuresMessageReachesTheTerminalAsOneHarmlessLine)
{
    std::ostringstream err;
    const auto status = tolmvesk::TwitterCommandContext::reportFailure (
        twitter::TwitterResultErrorFailedToSearch, 130, "Over capacity\x1b]0;owned\x07\nsee status page",
        err);

    EXPECT_EQ (status, tolmvesk::ExitStatus::twitterTaskFailed);
    EXPECT_EQ (err.str(),
               "error: 16 " +
                   twitter::getResultText (twitter::TwitterResultErrorFailedToSearch).toStdString() +
                   "\n(130) Over capacity\xef\xbf\xbd]0;owned\xef\xbf\xbd see status page\n");
}
} // namespace
