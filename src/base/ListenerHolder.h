#pragma once

#include <algorithm>
#include <vector>

/** Holds non-owned observer pointers of the interface Listener.

    addObserver() appends without a duplicate check; removeObserver() erases the
    first equal entry. Subjects notify through callObservers(), in registration
    order. A callback may add or remove observers, itself included: the round
    walks a copy of the list taken when it began, skips every observer removed
    meanwhile (it may be gone already) and does not call one added meanwhile.
*/
template <typename Listener>
class ListenerHolder
{
public:
    virtual ~ListenerHolder() = default;

    void addObserver (Listener* observer) { observers.push_back (observer); }

    void removeObserver (Listener* observer)
    {
        auto found = std::find (observers.begin(), observers.end(), observer);

        if (found != observers.end())
            observers.erase (found);
    }

    int getNumObservers() const noexcept { return static_cast<int> (observers.size()); }

protected:
    template <typename Callback>
    void callObservers (Callback&& callback)
    {
        const auto snapshot = observers;

        for (auto* observer : snapshot)
            if (std::find (observers.begin(), observers.end(), observer) != observers.end())
                callback (*observer);
    }

private:
    std::vector<Listener*> observers;
};
