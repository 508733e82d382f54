#include "ui/CompareWindowManager.h"

#include "base/LocalizedText.h"
#include "ui/AlertDialog.h"

namespace xTV200_ui
{
using xTV200_application::ComparedProgram;

CompareWindowManager::~CompareWindowManager()
{
    deleteWindow();
}

bool CompareWindowManager::openForSelection (const std::vector<int>& selection)
{
    JUCE_ASSERT_MESSAGE_THREAD

    if (selection.size() == 2)
        open (ComparedProgram::libraryProgram (selection[0]), ComparedProgram::libraryProgram (selection[1]));
    else if (selection.size() == 1)
        open (ComparedProgram::libraryProgram (selection[0]), ComparedProgram::currentProgram());
    else
    {
        ui::AlertDialog().showMessage (getLocalizedText ("CompareWindowTitle"),
                                       getLocalizedText ("CompareWrongSelection"));
        return false;
    }

    return true;
}

void CompareWindowManager::open (ComparedProgram first, ComparedProgram second)
{
    JUCE_ASSERT_MESSAGE_THREAD

    cancelPendingUpdate();

    if (window != nullptr)
    {
        window->getContent().setPrograms (std::move (first), std::move (second));
        window->toFront (true);
        return;
    }

    window = std::make_unique<CompareWindow> (std::move (first), std::move (second));
}

void CompareWindowManager::deleteWindow()
{
    cancelPendingUpdate();
    window.reset();
}

void CompareWindowManager::handleAsyncUpdate()
{
    window.reset();
}
} // namespace xTV200_ui
