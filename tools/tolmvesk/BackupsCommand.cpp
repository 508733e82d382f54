#include "tolmvesk/BackupsCommand.h"

#include "base/JsonWriter.h"
#include "tolmvesk/ExitStatus.h"
#include "tolmvesk/OptionReader.h"
#include "tolmvesk/ResultMessage.h"
#include "tolmvesk/Usage.h"

#include <ctime>

namespace tolmvesk
{
namespace
{
constexpr int defaultBackupCount = 20;

/** ISO 8601 in UTC ("2026-01-02T03:04:05.006Z"), whatever the local zone. */
juce::String formatUtc (juce::Time time)
{
    const auto seconds = (std::time_t) (time.toMilliseconds() / 1000);
    std::tm fields {};
    gmtime_r (&seconds, &fields);
    char stamp[32] = {};
    std::strftime (stamp, sizeof (stamp), "%Y-%m-%dT%H:%M:%S", &fields);
    return juce::String (stamp) + "." + juce::String (time.getMilliseconds()).paddedLeft ('0', 3) + "Z";
}

void printJson (const std::vector<xTV200_file::LibraryBackups::Entry>& entries, std::ostream& out)
{
    juce::Array<juce::var> list;
    for (const auto& entry : entries)
    {
        auto object = std::make_unique<juce::DynamicObject>();
        object->setProperty ("file", entry.file.getFullPathName());
        object->setProperty ("time", formatUtc (entry.time));
        object->setProperty ("kind", xTV200_file::LibraryBackups::getKindName (entry.kind));
        list.add (object.release());
    }
    out << JsonWriter::toString (list) << '\n';
}
} // namespace

xTV200_file::LibraryBackups makeToolBackups()
{
    return { xTV200_file::LibraryBackups::getDefaultFolder(), defaultBackupCount };
}

juce::String backupsFolderName()
{
    return xTV200_file::LibraryBackups::getDefaultFolder().getFullPathName();
}

int reportBackupFailure (std::ostream& err, const juce::String& message)
{
    err << "tolmvesk: " << message << '\n';
    return ExitStatus::fileError;
}

int runBackupsCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err)
{
    auto remaining = arguments;
    OptionReader options (remaining);
    const auto json = options.takeFlag ("--json");
    options.finish (0, "backups takes no file");

    if (options.getError().isNotEmpty())
        return reportWrongCommandLine (err, options.getError());

    const auto entries = makeToolBackups().list();

    if (json)
    {
        printJson (entries, out);
        return ExitStatus::success;
    }

    for (const auto& entry : entries)
        out << formatUtc (entry.time) << '\t' << xTV200_file::LibraryBackups::getKindName (entry.kind) << '\t'
            << entry.file.getFullPathName() << '\n';

    return ExitStatus::success;
}
} // namespace tolmvesk
