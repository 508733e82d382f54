#pragma once

#include <typeinfo>

/** Told when a Singleton's process-wide instance is created and deleted.

    The start-up and shutdown orders matter (juce::DeletedAtShutdown deletes in
    reverse order of creation, and destructors write files), and this is how
    they can be watched. At most one observer is set at a time; it is called
    on the thread that creates or deletes the instance: the message thread.
*/
class SingletonLifecycleObserver
{
public:
    virtual ~SingletonLifecycleObserver() = default;

    virtual void singletonCreated (const std::type_info& type) = 0;
    virtual void singletonDeleted (const std::type_info& type) = 0;

    /** Null (the default) tells no one. Not owned. */
    static void setCurrent (SingletonLifecycleObserver* observer) noexcept { current = observer; }
    static SingletonLifecycleObserver* getCurrent() noexcept { return current; }

private:
    static inline SingletonLifecycleObserver* current = nullptr;
};
