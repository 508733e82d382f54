#include "app/OwnerOnlyFileWriter.h"
#include "app/PreferenceKeys.h"
#include "app/PreferencesData.h"
#include "app/TwitterServicePreferences.h"
#include "midi/MidiDeviceManager.h"
#include "midi/service/VirtualMidiService.h"
#include "support/FreshSingletons.h"
#include "ui/DialogTestRun.h"
#include "ui/PreferencesEditComponent.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <sys/stat.h>

namespace
{
using xTV200_preferences::PreferencesData;

/** Gives the device manager a chosen set of ports; the fresh-singletons
    teardown deletes the manager, so no other test sees them. */
class PreferencesEditComponentTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        test::FreshSingletons::SetUp();
        // Each test starts without the files an earlier one saved.
        PreferencesData::getPreferencesFolder().deleteRecursively();
        midi::MidiDeviceManager::getInstance()->setService (ports);
    }

    static PreferencesData& settings() { return *PreferencesData::getInstance(); }

    std::shared_ptr<midi::VirtualMidiService> ports = std::make_shared<midi::VirtualMidiService>();
};

template <typename ComponentType>
ComponentType& childAt (juce::Component& parent, juce::Rectangle<int> bounds)
{
    for (auto* c : parent.getChildren())
        if (auto* typed = dynamic_cast<ComponentType*> (c); typed != nullptr && c->getBounds() == bounds)
            return *typed;
    throw std::runtime_error ("no child at " + bounds.toString().toStdString());
}

juce::Button& okButton (juce::Component& c) { return childAt<juce::TextButton> (c, { 328, 574, 94, 24 }); }
juce::Button& cancelButton (juce::Component& c) { return childAt<juce::TextButton> (c, { 432, 574, 94, 24 }); }
juce::Slider& slider (juce::Component& c) { return childAt<juce::Slider> (c, { 216, 296, 184, 24 }); }
juce::Label& valueLabel (juce::Component& c) { return childAt<juce::Label> (c, { 416, 296, 32, 24 }); }
juce::ComboBox& inBox (juce::Component& c) { return childAt<juce::ComboBox> (c, { 120, 64, 376, 24 }); }
juce::ComboBox& outBox (juce::Component& c) { return childAt<juce::ComboBox> (c, { 120, 96, 376, 24 }); }

juce::ToggleButton& verifyLibraryToggle (juce::Component& c) { return childAt<juce::ToggleButton> (c, { 32, 216, 480, 24 }); }
juce::ToggleButton& verifyProgramToggle (juce::Component& c) { return childAt<juce::ToggleButton> (c, { 32, 240, 480, 24 }); }
juce::ToggleButton& readBeforeWriteToggle (juce::Component& c) { return childAt<juce::ToggleButton> (c, { 32, 264, 480, 24 }); }

int click (juce::Component& content, juce::Button& (*which) (juce::Component&))
{
    return test::runDialogAndThen (content, [which] (juce::Component& shown) { which (shown).triggerClick(); });
}

TEST_F (PreferencesEditComponentTest, OkLeftOfCancelAndCaptions)
{
    ui::PreferencesEditComponent content;
    EXPECT_EQ (content.getBounds(), juce::Rectangle<int> (0, 0, 540, 611));
    EXPECT_EQ (okButton (content).getButtonText(), "OK");
    EXPECT_EQ (cancelButton (content).getButtonText(), "Cancel");
}

TEST_F (PreferencesEditComponentTest, TheVerifyTogglesShowAndStoreTheChoices)
{
    settings().setBool ("VerifyLibraryWrites", true);
    settings().setBool ("VerifyProgramWrites", false);
    settings().setBool ("ReadBeforeWrite", false);

    {
        ui::PreferencesEditComponent content;
        EXPECT_EQ (verifyLibraryToggle (content).getButtonText(), "Verify library writes by reading the programs back");
        EXPECT_TRUE (verifyLibraryToggle (content).getToggleState());
        EXPECT_FALSE (verifyProgramToggle (content).getToggleState());
        verifyLibraryToggle (content).setToggleState (false, juce::dontSendNotification);
        EXPECT_FALSE (readBeforeWriteToggle (content).getToggleState());
        verifyProgramToggle (content).setToggleState (true, juce::dontSendNotification);
        readBeforeWriteToggle (content).setToggleState (true, juce::dontSendNotification);
        EXPECT_EQ (click (content, okButton), 1);
    }

    EXPECT_FALSE (settings().getBool ("VerifyLibraryWrites", true));
    EXPECT_TRUE (settings().getBool ("VerifyProgramWrites", false));
    EXPECT_TRUE (settings().getBool ("ReadBeforeWrite", false));

    ui::PreferencesEditComponent reopened;
    EXPECT_FALSE (verifyLibraryToggle (reopened).getToggleState());
    EXPECT_TRUE (verifyProgramToggle (reopened).getToggleState());
    EXPECT_TRUE (readBeforeWriteToggle (reopened).getToggleState());
}

