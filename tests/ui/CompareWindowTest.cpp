// The Compare window: two programs parameter by parameter through the
// parameter map, opened by Edit > Compare Programs... for the selected
// programs, following the library and the current program, taking a program
// from a library, program or preset file, and explaining a wrong selection.

#include "app/ComparedProgram.h"
#include "app/gui/ApplicationMenuCommands.h"
#include "app/gui/FileDialogProcessor.h"
#include "app/LibraryEditProcessor.h"
#include "app/PreferencesData.h"
#include "app/StartupSingletons.h"
#include "base/LocalizedText.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/ParameterListing.h"
#include "data/PresetData.h"
#include "data/ProgramParameterWriter.h"
#include "data/SelectedProgramStatus.h"
#include "file/LibraryFileWriter.h"
#include "file/PresetFileWriter.h"
#include "file/ProgramFileWriter.h"
#include "support/FreshSingletons.h"
#include "support/TemporaryFolder.h"
#include "ui/CompareWindowManager.h"
#include "ui/ModalDialogRunner.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using Commands = xTV200_menu::ApplicationMenuCommands;
using xTV200_data::DataCenter;
using xTV200_data::ParameterId;
using xTV200_data::ProgramData;
using xTV200_ui::CompareContentComponent;
using xTV200_ui::CompareWindowManager;

ProgramData makeNamedProgram (const char* name)
{
    ProgramData program;
    const auto padded = juce::String (name).paddedRight (' ', ProgramData::nameLength);
    for (int i = 0; i < ProgramData::nameLength; ++i)
        program.setByte (i, static_cast<juce::uint8> (padded[i]));
    return program;
}

std::vector<xTV200_data::ParameterListEntry> listParameters (const ProgramData& program)
{
    return xTV200_data::listProgramParameters ({program.getBytes(), ProgramData::numBytes});
}

/** The first parameter of each of the groups after the name's group whose
    value can be moved away from the initial program's: sound parameters,
    not letters of the name. */
std::vector<xTV200_data::ParameterListEntry> pickSoundParameters (size_t count)
{
    std::vector<xTV200_data::ParameterListEntry> picked;
    std::set<int> groupsUsed;

    for (const auto& entry : listParameters (ProgramData()))
        if (entry.id.group > 0 && entry.hasRecord && entry.info.maximum > entry.info.minimum &&
            groupsUsed.insert (entry.id.group).second && picked.size() < count)
            picked.push_back (entry);

    return picked;
}

/** The program with each picked parameter moved one step inside its range. */
ProgramData withChangedParameters (ProgramData program,
                                   const std::vector<xTV200_data::ParameterListEntry>& picked)
{
    for (const auto& entry : picked)
    {
        const auto value = entry.value < entry.info.maximum ? entry.value + 1 : entry.value - 1;
        EXPECT_TRUE (xTV200_data::writeProgramParameterValue (program, entry.id, value)) << entry.info.name;
    }
    return program;
}

std::vector<ParameterId> shownIds (const CompareContentComponent& content)
{
    std::vector<ParameterId> ids;
    for (const auto& comparison : content.getShownComparisons())
        ids.push_back (comparison.first.id);
    return ids;
}

class CompareWindowTest : public test::FreshSingletons
{
protected:
    void SetUp() override
    {
        FreshSingletons::SetUp();
        xTV200_preferences::PreferencesData::getDefaultPreferencesFile().deleteFile();
        xTV200_application::StartupSingletons::createInStartupOrder();
    }

    void TearDown() override
    {
        if (auto* manager = CompareWindowManager::getInstanceWithoutCreating())
            manager->deleteWindow();

        FreshSingletons::TearDown();
    }

    static xTV200_data::LibraryData& library() { return DataCenter::getInstance()->getLibrary(); }

