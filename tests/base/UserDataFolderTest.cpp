#include "base/UserDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
/** Sets or unsets XDG_CONFIG_HOME for one test and puts it back afterwards. */
class ConfigHomeVariable final
{
public:
    explicit ConfigHomeVariable (const char* value)
    {
        if (const char* current = std::getenv (name))
            saved = current;

        if (value != nullptr)
            setenv (name, value, 1);
        else
            unsetenv (name);
    }

    ~ConfigHomeVariable()
    {
        if (saved.has_value())
            setenv (name, saved->c_str(), 1);
        else
            unsetenv (name);
    }

private:
    static constexpr const char* name = "XDG_CONFIG_HOME";
    std::optional<std::string> saved;
};

juce::File homeConfigFolder()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config");
}

struct ConfigHomeCase
{
    const char* value;
    const char* expectedConfigFolder; // nullptr: ~/.config
    const char* why;
};

const ConfigHomeCase configHomeCases[] = {
    {"/tmp/other-config", "/tmp/other-config", "an absolute path is the config folder"},
    {"/tmp/other-config/", "/tmp/other-config", "a trailing slash changes nothing"},
    {nullptr, nullptr, "unset: ~/.config"},
    {"", nullptr, "empty counts as unset"},
    {"relative/config", nullptr, "a relative path is ignored"},
    {"~/elsewhere", nullptr, "an unexpanded tilde is relative too"},
};

TEST (UserDataFolderTest, LivesInTheConfigFolderThatXdgConfigHomeNames)
{
    for (const auto& c : configHomeCases)
    {
        const ConfigHomeVariable variable (c.value);
        const auto expected =
            c.expectedConfigFolder != nullptr ? juce::File (c.expectedConfigFolder) : homeConfigFolder();

        EXPECT_EQ (getUserConfigFolder(), expected) << c.why;
        EXPECT_EQ (getUserDataFolder(), expected.getChildFile ("VESK/VESK TolmVESK Sound Librarian"))
            << c.why;
    }
}
} // namespace
