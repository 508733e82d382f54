#include "app/StartupSingletons.h"
#include "app/CurrentLanguageModel.h"
#include "app/DataEditStatus.h"
#include "app/DebugModeModel.h"
#include "app/LastSavedFileStatus.h"
#include "app/PreferencesData.h"
#include "app/PreferencesDataChangeBroadcaster.h"
#include "base/CTRVResource.h"
#include "base/SingletonLifecycleObserver.h"
#include "data/ApplicationUndoManager.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "midi/MidiCommunicationManager.h"
#include "midi/MidiDeviceManager.h"
#include "sharing/NewPresetTweetHolder.h"
#include "sharing/PresetTweetRelationHolder.h"
#include "sharing/TweetSearcher.h"
#include "sharing/TweetStocker.h"
#include "sharing/TwitterGetConfigurationProcessor.h"
#include "support/FreshSingletons.h"
#include "twitter/TwitterAuthorizer.h"
#include "twitter/TwitterClient.h"
#include "twitter/TwitterProfileImageCache.h"
#include "twitter/TwitterProfileImageCacheManager.h"
#include "twitter/TwitterTaskProcessor.h"
#include "ui/state/ModalDialogState.h"

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

using xTV200_application::DebugModeModel;

namespace
{
/** Records the singletons created and deleted while it exists. */
struct LifecycleLog final : public SingletonLifecycleObserver
{
    LifecycleLog() { setCurrent (this); }
    ~LifecycleLog() override { setCurrent (nullptr); }

    void singletonCreated (const std::type_info& type) override { created.emplace_back (type); }
    void singletonDeleted (const std::type_info& type) override { deleted.emplace_back (type); }

    /** Readable names, so that a failure shows which object is out of place. */
    static std::vector<std::string> names (const std::vector<std::type_index>& types)
    {
        std::vector<std::string> result;
        for (auto type : types)
            result.push_back (type.name());
        return result;
    }

    std::vector<std::type_index> created, deleted;
};

class StartupSingletonsTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        delete DebugModeModel::getInstanceWithoutCreating();
    }

    void TearDown() override
    {
        for (auto* name : {DebugModeModel::developerModeFileName, DebugModeModel::debugModeFileName})
            folder().getChildFile (name).deleteFile();

        delete DebugModeModel::getInstanceWithoutCreating();
        FreshSingletons::TearDown();
    }

    static juce::File folder() { return xTV200_preferences::PreferencesData::getPreferencesFolder(); }
};
} // namespace

TEST_F (StartupSingletonsTest, CreatesTheCoreInTheStatedOrderAndShutsDownInReverse)
{
    struct MenuLayer final
    {
    };

    LifecycleLog log;
    const auto menuLayer = std::type_index (typeid (MenuLayer));
    EXPECT_FALSE (xTV200_application::StartupSingletons::createInStartupOrder (
        [&log] { log.created.push_back (std::type_index (typeid (MenuLayer))); }));

    // The order StartupSingletons.h states; DebugModeModel is never deleted.
    const std::vector<std::type_index> stated{
        typeid (CTRVResource),
        typeid (xTV200_application::CurrentLanguageModel),
        typeid (midi::MidiDeviceManager),
        typeid (xTV200_preferences::PreferencesData),
        typeid (application::PreferencesDataChangeBroadcaster),
        typeid (xTV200_data::DataCenter),
        typeid (DebugModeModel),
        typeid (ui::SelectedProgramStatus),
        typeid (application::ApplicationUndoManager),
        typeid (xTV200_data::CurrentProgramData),
        typeid (ui::ModalDialogState),
        menuLayer,
        typeid (data::DataChangeBroadcaster),
        typeid (data::PresetDataChangeBroadcaster),
        typeid (application::DataEditStatus),
        typeid (application::LastSavedFileStatus),
        typeid (twitter::TwitterClient),
        typeid (twitter::TwitterAuthorizer),
        typeid (twitter::TwitterTaskProcessor),
        typeid (twitter::TwitterProfileImageCache),
        typeid (twitter::TwitterProfileImageCacheManager),
        typeid (xTV200_twitter::TweetStocker),
        typeid (xTV200_twitter::NewPresetTweetHolder),
        typeid (xTV200_twitter::PresetTweetRelationHolder),
        typeid (xTV200_twitter::TweetSearcher),
        typeid (xTV200_twitter::TwitterGetConfigurationProcessor),
    };
    EXPECT_EQ (log.names (log.created), log.names (stated));

    auto* current = xTV200_data::CurrentProgramData::getInstanceWithoutCreating();
    ASSERT_NE (current, nullptr);
    EXPECT_EQ (current->getMode(), xTV200_data::CurrentProgramData::libraryProgram);
    EXPECT_EQ (xTV200_preferences::PreferencesData::getInstance()->getInt ("ProgramListHeight", 0), 25);

    juce::DeletedAtShutdown::deleteAll();

    std::vector<std::type_index> reversed (stated.rbegin(), stated.rend());
    reversed.erase (std::remove_if (reversed.begin(), reversed.end(),
                                    [&] (auto type)
                                    { return type == menuLayer || type == typeid (DebugModeModel); }),
                    reversed.end());
    EXPECT_EQ (log.names (log.deleted), log.names (reversed));
}

TEST_F (StartupSingletonsTest, ConfiguresTheMidiLayerFromThePreferences)
{
    xTV200_application::StartupSingletons::createInStartupOrder();
    auto* preferences = xTV200_preferences::PreferencesData::getInstance();
    preferences->setBool ("MidiPortAutoScan", false);
    preferences->setString ("MidiInPort", "Studio In");

    xTV200_application::StartupSingletons::configureMidi();

    auto* devices = midi::MidiDeviceManager::getInstanceWithoutCreating();
    ASSERT_NE (devices, nullptr);
    EXPECT_EQ (devices->getTargetFamilyId(), 0x0118);
    EXPECT_EQ (devices->getTargetMemberId(), -1);
    EXPECT_FALSE (devices->isAutomatic());
    EXPECT_NE (xTV200_midi::MidiCommunicationManager::getInstanceWithoutCreating(), nullptr);

    juce::DeletedAtShutdown::deleteAll();
    EXPECT_EQ (midi::MidiDeviceManager::getInstanceWithoutCreating(), nullptr);
    EXPECT_EQ (xTV200_midi::MidiCommunicationManager::getInstanceWithoutCreating(), nullptr);
}

TEST_F (StartupSingletonsTest, MarkerFilesSwitchTheDeveloperAndDebugModes)
{
    struct Case
    {
        bool developerFile, debugFile;
    };

    for (auto c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}})
    {
        folder().createDirectory();
        if (c.developerFile)
            folder().getChildFile (DebugModeModel::developerModeFileName).replaceWithText ("ignored");
        if (c.debugFile)
            folder().getChildFile (DebugModeModel::debugModeFileName).create();

        DebugModeModel model;
        model.readMarkerFiles (folder());

        EXPECT_EQ (model.developerMode, c.developerFile);
        EXPECT_EQ (model.debugMode, c.debugFile);
        EXPECT_EQ (model.showDebugInformation, c.debugFile);

        for (auto* name : {DebugModeModel::developerModeFileName, DebugModeModel::debugModeFileName})
            folder().getChildFile (name).deleteFile();
    }
}
