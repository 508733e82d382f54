#include "app/LibraryEditProcessor.h"
#include "data/DataCenter.h"
#include "support/FreshSingletons.h"
#include "ui/CTRVClipboard.h"
#include "ui/SystemProgramClipboard.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
const juce::String programFormat = application::ProgramClipboard::formatName;

// Far beyond the clipboard's own bounds, so that only a wait without a bound
// can reach it, however loaded the machine.
constexpr auto generousBound = std::chrono::seconds (20);

/** Another client on the display that takes the CLIPBOARD selection and then
    never reads a single event, so no request to it is ever answered. */
class SilentOwner final
{
public:
    SilentOwner() : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            return;
        window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner (display, XInternAtom (display, "CLIPBOARD", False), window, CurrentTime);
        XSync (display, False);
    }

    ~SilentOwner()
    {
        if (display == nullptr)
            return;
        XDestroyWindow (display, window);
        XCloseDisplay (display);
    }

    bool ownsClipboard() const
    {
        return display != nullptr
               && XGetSelectionOwner (display, XInternAtom (display, "CLIPBOARD", False)) == window;
    }

private:
    Display* display;
    Window window = 0;
};

/** Another client holding a grab of the whole server, so that the server
    answers nobody else; a watchdog lets go after generousBound so that a
    wait without a bound ends the test as a failure instead of hanging it. */
class ServerGrab final
{
public:
    ServerGrab() : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            return;
        XGrabServer (display);
        XSync (display, False);
        // From here on only the watchdog uses the connection.
        watchdog = std::thread ([this] {
            std::unique_lock guard (lock);
            releasedByWatchdog = ! released.wait_for (guard, generousBound, [this] { return releaseAsked; });
            XUngrabServer (display);
            XSync (display, False);
        });
    }

    ~ServerGrab()
    {
        release();
        if (display != nullptr)
            XCloseDisplay (display);
    }

    bool isHeld() const { return display != nullptr; }

    /** Lets go now; true when the watchdog had to let go first. */
    bool release()
    {
        if (! watchdog.joinable())
            return releasedByWatchdog;
        {
            const std::scoped_lock guard (lock);
            releaseAsked = true;
        }
        released.notify_all();
        watchdog.join();
        return releasedByWatchdog;
    }

private:
    Display* display;
    std::mutex lock;
    std::condition_variable released;
    bool releaseAsked = false, releasedByWatchdog = false;
    std::thread watchdog;
};

juce::MemoryBlock someBytes (char value)
{
    return juce::MemoryBlock (std::string (300, value).data(), 300);
}

/** True once a message posted now has been delivered: the message loop runs. */
bool messageLoopAnswers()
{
    bool delivered = false;
    juce::MessageManager::callAsync ([&delivered] { delivered = true; });
    const auto end = juce::Time::getMillisecondCounter()
                     + static_cast<juce::uint32> (std::chrono::milliseconds (generousBound).count());
    while (! delivered && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    return delivered;
}

using Clock = std::chrono::steady_clock;
using CTRVClipboardTimeoutTest = test::FreshSingletons;

TEST_F (CTRVClipboardTimeoutTest, APasteFromAnOwnerThatNeverAnswersFailsWithinTheBound)
{
    auto& library = xTV200_data::DataCenter::getInstance()->getLibrary();
    const auto before = library.getProgram (4);
    SilentOwner owner;
    ASSERT_TRUE (owner.ownsClipboard());

    const auto start = Clock::now();
    xTV200_ui::SystemProgramClipboard system;
    EXPECT_FALSE (system.hasProgramData());
    EXPECT_TRUE (system.getProgramData().isEmpty());
    xTV200_application::LibraryEditProcessor processor;
    EXPECT_FALSE (processor.paste ({ 4 }, system));
    const auto elapsed = Clock::now() - start;

    EXPECT_LT (elapsed, generousBound);
    EXPECT_EQ (library.getProgram (4), before);

    EXPECT_TRUE (messageLoopAnswers());
    // Copying takes the clipboard back from the silent owner.
    ASSERT_TRUE (CTRVClipboard::getInstance()->setData (someBytes ('a'), programFormat));
    juce::MemoryBlock read;
    EXPECT_TRUE (CTRVClipboard::getInstance()->getData (programFormat, read));
    EXPECT_EQ (read, someBytes ('a'));
    EXPECT_FALSE (owner.ownsClipboard());
}

TEST_F (CTRVClipboardTimeoutTest, ACopyWhileTheServerAnswersNobodyFailsWithinTheBound)
{
    auto& clipboard = *CTRVClipboard::getInstance();
    // Known before the grab: naming a format asks the server.
    ASSERT_NE (clipboard.getFormat (programFormat), 0u);

    bool copied = true;
    bool releasedByWatchdog = false;
    {
        ServerGrab grab;
        ASSERT_TRUE (grab.isHeld());
        copied = clipboard.setData (someBytes ('b'), programFormat);
        releasedByWatchdog = grab.release();
    }

    EXPECT_FALSE (releasedByWatchdog) << "the copy waited for the server until the grab ended";
    EXPECT_FALSE (copied);

    // Once the server answers again, the late answer to the failed copy
    // does not spoil the next one.
    EXPECT_TRUE (messageLoopAnswers());
    ASSERT_TRUE (clipboard.setData (someBytes ('c'), programFormat));
    juce::MemoryBlock read;
    EXPECT_TRUE (clipboard.getData (programFormat, read));
    EXPECT_EQ (read, someBytes ('c'));
}
} // namespace

