#include "twitter/TestCertificateAuthority.h"

namespace test
{
TestCertificateAuthority::TestCertificateAuthority (const juce::File& folderToUse)
    : folder (folderToUse)
{
    run ({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Librarian Test CA",
          "-keyout", folder.getChildFile ("ca-key.pem").getFullPathName(), "-out",
          getCertificate().getFullPathName()});
}

bool TestCertificateAuthority::makeServerCertificate (const juce::String& name,
                                                      const juce::String& subjectAltName) const
{
    const auto request = folder.getChildFile (name + ".csr");
    const auto extensions = folder.getChildFile (name + ".ext");
    extensions.replaceWithText ("basicConstraints=CA:FALSE\nsubjectAltName=" + subjectAltName + "\n");

    return run ({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + name, "-keyout",
                 getServerKey (name).getFullPathName(), "-out", request.getFullPathName()}) &&
           run ({"x509", "-req", "-days", "2", "-in", request.getFullPathName(), "-CA",
                 getCertificate().getFullPathName(), "-CAkey",
                 folder.getChildFile ("ca-key.pem").getFullPathName(), "-CAcreateserial", "-extfile",
                 extensions.getFullPathName(), "-out", getServerCertificate (name).getFullPathName()});
}

bool TestCertificateAuthority::run (const juce::StringArray& arguments) const
{
    juce::StringArray command{"openssl"};
    command.addArray (arguments);
    juce::ChildProcess process;

    if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return false;

    process.readAllProcessOutput();
    return process.waitForProcessToFinish (60000) && process.getExitCode() == 0;
}
} // namespace test
