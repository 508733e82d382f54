#include "tolmvesk/TwitterEmulateCommand.h"

#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/StopSignals.h"
#include "tolmvesk/Usage.h"
#include "twitter/emulator/TwitterEmulator.h"

namespace tolmvesk
{
namespace
{
/** Both options of a pair, or neither; an empty value counts as none given. */
void takePair (OptionReader& options, const char* first, const char* second, std::string& firstValue,
               std::string& secondValue)
{
    const auto a = options.takeValue (first);
    const auto b = options.takeValue (second);

    if (a.has_value() != b.has_value() || (a.has_value() && (a->isEmpty() || b->isEmpty())))
        options.fail (juce::String (first) + " and " + second + " are given together, neither empty");
    else if (a.has_value())
    {
        firstValue = a->toStdString();
        secondValue = b->toStdString();
    }
}

/** The faults, named as the synthesizer emulator's are. */
twitter::TwitterEmulatorFaults takeFaults (OptionReader& options)
{
    twitter::TwitterEmulatorFaults faults;

    // Beyond the client's five-second bound.
    if (options.takeFlag ("--fail-slow"))
        faults.replyDelayMs = 6000;

    if (const auto status = options.takeNumber ("--fail-status", 400, 599))
        faults.failureStatus = *status;

    faults.rateLimited = options.takeFlag ("--fail-rate-limit");
    faults.malformedJson = options.takeFlag ("--fail-malformed-json");
    faults.dropConnection = options.takeFlag ("--fail-drop-connection");
    return faults;
}

twitter::TwitterEmulatorOptions takeOptions (OptionReader& options)
{
    twitter::TwitterEmulatorOptions emulatorOptions;

    if (const auto port = options.takeNumber ("--port", 1, 65535))
        emulatorOptions.port = *port;

    takePair (options, "--tls-cert", "--tls-key", emulatorOptions.tlsCertificateFile,
              emulatorOptions.tlsKeyFile);
    takePair (options, "--consumer-key", "--consumer-secret", emulatorOptions.consumerKey,
              emulatorOptions.consumerSecret);
    emulatorOptions.faults = takeFaults (options);
    return emulatorOptions;
}
} // namespace

int runTwitterEmulateCommand (const juce::StringArray& commandArguments, std::ostream& out, std::ostream& err)
{
    auto arguments = commandArguments;
    OptionReader options (arguments);
    const auto emulatorOptions = takeOptions (options);
    options.rejectUnknownOptions();

    if (! options.getOperands().isEmpty())
        options.fail ("twitter emulate takes no file or number");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    // Before the server's threads start, so that they leave the signals to this one.
    StopSignals stopSignals;
    twitter::TwitterEmulator emulator (emulatorOptions);

    if (std::string error; ! emulator.start (error))
    {
        err << "error: the emulated Twitter service could not start: " << error << std::endl;
        return ExitStatus::communicationError;
    }

    out << "Consumer key: " << emulator.getConsumerKey() << '\n'
        << "Consumer secret: " << emulator.getConsumerSecret() << '\n'
        << "API base URL: " << emulator.getApiBaseUrl() << '\n'
        << "Web base URL: " << emulator.getWebBaseUrl() << std::endl;
    err << "Emulating the Twitter service (dialects v2 and v1.1). Stop with Ctrl+C." << std::endl;

    stopSignals.waitForStopSignal();
    emulator.stop();
    err << "Stopped." << std::endl;
    return ExitStatus::success;
}
} // namespace tolmvesk
