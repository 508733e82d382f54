#include "app/VirtualTwitterRun.h"

#include "app/OwnerOnlyFileWriter.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/TwitterServicePreferences.h"
#include "app/VirtualTwitterSession.h"
#include "base/UserDataFolder.h"
#include "twitter/TwitterClientTokenFiles.h"

namespace application
{
namespace
{
constexpr const char* preferencesFileName = "PreferencesData.xml";
}

VirtualTwitterRun::VirtualTwitterRun() = default;
VirtualTwitterRun::~VirtualTwitterRun() = default;

bool VirtualTwitterRun::start (std::string& error)
{
    const auto userFolder = getUserDataFolder();
    session = std::make_unique<VirtualTwitterSession> (userFolder);

    if (! session->start (twitter::TwitterDialect::v2, error) || ! preparePreferences (userFolder, error))
    {
        session.reset();
        return false;
    }

    // The session authorized its musician; the librarian's musician authorizes by PIN instead.
    OwnerOnlyFileWriter writer;
    twitter::TwitterClientTokenFiles (session->getDataFolder(), writer).remove();

    setUserDataFolderForThisRun (session->getDataFolder());
    return true;
}

bool VirtualTwitterRun::preparePreferences (const juce::File& userFolder, std::string& error) const
{
    const auto folder = session->getDataFolder();
    const auto userFile = userFolder.getChildFile (preferencesFileName);
    const auto runFile = folder.getChildFile (preferencesFileName);

    // The ports, the window and the rest as the user set them, afresh at every run.
    if (! runFile.deleteFile() || (userFile.existsAsFile() && ! userFile.copyFileTo (runFile)))
    {
        error = "the preferences could not be copied to " + folder.getFullPathName().toStdString();
        return false;
    }

    namespace keys = xTV200_preferences::PreferenceKeys;
    xTV200_preferences::PreferencesData preferences (runFile);
    OwnerOnlyFileWriter writer;

    if (! xTV200_preferences::TwitterServicePreferences::store (preferences, folder, session->getSettings(), writer))
    {
        error = "the emulated service's settings could not be stored in " + folder.getFullPathName().toStdString();
        return false;
    }

    preferences.setString (keys::TwitterUserName, {});
    preferences.setString (keys::TwitterUserID, {});
    preferences.setBool (keys::TwitterEnable, false);

    if (! preferences.save())
    {
        error = "the preferences could not be written to " + runFile.getFullPathName().toStdString();
        return false;
    }

    return true;
}

bool VirtualTwitterRun::isRunning() const noexcept
{
    return session != nullptr && session->isRunning();
}

juce::File VirtualTwitterRun::getDataFolder() const
{
    return session != nullptr ? session->getDataFolder() : juce::File();
}
} // namespace application
