#include "twitter/gui/TwitterProfileImageDecoder.h"

#include "twitter/gui/TwitterProfileImageJpegReader.h"
#include "twitter/gui/TwitterProfileImagePngReader.h"
#include "twitter/TwitterProfileImageCacheManager.h"
#include "twitter/TwitterProfileImageFetcher.h"
#include "twitter/TwitterProfileImageFormat.h"

namespace twitter
{
juce::Image TwitterProfileImageDecoder::getImageFor (const juce::String& userId,
                                                     const juce::String& profileImageUrl)
{
    JUCE_ASSERT_MESSAGE_THREAD

    const auto found = decodedImages.find (userId);

    if (found != decodedImages.end())
        return found->second;

    const auto encoded =
        TwitterProfileImageCacheManager::getInstance()->getImageFor (userId, profileImageUrl);

    // Nothing yet: the picture may still come, so nothing is remembered.
    if (encoded.isEmpty())
        return {};

    return decodedImages.emplace (userId, decode (encoded)).first->second;
}

juce::Image TwitterProfileImageDecoder::decode (const juce::MemoryBlock& encodedImage)
{
    constexpr auto maximumSide = TwitterProfileImageFetcher::maximumImageDimension;
    const auto* bytes = static_cast<const uint8_t*> (encodedImage.getData());
    const auto size = encodedImage.getSize();

    // The stated size decides before any pixel memory is taken.
    TwitterProfileImageFormat::Size stated;

    if (! TwitterProfileImageFormat::readSize (bytes, size, stated) || stated.width > maximumSide ||
        stated.height > maximumSide)
        return {};

    return bytes[0] == 0x89 ? TwitterProfileImagePngReader::read (bytes, size, maximumSide)
                            : TwitterProfileImageJpegReader::read (bytes, size, maximumSide);
}
} // namespace twitter
