#include "ui/DuplicatesWindowManager.h"

namespace xTV200_ui
{
DuplicatesWindowManager::~DuplicatesWindowManager()
{
    deleteWindow();
}

void DuplicatesWindowManager::openOrBringToFront()
{
    JUCE_ASSERT_MESSAGE_THREAD
    cancelPendingUpdate();

    if (window != nullptr)
    {
        window->toFront (true);
        return;
    }

    window = std::make_unique<DuplicatesWindow>();
}

void DuplicatesWindowManager::deleteWindow()
{
    cancelPendingUpdate();
    window.reset();
}

void DuplicatesWindowManager::handleAsyncUpdate()
{
    window.reset();
}
} // namespace xTV200_ui
