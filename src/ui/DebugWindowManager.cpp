#include "ui/DebugWindowManager.h"

#include "app/DebugModeModel.h"

namespace xTV200_ui
{
DebugWindowManager::~DebugWindowManager()
{
    deleteWindow();
}

void DebugWindowManager::openOrBringToFront()
{
    JUCE_ASSERT_MESSAGE_THREAD

    if (! xTV200_application::DebugModeModel::getInstance()->debugMode)
        return;

    cancelPendingUpdate();

    if (window != nullptr)
    {
        window->toFront (true);
        return;
    }

    window = std::make_unique<DebugWindow>();
}

void DebugWindowManager::deleteWindow()
{
    cancelPendingUpdate();
    window.reset();
}

void DebugWindowManager::handleAsyncUpdate()
{
    window.reset();
}
} // namespace xTV200_ui
