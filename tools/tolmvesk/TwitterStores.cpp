#include "tolmvesk/TwitterStores.h"

#include "file/FileResultCodes.h"
#include "tolmvesk/ResultMessage.h"

namespace tolmvesk
{
TwitterStores::TwitterStores (const juce::File& dataFolder, int maxLogSize)
    : logFile (xTV200_twitter::TweetStocker::getLogFile (dataFolder))
    , countsFile (xTV200_twitter::NewPresetTweetHolder::getListFile (dataFolder))
    , log (logFile, maxLogSize)
    , counts (juce::File())
    , recorder (log, counts, relations)
{
    // The counts live in memory only: written by save(), never when this goes.
    counts.load (countsFile);
    log.rebuildRelations (relations);
}

bool TwitterStores::save (std::ostream& err) const
{
    if (! log.save())
    {
        reportWriteError (err, file::WriteResult::writeData, logFile);
        return false;
    }

    if (! counts.save (countsFile))
    {
        reportWriteError (err, file::WriteResult::writeData, countsFile);
        return false;
    }

    return true;
}
} // namespace tolmvesk
