#pragma once

namespace twitter
{
class TwitterTaskBase;
}

namespace tolmvesk
{
/** Runs one Twitter task on the task processor's worker thread and blocks
    until it has finished, for the command-line tool, which has nothing else
    to do meanwhile.

    The processor runs its tasks one after the other, so a marker queued
    behind the task runs once the task has finished; the marker sets an event
    the calling thread sleeps on. No message loop is needed, and nothing
    polls.
*/
class TwitterTaskRunner final
{
public:
    /** Returns the task's result code. */
    static int run (twitter::TwitterTaskBase& task);

private:
    TwitterTaskRunner() = delete;
};
} // namespace tolmvesk