    /** Selects the slots as the program list does, the current program following. */
    static void select (std::vector<int> slots)
    {
        xTV200_data::CurrentProgramData::getInstance()->selectLibraryPrograms (slots);
        ui::SelectedProgramStatus::getInstance()->setSelection (std::move (slots));
        test::deliverPendingMessages();
    }

    /** Edit > Compare Programs... with the selection of the moment. */
    void invokeCompare()
    {
        commands.perform (juce::ApplicationCommandTarget::InvocationInfo (Commands::editCompare));
    }

    static CompareContentComponent& openedContent()
    {
        auto* window = CompareWindowManager::getInstance()->getWindow();
        if (window == nullptr)
            throw std::runtime_error ("the Compare window is not open");
        return window->getContent();
    }

    Commands commands;
};

TEST_F (CompareWindowTest, TwoSelectedProgramsShowExactlyTheParametersThatDifferAndFollowEdits)
{
    const auto picked = pickSoundParameters (2);
    ASSERT_EQ (picked.size(), 2u);
    const auto first = makeNamedProgram ("WARM PAD");
    library().getProgram (3) = first;
    library().getProgram (8) = withChangedParameters (first, picked);

    select ({3, 8});
    invokeCompare();
    auto& content = openedContent();
    EXPECT_TRUE (CompareWindowManager::getInstance()->getWindow()->isOnDesktop());
    EXPECT_EQ (content.getSideDescription (0), "Library 004 WARM PAD");
    EXPECT_EQ (content.getSideDescription (1), "Library 009 WARM PAD");

    ASSERT_EQ (shownIds (content), (std::vector<ParameterId>{picked[0].id, picked[1].id}));
    const auto secondEntries = listParameters (library().getProgram (8));

    for (int row = 0; row < 2; ++row)
    {
        const auto& entry = picked[static_cast<size_t> (row)];
        const auto it = std::find_if (secondEntries.begin(), secondEntries.end(),
                                      [&] (const auto& e) { return e.id == entry.id; });
        ASSERT_NE (it, secondEntries.end());
        const juce::String qualifiedName (entry.info.qualifiedName);
        EXPECT_EQ (content.getCellText (row, CompareContentComponent::parameterColumn),
                   qualifiedName.isNotEmpty() ? qualifiedName : juce::String (entry.info.name));
        EXPECT_EQ (content.getCellText (row, CompareContentComponent::firstColumn),
                   entry.text.isNotEmpty() ? entry.text : juce::String (entry.value));
        EXPECT_EQ (content.getCellText (row, CompareContentComponent::secondColumn),
                   it->text.isNotEmpty() ? it->text : juce::String (it->value));
    }

    EXPECT_EQ (content.getTable().getNumRows(), 2);
    EXPECT_EQ (content.getSummary(), getLocalizedText ("CompareDifferenceCount") + " 2");

    content.getShowAllButton().setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (content.getShownComparisons().size(), listParameters (first).size());
    EXPECT_EQ (content.getTable().getNumRows(),
               static_cast<int> (listParameters (first).size()) - ProgramData::nameLength + 1)
        << "the name's characters make one row";
    EXPECT_EQ (content.getCellText (0, CompareContentComponent::parameterColumn),
               getLocalizedText ("CompareProgramName"));
    EXPECT_EQ (content.getCellText (0, CompareContentComponent::secondColumn), "WARM PAD");
    EXPECT_EQ (std::count_if (content.getShownComparisons().begin(), content.getShownComparisons().end(),
                              [] (const auto& c) { return c.differs(); }),
               2);

    // An edit of one side through the undo history: the window compares again.
    content.getShowAllButton().setToggleState (false, juce::sendNotificationSync);
    xTV200_application::LibraryEditProcessor().loadProgram (8, first);
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return content.getShownComparisons().empty(); }));
    EXPECT_EQ (content.getSummary(), getLocalizedText ("CompareSameSound"));
}

