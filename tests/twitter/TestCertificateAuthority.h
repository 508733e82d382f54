#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** A certificate authority made with the openssl command in a folder, and
    server certificates it signs. Nothing outside the folder trusts it.
*/
class TestCertificateAuthority final
{
public:
    /** Makes the authority's key and certificate in folder. */
    explicit TestCertificateAuthority (const juce::File& folder);

    /** True when the authority's certificate was made. */
    bool isValid() const { return getCertificate().existsAsFile(); }

    juce::File getCertificate() const { return folder.getChildFile ("ca.pem"); }

    /** Makes NAME.pem and NAME-key.pem for a server known by subjectAltName
        (e.g. "IP:127.0.0.1"); false when openssl failed. */
    bool makeServerCertificate (const juce::String& name, const juce::String& subjectAltName) const;

    juce::File getServerCertificate (const juce::String& name) const
    {
        return folder.getChildFile (name + ".pem");
    }
    juce::File getServerKey (const juce::String& name) const
    {
        return folder.getChildFile (name + "-key.pem");
    }

private:
    bool run (const juce::StringArray& arguments) const;

    juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TestCertificateAuthority)
};
} // namespace test
