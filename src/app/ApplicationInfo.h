#pragma once

#include "app/ApplicationVersion.h"

namespace xTV200_application
{
/** The name and version the application reports about itself. */
struct ApplicationInfo
{
    static constexpr const char* name = "TolmVESK Sound Librarian";
    static constexpr const char* version = applicationVersion;
};
} // namespace xTV200_application