TEST_F (CompareWindowTest, OneSelectedProgramIsComparedWithWhicheverProgramIsCurrent)
{
    library().getProgram (2) = makeNamedProgram ("BRASS");
    library().getProgram (5) = makeNamedProgram ("BRASH");

    select ({2});
    invokeCompare();
    auto& content = openedContent();
    EXPECT_EQ (content.getSideDescription (0), "Library 003 BRASS");
    EXPECT_EQ (content.getSideDescription (1), "Current program Library 003 BRASS");
    EXPECT_TRUE (content.getShownComparisons().empty());
    EXPECT_EQ (content.getSummary(), getLocalizedText ("CompareSameSound"));

    // Another program becomes current: B follows it; only a letter of the name differs.
    xTV200_data::CurrentProgramData::getInstance()->selectLibraryPrograms ({5});
    ASSERT_TRUE (test::runMessageLoopUntil (
        [&] { return content.getSideDescription (1) == "Current program Library 006 BRASH"; }))
        << content.getSideDescription (1);
    EXPECT_EQ (content.getSideDescription (0), "Library 003 BRASS");
    EXPECT_EQ (shownIds (content), (std::vector<ParameterId>{ParameterId (0, 4)}));
    ASSERT_EQ (content.getTable().getNumRows(), 1);
    EXPECT_EQ (content.getCellText (0, CompareContentComponent::groupColumn), "program common");
    EXPECT_EQ (content.getCellText (0, CompareContentComponent::parameterColumn),
               getLocalizedText ("CompareProgramName"));
    EXPECT_EQ (content.getCellText (0, CompareContentComponent::firstColumn), "BRASS");
    EXPECT_EQ (content.getCellText (0, CompareContentComponent::secondColumn), "BRASH");
    EXPECT_EQ (content.getSummary(), getLocalizedText ("CompareRenamedOnly"));

    // No current program: nothing to compare, and the line says why.
    xTV200_data::CurrentProgramData::getInstance()->selectLibraryPrograms ({1, 2});
    ASSERT_TRUE (test::runMessageLoopUntil (
        [&] { return content.getSummary() == getLocalizedText ("CompareNoCurrentProgram"); }));
    EXPECT_EQ (content.getTable().getNumRows(), 0);
}

TEST_F (CompareWindowTest, EitherSideTakesAProgramOfALibraryPresetOrProgramFile)
{
    test::TemporaryFolder folder;
    const auto picked = pickSoundParameters (1);
    ASSERT_EQ (picked.size(), 1u);
    const auto inLibrary = makeNamedProgram ("LEAD");
    const auto changed = withChangedParameters (inLibrary, picked);
    library().getProgram (0) = inLibrary;

    xTV200_data::LibraryData fileLibrary;
    fileLibrary.getProgram (6) = changed;
    xTV200_data::PresetData preset;
    preset.getProgram (6) = changed;

    struct Case
    {
        const char* fileName;
        std::function<int (const juce::File&)> write;
        int programNumber;
    };

    const Case cases[]{
        {"Other.tvlib",
         [&] (const juce::File& f) { return xTV200_file::LibraryFileWriter (fileLibrary).write (f); }, 7},
        {"Other.tvpreset",
         [&] (const juce::File& f) { return xTV200_file::PresetFileWriter (preset).write (f); }, 7},
        {"One.tvprog",
         [&] (const juce::File& f) { return xTV200_file::ProgramFileWriter (changed).write (f); }, 1},
    };

    select ({0, 1});
    invokeCompare();
    auto& content = openedContent();

    for (const auto& c : cases)
    {
        const auto file = folder.getChildFile (c.fileName);
        ASSERT_EQ (c.write (file), 0) << c.fileName;
        juce::String askedPattern;
        const xTV200_application::FileDialogProcessor::ScopedChooserResponder chooser (
            [&] (const juce::String&, const juce::String& pattern, bool)
            {
                askedPattern = pattern;
                return file;
            });

        content.getFileButton (1).triggerClick();
        ASSERT_TRUE (test::runMessageLoopUntil (
            [&]
            {
                return content.getProgram (1).getSource() ==
                           xTV200_application::ComparedProgram::Source::file &&
                       content.getSideDescription (1).startsWith (c.fileName);
            }))
            << c.fileName;
        EXPECT_TRUE (askedPattern.contains ("*.tvlib") && askedPattern.contains ("*.tvprog") &&
                     askedPattern.contains ("*.tvpreset"))
            << askedPattern;

        // The program number in the file: the box lists the file's programs.
        auto& box = content.getProgramBox (1);
        EXPECT_EQ (box.getNumItems(), c.programNumber == 1 ? 1 : 300) << c.fileName;
        box.setSelectedId (c.programNumber, juce::sendNotificationSync);
        EXPECT_EQ (content.getSideDescription (1), juce::String (c.fileName) + " " +
                                                       juce::String (c.programNumber).paddedLeft ('0', 3) +
                                                       " LEAD")
            << c.fileName;
        EXPECT_EQ (shownIds (content), (std::vector<ParameterId>{picked[0].id})) << c.fileName;
    }
}