TEST_F (PreferencesEditComponentTest, StoredHeightPicksTheSliderPositionAndOkStoresTheTableValue)
{
    struct Case { int stored; int position; int storedByOk; };
    for (const auto& c : { Case { 22, 1, 25 }, Case { 0, 0, 20 }, Case { 100, 4, 40 }, Case { 30, 2, 30 } })
    {
        settings().setInt ("ProgramListHeight", c.stored);
        ui::PreferencesEditComponent content;
        EXPECT_EQ (juce::roundToInt (slider (content).getValue()), c.position) << c.stored;
        EXPECT_EQ (valueLabel (content).getText(), juce::String (c.position + 1)) << c.stored;
        EXPECT_EQ (click (content, okButton), 1);
        EXPECT_EQ (settings().getInt ("ProgramListHeight", -1), c.storedByOk) << c.stored;
    }
}

TEST_F (PreferencesEditComponentTest, CancelAfterMovingTheSliderKeepsTheOpeningHeight)
{
    settings().setInt ("ProgramListHeight", 22);
    settings().setBool ("AutoReceive", true);
    ui::PreferencesEditComponent content;
    slider (content).setValue (4, juce::sendNotificationSync);
    EXPECT_EQ (valueLabel (content).getText(), "5");
    childAt<juce::ToggleButton> (content, { 32, 168, 480, 24 }).setToggleState (false, juce::dontSendNotification);
    EXPECT_EQ (click (content, cancelButton), 0);
    EXPECT_EQ (settings().getInt ("ProgramListHeight", -1), 22);
    EXPECT_TRUE (settings().getBool ("AutoReceive", false)) << "Cancel stores nothing else";
}

TEST_F (PreferencesEditComponentTest, AutoScanDisablesThePortsUntilManualIsTicked)
{
    settings().setBool ("MidiPortAutoScan", true);
    ui::PreferencesEditComponent content;
    EXPECT_FALSE (inBox (content).isEnabled());
    EXPECT_FALSE (outBox (content).isEnabled());
    childAt<juce::ToggleButton> (content, { 32, 32, 344, 24 }).triggerClick();
    test::deliverPendingMessages();
    EXPECT_TRUE (inBox (content).isEnabled());
    EXPECT_TRUE (outBox (content).isEnabled());
    EXPECT_EQ (click (content, okButton), 1);
    EXPECT_FALSE (settings().getBool ("MidiPortAutoScan", true));
}

TEST_F (PreferencesEditComponentTest, DuplicateNamesSelectTheFirstAndOkStoresTheSelection)
{
    ports->addPortPair ("Same", "Out A");
    ports->addPortPair ("Same", "Out B");
    settings().setString ("MidiInPort", "Same");
    settings().setString ("MidiOutPort", "Out B");
    ui::PreferencesEditComponent content;
    EXPECT_EQ (inBox (content).getNumItems(), 2);
    EXPECT_EQ (inBox (content).getSelectedId(), 1);
    EXPECT_EQ (outBox (content).getSelectedId(), 2);
    EXPECT_EQ (click (content, okButton), 1);
    EXPECT_EQ (settings().getString ("MidiInPort"), "Same");
    EXPECT_EQ (settings().getString ("MidiOutPort"), "Out B");
}

TEST_F (PreferencesEditComponentTest, MissingPortsLeaveNoSelectionAndOkStoresEmptyNames)
{
    struct Case { bool withPorts; };
    for (const auto& c : { Case { true }, Case { false } })
    {
        auto service = std::make_shared<midi::VirtualMidiService>();
        if (c.withPorts)
            service->addPortPair ("Present", "Present");
        midi::MidiDeviceManager::getInstance()->setService (service);
        settings().setString ("MidiInPort", "Gone");
        settings().setString ("MidiOutPort", "Gone");
        ui::PreferencesEditComponent content;
        EXPECT_EQ (inBox (content).getSelectedId(), 0);
        EXPECT_EQ (inBox (content).getNumItems(), c.withPorts ? 1 : 0);
        EXPECT_EQ (click (content, okButton), 1);
        EXPECT_EQ (settings().getString ("MidiInPort"), juce::String()) << c.withPorts;
        EXPECT_EQ (settings().getString ("MidiOutPort"), juce::String()) << c.withPorts;
    }
}

/** A child anywhere below parent, by its component id. */
template <typename ComponentType>
ComponentType& descendantWithId (juce::Component& parent, const juce::String& id)
{
    for (auto* c : parent.getChildren())
    {
        if (auto* typed = dynamic_cast<ComponentType*> (c); typed != nullptr && c->getComponentID() == id)
            return *typed;

        try
        {
            return descendantWithId<ComponentType> (*c, id);
        }
        catch (const std::runtime_error&)
        {
        }
    }
    throw std::runtime_error ("no descendant " + id.toStdString());
}

juce::TextEditor& twitterField (juce::Component& c, const char* id) { return descendantWithId<juce::TextEditor> (c, id); }

juce::File secretFile()
{
    return PreferencesData::getPreferencesFolder().getChildFile (
        xTV200_preferences::TwitterServicePreferences::consumerSecretFileName);
}

