#include "twitter/gui/TwitterProfileImageDecoder.h"
#include "support/MessageLoop.h"
#include "twitter/ProfileImageServer.h"
#include "twitter/TwitterProfileImageCache.h"
#include "twitter/TwitterProfileImageCacheManager.h"
#include "twitter/TwitterProfileImageFetcher.h"

#include <gtest/gtest.h>

namespace
{
using twitter::TwitterProfileImageDecoder;

juce::MemoryBlock encode (juce::ImageFileFormat& format, int width, int height)
{
    juce::Image image (juce::Image::RGB, width, height, true);
    image.clear (image.getBounds(), juce::Colours::teal);

    juce::MemoryOutputStream stream;
    format.writeImageToStream (image, stream);
    return stream.getMemoryBlock();
}

// The smallest GIF: one white pixel. Not decoded: the service sends none, and
// the framework's GIF loader crashes on damaged ones.
juce::MemoryBlock onePixelGif()
{
    static const unsigned char bytes[] = {'G', 'I',  'F',  '8',  '9', 'a', 1, 0,   1, 0, 0x80, 0,
                                          0,   0xff, 0xff, 0xff, 0,   0,   0, ',', 0, 0, 0,    0,
                                          1,   0,    1,    0,    0,   2,   2, 'D', 1, 0, ';'};
    return {bytes, sizeof (bytes)};
}

TEST (TwitterProfileImageDecoder, DecodesEachFormatAtItsStatedSize)
{
    juce::PNGImageFormat png;
    juce::JPEGImageFormat jpeg;

    struct Case final
    {
        const char* name;
        juce::MemoryBlock bytes;
        int width, height;
    };

    for (const auto& picture :
         {Case{"PNG", encode (png, 48, 40), 48, 40}, Case{"JPEG", encode (jpeg, 73, 31), 73, 31}})
    {
        const auto image = TwitterProfileImageDecoder::decode (picture.bytes);
        ASSERT_TRUE (image.isValid()) << picture.name;
        EXPECT_EQ (image.getWidth(), picture.width) << picture.name;
        EXPECT_EQ (image.getHeight(), picture.height) << picture.name;
    }
}

juce::MemoryBlock cut (juce::MemoryBlock bytes, size_t size)
{
    bytes.setSize (size);
    return bytes;
}

juce::MemoryBlock damaged (juce::MemoryBlock bytes, size_t at)
{
    static_cast<uint8_t*> (bytes.getData())[at] ^= 0x5a;
    return bytes;
}

TEST (TwitterProfileImageDecoder, GivesANullImageForWhatIsNoWholePngOrJpeg)
{
    juce::PNGImageFormat png;
    const auto whole = encode (png, 48, 40);

    for (const auto& bytes :
         {juce::MemoryBlock(), juce::MemoryBlock ("<html></html>", 13), onePixelGif(), cut (whole, 20),
          cut (whole, whole.getSize() / 2), damaged (whole, whole.getSize() - 20)})
        EXPECT_FALSE (TwitterProfileImageDecoder::decode (bytes).isValid()) << bytes.getSize();
}

// libjpeg makes what it can of a cut or damaged file; it must neither crash
// nor give a picture of another size.
TEST (TwitterProfileImageDecoder, SurvivesDamagedJpegs)
{
    juce::JPEGImageFormat jpeg;
    const auto photo = encode (jpeg, 73, 31);

    struct Case final
    {
        juce::MemoryBlock bytes;
        int width, height;
    };

    for (const auto& picture :
         {Case{cut (photo, photo.getSize() / 2), 73, 31}, Case{cut (photo, 30), 73, 31},
          Case{damaged (photo, photo.getSize() / 2), 73, 31}, Case{damaged (photo, 200), 73, 31}})
    {
        const auto image = TwitterProfileImageDecoder::decode (picture.bytes);

        if (image.isValid())
        {
            EXPECT_EQ (image.getWidth(), picture.width) << picture.bytes.getSize();
            EXPECT_EQ (image.getHeight(), picture.height) << picture.bytes.getSize();
        }
    }
}

// Pictures come from the network: whatever bytes arrive, decoding ends
// without a crash and within the size bound.
TEST (TwitterProfileImageDecoder, SurvivesRandomlyDamagedPictures)
{
    juce::PNGImageFormat png;
    juce::JPEGImageFormat jpeg;
    constexpr auto bound = twitter::TwitterProfileImageFetcher::maximumImageDimension;
    juce::Random random (16);

    for (const auto& original : {encode (png, 24, 20), encode (jpeg, 24, 20)})
    {
        for (int variant = 0; variant < 1000; ++variant)
        {
            auto bytes = original;
            auto* data = static_cast<uint8_t*> (bytes.getData());

            for (int change = random.nextInt ({1, 5}); --change >= 0;)
                data[random.nextInt (int (bytes.getSize()))] = uint8_t (random.nextInt (256));

            if (random.nextBool())
                bytes.setSize (size_t (random.nextInt ({1, int (bytes.getSize())})));

            const auto image = TwitterProfileImageDecoder::decode (bytes);
            EXPECT_TRUE (image.getWidth() <= bound && image.getHeight() <= bound) << variant;
        }
    }
}

TEST (TwitterProfileImageDecoder, RefusesPicturesStatingMoreThanTheBound)
{
    juce::PNGImageFormat png;
    constexpr auto bound = twitter::TwitterProfileImageFetcher::maximumImageDimension;

    EXPECT_TRUE (TwitterProfileImageDecoder::decode (encode (png, bound, 1)).isValid());
    EXPECT_FALSE (TwitterProfileImageDecoder::decode (encode (png, bound + 1, 1)).isValid());
    EXPECT_FALSE (TwitterProfileImageDecoder::decode (encode (png, 1, bound + 1)).isValid());
}

TEST (TwitterProfileImageDecoder, ShowsTheFetchedPictureDecodedOnce)
{
    test::ProfileImageServer server;
    ASSERT_TRUE (server.isRunning());

    struct Arrivals final : twitter::TwitterProfileImageCacheManagerListener
    {
        void profileImageArrived (const juce::String& userId) override { ids.add (userId); }
        juce::StringArray ids;
    } arrivals;

    auto& manager = *twitter::TwitterProfileImageCacheManager::getInstance();
    manager.addObserver (&arrivals);

    TwitterProfileImageDecoder decoder;
    const auto url = server.getUrl ("/picture/48x40/author");
    EXPECT_FALSE (decoder.getImageFor ("42", url).isValid()); // asks for it

    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return arrivals.ids.size() == 1; }, 30000));

    const auto image = decoder.getImageFor ("42", url);
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 48, 40));
    EXPECT_EQ (decoder.getImageFor ("42", url), image); // the same pixels, not a second decoding

    delete &manager;
    delete twitter::TwitterProfileImageCache::getInstanceWithoutCreating();
}
} // namespace
