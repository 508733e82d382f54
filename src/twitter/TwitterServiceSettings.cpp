#include "twitter/TwitterServiceSettings.h"

namespace twitter
{
bool TwitterServiceSettings::hasConsumerKeys() const
{
    return consumerKey.isNotEmpty() && consumerSecret.isNotEmpty();
}

juce::String TwitterServiceSettings::getDialectName (TwitterDialect dialect)
{
    return dialect == TwitterDialect::v1_1 ? "v1.1" : "v2";
}

bool TwitterServiceSettings::parseDialectName (const juce::String& name, TwitterDialect& dialect)
{
    if (name == "v2")
        dialect = TwitterDialect::v2;
    else if (name == "v1.1")
        dialect = TwitterDialect::v1_1;
    else
        return false;

    return true;
}
} // namespace twitter