TEST_F (PreferencesEditComponentTest, TwitterSectionShowsTheStoredServiceWithTheSecretAsDots)
{
    twitter::TwitterServiceSettings stored;
    stored.apiBaseUrl = "http://127.0.0.1:8089";
    stored.webBaseUrl = "http://127.0.0.1:8090";
    stored.dialect = twitter::TwitterDialect::v1_1;
    stored.consumerKey = "shown-key";
    stored.consumerSecret = "hidden-secret";
    stored.caFile = "/etc/ssl/certs/ca-certificates.crt";
    application::OwnerOnlyFileWriter writer;
    ASSERT_TRUE (xTV200_preferences::TwitterServicePreferences::store (
        settings(), PreferencesData::getPreferencesFolder(), stored, writer));

    ui::PreferencesEditComponent content;
    EXPECT_EQ (twitterField (content, "twitterApiBaseUrl").getText(), stored.apiBaseUrl);
    EXPECT_EQ (twitterField (content, "twitterWebBaseUrl").getText(), stored.webBaseUrl);
    EXPECT_EQ (twitterField (content, "twitterConsumerKey").getText(), stored.consumerKey);
    EXPECT_EQ (twitterField (content, "twitterCaFile").getText(), stored.caFile);
    EXPECT_EQ (descendantWithId<juce::ComboBox> (content, "twitterDialect").getText(), "v1.1");

    auto& secret = twitterField (content, "twitterConsumerSecret");
    EXPECT_EQ (secret.getText(), stored.consumerSecret);
    EXPECT_EQ (secret.getPasswordCharacter(), (juce::juce_wchar) 0x2022);
    EXPECT_EQ (twitterField (content, "twitterConsumerKey").getPasswordCharacter(), 0);
}

TEST_F (PreferencesEditComponentTest, OkStoresTheTwitterServiceAndTheSecretOnlyInItsOwnFile)
{
    ui::PreferencesEditComponent content;
    twitterField (content, "twitterApiBaseUrl").setText ("https://api.example.test");
    twitterField (content, "twitterWebBaseUrl").setText ("https://web.example.test");
    twitterField (content, "twitterConsumerKey").setText ("entered-key");
    twitterField (content, "twitterConsumerSecret").setText ("entered-secret-0123456789");
    twitterField (content, "twitterCaFile").setText ("/tmp/service-ca.pem");
    descendantWithId<juce::ComboBox> (content, "twitterDialect").setSelectedItemIndex (1);

    EXPECT_EQ (click (content, okButton), 1);
    namespace keys = xTV200_preferences::PreferenceKeys;
    EXPECT_EQ (settings().getString (keys::TwitterApiBaseUrl), "https://api.example.test");
    EXPECT_EQ (settings().getString (keys::TwitterWebBaseUrl), "https://web.example.test");
    EXPECT_EQ (settings().getString (keys::TwitterConsumerKey), "entered-key");
    EXPECT_EQ (settings().getString (keys::TwitterCaFile), "/tmp/service-ca.pem");
    EXPECT_EQ (settings().getString (keys::TwitterDialect), "v1.1");

    const auto read = xTV200_preferences::TwitterServicePreferences::read (settings(),
                                                                          PreferencesData::getPreferencesFolder());
    EXPECT_EQ (read.consumerSecret, "entered-secret-0123456789");

    struct stat status {};
    ASSERT_EQ (::stat (secretFile().getFullPathName().toRawUTF8(), &status), 0);
    EXPECT_EQ (status.st_mode & 0777, 0600u);

    ASSERT_TRUE (settings().save());
    EXPECT_FALSE (settings().getFile().loadFileAsString().contains ("entered-secret-0123456789"));
}

TEST_F (PreferencesEditComponentTest, TwitterServiceLeftAsOpenedOrWrongKeepsWhatWasStored)
{
    struct Case
    {
        const char* name;
        const char* apiUrl; // nullptr: left as the dialog showed it
        const char* webUrl;
        int result;
    };
    const Case cases[] {
        { "unchanged", nullptr, nullptr, 1 },
        { "API URL without http", "api.example.test", nullptr, test::dialogLeftOpen },
        { "web URL of another scheme", nullptr, "ftp://web.example.test", test::dialogLeftOpen },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ui::PreferencesEditComponent content;
        twitterField (content, "twitterConsumerSecret").setText (c.result == 1 ? "" : "typed-secret");

        if (c.apiUrl != nullptr)
            twitterField (content, "twitterApiBaseUrl").setText (c.apiUrl);
        if (c.webUrl != nullptr)
            twitterField (content, "twitterWebBaseUrl").setText (c.webUrl);

        EXPECT_EQ (click (content, okButton), c.result);
        namespace keys = xTV200_preferences::PreferenceKeys;
        EXPECT_EQ (settings().getString (keys::TwitterApiBaseUrl), juce::String()) << "a default stays a default";
        EXPECT_EQ (settings().getString (keys::TwitterWebBaseUrl), juce::String());
        EXPECT_FALSE (secretFile().exists());
    }
}
} // namespace
