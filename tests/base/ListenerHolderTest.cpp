#include "base/ListenerHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{
struct Observer
{
    virtual ~Observer() = default;
    virtual void changed() = 0;
};

class Subject final : public ListenerHolder<Observer>
{
public:
    void notify()
    {
        callObservers ([] (Observer& o) { o.changed(); });
    }
};

/** Logs its id when called, then runs what the case asks of it. */
struct LoggingObserver final : public Observer
{
    void changed() override
    {
        log->push_back (id);
        if (onChanged)
            onChanged();
    }

    int id = 0;
    std::vector<int>* log = nullptr;
    std::function<void()> onChanged;
};
} // namespace

TEST (ListenerHolder, ObserversChangedDuringARoundAreHandledByTheRoundsRules)
{
    struct Case
    {
        const char* what;
        int actor;         // the observer whose callback changes the list
        int removed;       // the observer it removes, or -1
        bool addsFourth;   // whether it adds a fourth observer
        std::vector<int> firstRound, secondRound;
    };

    const Case cases[] = {
        {"removes itself", 0, 0, false, {0, 1, 2}, {1, 2}},
        {"removes itself in the middle", 1, 1, false, {0, 1, 2}, {0, 2}},
        {"removes a later one", 0, 1, false, {0, 2}, {0, 2}},
        {"removes an earlier one", 1, 0, false, {0, 1, 2}, {1, 2}},
        {"removes the last one", 1, 2, false, {0, 1}, {0, 1}},
        {"adds one", 0, -1, true, {0, 1, 2}, {0, 1, 2, 3}},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        std::vector<int> log;
        Subject subject;
        LoggingObserver observers[4];

        for (int i = 0; i < 4; ++i)
        {
            observers[i].id = i;
            observers[i].log = &log;
        }

        for (int i = 0; i < 3; ++i)
            subject.addObserver (&observers[i]);

        bool done = false;
        observers[c.actor].onChanged = [&]
        {
            if (std::exchange (done, true))
                return;
            if (c.removed >= 0)
                subject.removeObserver (&observers[c.removed]);
            if (c.addsFourth)
                subject.addObserver (&observers[3]);
        };

        subject.notify();
        EXPECT_EQ (log, c.firstRound);

        log.clear();
        subject.notify();
        EXPECT_EQ (log, c.secondRound);
    }
}
