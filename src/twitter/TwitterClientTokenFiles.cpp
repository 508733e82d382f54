#include "twitter/TwitterClientTokenFiles.h"

#include "twitter/TwitterClientSecretFile.h"
#include "twitter/TwitterClientSecretWriter.h"

namespace twitter
{
TwitterClientTokenFiles::TwitterClientTokenFiles (const juce::File& folder,
                                                  TwitterClientSecretWriter& writerToUse)
    : keyFile (folder.getChildFile (keyFileName))
    , secretFile (folder.getChildFile (secretFileName))
    , writer (writerToUse)
{
}

bool TwitterClientTokenFiles::read (juce::String& key, juce::String& secret) const
{
    juce::String keyStamp, secretStamp;

    if (TwitterClientSecretFile::read (keyFile, key, keyStamp) &&
        TwitterClientSecretFile::read (secretFile, secret, secretStamp) && keyStamp == secretStamp)
        return true;

    key.clear();
    secret.clear();
    return false;
}

bool TwitterClientTokenFiles::write (const juce::String& key, const juce::String& secret)
{
    const auto stamp = juce::Uuid().toDashedString();
    const auto keyExisted = keyFile.existsAsFile();
    juce::MemoryBlock previousKeyBytes;

    if (keyExisted && (keyFile.getSize() > TwitterClientSecretFile::maximumFileSize ||
                       ! keyFile.loadFileAsData (previousKeyBytes)))
        return false;

    if (! writer.writeSecretFile (keyFile, TwitterClientSecretFile::encode (key, stamp)))
        return false;

    if (writer.writeSecretFile (secretFile, TwitterClientSecretFile::encode (secret, stamp)))
        return true;

    restoreKeyFile (keyExisted, previousKeyBytes);
    return false;
}

void TwitterClientTokenFiles::restoreKeyFile (bool existed, const juce::MemoryBlock& previousBytes)
{
    // Should this fail too, the stamps still tell the files apart: no token.
    if (existed)
        writer.writeSecretFile (keyFile, previousBytes);
    else
        keyFile.deleteFile();
}

bool TwitterClientTokenFiles::remove()
{
    keyFile.deleteFile();
    secretFile.deleteFile();
    return ! keyFile.exists() && ! secretFile.exists();
}
} // namespace twitter
