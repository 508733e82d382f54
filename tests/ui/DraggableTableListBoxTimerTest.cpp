#include "ui/ProgramListFixture.h"

#include <gtest/gtest.h>

namespace
{
using DraggableTableListBoxTimerTest = test::ProgramListFixture;

/** Runs the message loop until the list has scrolled away from the top, for
    at most 20 s. */
bool waitUntilScrolled (ui::DraggableTableListBox& list)
{
    const auto end = juce::Time::getMillisecondCounter() + 20000;
    while (list.getVerticalPosition() <= 0.0 && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    return list.getVerticalPosition() > 0.0;
}

TEST_F (DraggableTableListBoxTimerTest, TheScrollTimerRunsOnlyFromADragsEntryToItsExitOrDrop)
{
    list().setVerticalPosition (0.0);
    EXPECT_FALSE (list().isScrollTimerRunning()) << "at rest";

    // Near the bottom edge, where the list scrolls down by itself.
    const juce::Point<int> nearBottom (list().getWidth() / 2, list().getHeight() - 2);
    const juce::DragAndDropTarget::SourceDetails hovering (programDrag ({ 1 }), &list(), nearBottom);

    list().itemDragEnter (hovering);
    EXPECT_TRUE (list().isScrollTimerRunning());
    list().itemDragMove (hovering);
    EXPECT_TRUE (list().isScrollTimerRunning());
    EXPECT_TRUE (waitUntilScrolled (list()));

    list().itemDragExit (hovering);
    EXPECT_FALSE (list().isScrollTimerRunning()) << "after the exit";

    list().itemDragEnter (hovering);
    EXPECT_TRUE (list().isScrollTimerRunning());
    list().itemDropped (hovering);
    EXPECT_FALSE (list().isScrollTimerRunning()) << "after the drop";
}
} // namespace
