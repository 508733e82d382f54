// A virtual X server resets itself whenever its last client disconnects, and
// a connection attempted during the reset is refused. The tests open and
// close every connection they use, so one is kept open for the whole run:
// otherwise a test could fail only because the one before it closed the
// last connection. (The suite's own virtual display is started with
// -noreset for the same reason; this covers a run by hand.)

#include <X11/Xlib.h>

namespace
{
Display* const keptOpen = XOpenDisplay (nullptr);
} // namespace