TEST_F (CompareWindowTest, AFileThatCannotBeReadIsReportedAndLeavesTheSideAsItWas)
{
    test::TemporaryFolder folder;
    const auto broken = folder.getChildFile ("Broken.tvlib");
    ASSERT_TRUE (broken.replaceWithText ("not a library"));

    select ({0, 1});
    invokeCompare();
    auto& content = openedContent();

    juce::String alertTitle;
    const ui::ModalDialogRunner::ScopedResponder alerts (
        [&] (const juce::String& title, juce::Component&)
        {
            alertTitle = title;
            return 1;
        });

    EXPECT_FALSE (content.takeProgramFromFile (0, broken));
    EXPECT_EQ (alertTitle, getLocalizedText ("CommonErrorDialogTitle"));
    EXPECT_EQ (content.getSideDescription (0), "Library 001 INITPROG");
}

TEST_F (CompareWindowTest, AWrongSelectionExplainsWhatToSelectAndOpensNothing)
{
    for (const auto& selection : {std::vector<int>{}, std::vector<int>{1, 2, 3}})
    {
        juce::String title, message;
        const ui::ModalDialogRunner::ScopedResponder alerts (
            [&] (const juce::String& t, juce::Component& content)
            {
                title = t;
                for (auto* child : content.getChildren())
                    if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
                        message = editor->getText();
                return 1;
            });

        select (selection);
        invokeCompare();
        EXPECT_EQ (title, getLocalizedText ("CompareWindowTitle")) << selection.size() << " selected";
        EXPECT_EQ (message, getLocalizedText ("CompareWrongSelection")) << selection.size() << " selected";
        EXPECT_EQ (CompareWindowManager::getInstance()->getWindow(), nullptr);
    }
}

TEST_F (CompareWindowTest, OneWindowThatKeepsItsBounds)
{
    auto* manager = CompareWindowManager::getInstance();
    select ({0, 1});
    invokeCompare();
    auto* window = manager->getWindow();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), getLocalizedText ("CompareWindowTitle"));

    select ({4});
    invokeCompare();
    EXPECT_EQ (manager->getWindow(), window) << "the open window is kept";
    EXPECT_EQ (window->getContent().getProgram (1).getSource(),
               xTV200_application::ComparedProgram::Source::current);

    window->setBounds (60, 70, 720, 480);
    window->closeButtonPressed();
    EXPECT_EQ (manager->getWindow(), window) << "not deleted inside its own button's callback";
    ASSERT_TRUE (test::runMessageLoopUntil ([manager] { return manager->getWindow() == nullptr; }));

    invokeCompare();
    ASSERT_NE (manager->getWindow(), nullptr);
    EXPECT_EQ (manager->getWindow()->getBounds(), juce::Rectangle<int> (60, 70, 720, 480));
}
} // namespace
