#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace tolmvesk
{
/** tolmvesk twitter emulate [--port N] [--tls-cert FILE --tls-key FILE]
    [--consumer-key KEY --consumer-secret SECRET] [--fail-slow] [--fail-status CODE]
    [--fail-rate-limit] [--fail-malformed-json] [--fail-drop-connection]: runs the emulated Twitter
    service on 127.0.0.1 until interrupted (Ctrl+C, SIGTERM or SIGHUP),
    after printing the keys it accepts and the base URLs to use on standard
    output. */
int runTwitterEmulateCommand (const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
} // namespace tolmvesk
