#include "tolmvesk/ResultMessage.h"

#include "base/CTRVResource.h"
#include "file/FileResultCodes.h"
#include "tolmvesk/ExitStatus.h"

namespace tolmvesk
{
namespace
{
int reportError (std::ostream& err, int code, const juce::String& key, const juce::File& file)
{
    const auto text = getEnglishText (key);

    err << "error: " << code;

    if (text.isNotEmpty())
        err << ' ' << text;

    err << " (" << file.getFullPathName() << ")\n";
    return ExitStatus::fileError;
}
} // namespace

juce::String getEnglishText (const juce::String& key)
{
    const CTRVResource englishStrings (
        CTRVResource::getEmbeddedTable (application::DisplayLanguage::english));
    return englishStrings.getText (key);
}

juce::String describeReadResult (int readCode)
{
    return (juce::String (readCode) + " " + getEnglishText (file::getReadResultKey (readCode))).trimEnd();
}

int reportReadError (std::ostream& err, int readCode, const juce::File& file)
{
    return reportError (err, readCode, file::getReadResultKey (readCode), file);
}

int reportWriteError (std::ostream& err, int writeCode, const juce::File& file)
{
    return reportError (err, writeCode, file::getWriteResultKey (writeCode), file);
}
} // namespace tolmvesk
