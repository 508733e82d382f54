#include "app/VirtualTwitterSession.h"

#include "app/OwnerOnlyFileWriter.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/TweetStocker.h"
#include "twitter/emulator/EmulatedUserTable.h"
#include "twitter/emulator/TwitterEmulator.h"
#include "twitter/TwitterClientTokenFiles.h"

namespace application
{
namespace
{
twitter::TwitterEmulatorOptions makeOptions (const twitter::TwitterEmulatorFaults& faults)
{
    twitter::TwitterEmulatorOptions options;
    options.faults = faults;
    return options;
}
} // namespace

VirtualTwitterSession::VirtualTwitterSession (const juce::File& preferencesFolder,
                                              const twitter::TwitterEmulatorFaults& faults)
    : dataFolder (preferencesFolder.getChildFile (folderName))
    , emulator (std::make_unique<twitter::TwitterEmulator> (makeOptions (faults)))
{
}

VirtualTwitterSession::~VirtualTwitterSession() = default;

juce::File VirtualTwitterSession::getDataFolder (const juce::File& preferencesFolder)
{
    const auto folder = preferencesFolder.getChildFile (folderName);
    folder.createDirectory();
    return folder;
}

bool VirtualTwitterSession::isRunning() const noexcept
{
    return emulator->isRunning();
}

bool VirtualTwitterSession::start (twitter::TwitterDialect dialect, std::string& error)
{
    if (! dataFolder.createDirectory())
    {
        error = "the folder " + dataFolder.getFullPathName().toStdString() + " could not be made";
        return false;
    }

    if (! emulator->start (error))
        return false;

    settings = {};
    settings.dialect = dialect;
    settings.apiBaseUrl = emulator->getApiBaseUrl();
    settings.webBaseUrl = emulator->getWebBaseUrl();
    settings.consumerKey = emulator->getConsumerKey();
    settings.consumerSecret = emulator->getConsumerSecret();

    if (authorizeMusician (error) && emptyTweetFiles (error))
        return true;

    emulator->stop();
    return false;
}

bool VirtualTwitterSession::authorizeMusician (std::string& error)
{
    // The PIN flow done in-process: the emulated musician grants access at once.
    const auto& musician = twitter::EmulatedUserTable::getMusician();
    auto& tokens = emulator->getTokens();
    const auto requestToken = tokens.issueRequestToken ("oob");
    const auto pin = tokens.authorize (requestToken.key);
    const auto accessToken = tokens.exchange (requestToken.key, pin.value_or (std::string()), musician.id);

    if (! accessToken.has_value())
    {
        error = "the emulated service issued no access token";
        return false;
    }

    OwnerOnlyFileWriter writer;
    twitter::TwitterClientTokenFiles files (dataFolder, writer);

    if (! files.write (accessToken->key, accessToken->secret))
    {
        error = "the access token could not be stored in " + dataFolder.getFullPathName().toStdString();
        return false;
    }

    userId = musician.id;
    screenName = musician.screenName;
    return true;
}

bool VirtualTwitterSession::emptyTweetFiles (std::string& error) const
{
    const auto logFile = xTV200_twitter::TweetStocker::getLogFile (dataFolder);
    xTV200_twitter::TweetStocker log (logFile);
    log.clear();

    // Counts in memory only, none of them: saving writes an empty list.
    const auto countsFile = xTV200_twitter::NewPresetTweetHolder::getListFile (dataFolder);
    const xTV200_twitter::NewPresetTweetHolder noCounts ((juce::File()));

    if (log.save() && noCounts.save (countsFile))
        return true;

    error = "the tweet log of " + dataFolder.getFullPathName().toStdString() + " could not be emptied";
    return false;
}
} // namespace application
