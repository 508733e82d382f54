#include "tools/CommandLineToolTestSupport.h"

#include "twitter/emulator/TwitterEmulator.h"

namespace
{
// Every wrong command line ends at once with status 1 and one line naming the
// problem, before any server starts.
TEST (TwitterCommand, WrongCommandLinesAreRefused)
{
    const struct
    {
        juce::StringArray arguments;
        const char* problem;
    } cases[] = {
        {{"twitter"}, "twitter needs a command"},
        {{"twitter", "bogus"}, "unknown twitter command \"bogus\""},
        {{"twitter", "emulate", "--tls-cert", "cert.pem"}, "--tls-cert and --tls-key"},
        {{"twitter", "emulate", "--tls-key", "key.pem"}, "--tls-cert and --tls-key"},
        {{"twitter", "emulate", "--consumer-key", "k"}, "--consumer-key and --consumer-secret"},
        {{"twitter", "emulate", "--consumer-key", "", "--consumer-secret", "s"},
         "--consumer-key and --consumer-secret"},
        {{"twitter", "emulate", "--port", "0"}, "--port"},
        {{"twitter", "emulate", "--port", "65536"}, "--port"},
        {{"twitter", "emulate", "--bogus"}, "--bogus"},
        {{"twitter", "emulate", "--fail-status", "200"}, "--fail-status"},
        {{"twitter", "emulate", "--fail-status", "600"}, "--fail-status"},
        {{"twitter", "emulate", "extra"}, "takes no file or number"},
    };

    for (const auto& [arguments, problem] : cases)
    {
        SCOPED_TRACE (arguments.joinIntoString (" "));
        const auto run = test::runTool (arguments);
        EXPECT_EQ (run.status, 1);
        EXPECT_NE (run.err.find (problem), std::string::npos) << run.err;
        EXPECT_TRUE (run.out.empty());
    }
}

TEST (TwitterCommand, ABusyPortEndsWithStatus3)
{
    twitter::TwitterEmulator other{twitter::TwitterEmulatorOptions()};
    std::string error;
    ASSERT_TRUE (other.start (error)) << error;

    const auto run = test::runTool ({"twitter", "emulate", "--port", juce::String (other.getPort())});
    EXPECT_EQ (run.status, 3);
    EXPECT_EQ (run.err.rfind ("error: the emulated Twitter service could not start: ", 0), 0u) << run.err;
    EXPECT_TRUE (run.out.empty()) << run.out;
}
} // namespace
