// The page readers that take a full search page straight from its bytes:
// every reply they take must read as the judgement and the value-tree
// analysis read it, and whatever they cannot read alike they must refuse, so
// that the task reads it the older way.

#include "fuzz/SearchPageChecks.h"
#include "twitter/StrictJsonReader.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace twitter;

struct PageCase
{
    const char* name;
    bool v2;
    std::string reply;
    bool taken;
    int numTweets; // when taken
};

/** A v2 page of one tweet whose members are given, and the author Ann. */
std::string v2Page (const std::string& tweetMembers, const std::string& more = {})
{
    return R"({"data": [{"id": "1602321234567890123", )" + tweetMembers +
           R"(}], "includes": {"users": [{"id": "12345", "name": "Ann", "username": "ann",
           "profile_image_url": "https://img.example.com/ann.png"}]})" +
           more + "}";
}

/** A v1.1 page of one tweet with the given members, user and entities. */
std::string v1Page (const std::string& tweetMembers)
{
    return R"({"statuses": [{"id_str": "317821231231231233", "id": 317821231231231233, )" + tweetMembers +
           "}]}";
}

const std::string v1User = R"("user": {"id_str": "12345", "name": "Ann", "screen_name": "ann"})";
const std::string v1Entities = R"("entities": {"hashtags": [{"text": "a"}], "urls": []})";

/** Thirty tweets that name the same few hashtags and twenty others, each once. */
std::string repeatedHashtagsPage()
{
    std::string page = R"({"data": [)";

    for (int i = 0; i < 30; ++i)
    {
        const auto number = std::to_string (i);
        page += std::string (i > 0 ? ", " : "") + R"({"id": ")" + number +
                R"(", "entities": {"hashtags": [{"tag": "Lib"}, )" + R"({"tag": "n)" +
                std::to_string (i % 20) + R"("}, {"tag": "l\u0069b"}, {"tag": "Lib"}]}})";
    }

    return page + "]}";
}

/** Tweets that name the same few hashtags in lists of every length from none
    to eleven (more than a shared list holds), among them a hashtag without
    its tag and tags written with escapes, in both dialects. */
std::string hashtagListsPage (bool v2)
{
    const char* const tags[] = {R"("a")", R"("b")", R"("\u0061")", R"("c\"d")", R"("a")"};
    const auto tagName = std::string (v2 ? "tag" : "text");
    std::string tweets;

    for (int i = 0; i < 24; ++i)
    {
        std::string hashtags;

        for (int h = 0; h < i % 12; ++h)
            hashtags += std::string (h > 0 ? ", " : "") +
                        (i == 13 && h == 1 ? std::string ("{}")
                                           : "{\"" + tagName + "\": " + tags[(i + h * h) % 5] + "}");

        const auto id = std::to_string (100 + i);
        tweets += std::string (i > 0 ? ", " : "") +
                  (v2 ? R"({"id": ")" + id + R"(", "entities": {"hashtags": [)" + hashtags + "]}}"
                      : R"({"id_str": ")" + id + R"(", "user": {}, "entities": {"hashtags": [)" + hashtags +
                            R"(], "urls": []}})");
    }

    return std::string (v2 ? R"({"data": [)" : R"({"statuses": [)") + tweets + "]}";
}

/** Tweets by a few of twenty users, one of them included twice, one not at all. */
std::string manyUsersPage()
{
    std::string users;

    for (int i = 0; i < 20; ++i)
        users +=
            R"({"id": "u)" + std::to_string (i) + R"(", "name": "user )" + std::to_string (i) + R"("}, )";

    return R"({"data": [{"id": "4", "author_id": "u17"}, {"id": "3", "author_id": "u0"}, {"id": "2",
        "author_id": "u99"}, {"id": "1", "author_id": ""}], "includes": {"users": [)" +
           users + R"({"id": "u17", "name": "again"}, {"id": "", "name": "no id"}]}})";
}

/** Forty tweets whose authors' ids are written with escapes, but for every
    third; the users include every other one. */
std::string escapedAuthorIdsPage()
{
    std::string data, users;

    for (int i = 0; i < 40; ++i)
    {
        const auto id = std::to_string (100 + i);
        const auto written = i % 3 == 0 ? id : "\\u003" + id.substr (0, 1) + id.substr (1);
        data += std::string (i > 0 ? ", " : "") + R"({"id": ")" + std::to_string (1000 - i) +
                R"(", "author_id": ")" + written + R"("})";

        if (i % 2 == 0)
            users += std::string (i > 0 ? ", " : "") + R"({"id": ")" + id + R"(", "name": "n)" + id + R"("})";
    }

    return R"({"data": [)" + data + R"(], "includes": {"users": [)" + users + "]}}";
}

std::vector<PageCase> makeCases()
{
    const std::string text = R"("author_id": "12345", "text": )";

    return {
        // What the service sends, in both dialects.
        {"V2FullPage", true,
         v2Page (text + R"("a [FAC:001] #TolmVeskLibrarian", "created_at": "2026-12-13T08:31:49.000Z",
           "edit_history_tweet_ids": ["1"], "entities": {"hashtags": [{"start": 0, "end": 5, "tag": "TolmVeskLibrarian"}],
           "urls": [{"url": "https://t.co/a", "expanded_url": "https://example.com/a", "display_url": "x"}],
           "mentions": [{"username": "bo", "id": "678"}]})",
                 R"(, "meta": {"result_count": 1, "next_token": "b26"})"),
         true, 1},
        {"V2NothingFound", true, R"({"meta": {"result_count": 0}})", true, 0},
        {"V1FullPage", false,
         v1Page (R"("text": "x [FAC 2]", "source": "<a href=\"https:\/\/e.com\">e<\/a>", )" + v1User + ", " +
                 v1Entities),
         true, 1},
        {"V1NoTweets", false, R"({"statuses": [], "search_metadata": {"count": 100}})", true, 0},

        // Escapes and wide characters.
        {"EveryEscape", true, v2Page (text + R"("\"q\" \\ \/ \b\f\n\r\t \u00e9\u97f3 \u0041\uFFFD")"), true,
         1},
        {"RawWideCharacters", true, v2Page (text + "\"\xc3\xa9 \xe9\x9f\xb3 \xf0\x9f\x8e\xb9\""), true, 1},
        {"EscapedSurrogatePair", true, v2Page (text + R"("\ud83c\udfb9")"), true, 1},
        {"LoneLowSurrogate", true, v2Page (text + R"("\udfb9 x")"), true, 1},
        {"LoneHighSurrogate", true, v2Page (text + R"("x \ud83c")"), true, 1},
        {"V1EscapedSurrogatesAndNul", false,
         v1Page (R"("text": "\ud83c\udfb9 \ud83c \udfb9 \u0000", )" + v1User + ", " + v1Entities), true, 1},
        {"EscapedNul", true, v2Page (text + R"("a\u0000b")"), true, 1},
        {"UnknownEscape", true, v2Page (text + R"("\a\'")"), false, 0},
        {"RawControlCharacter", true, v2Page (text + "\"a\tb\""), false, 0},
        {"Latin1Byte", true, v2Page (text + "\"caf\xe9\""), false, 0},
        {"OverlongSlash", true, v2Page (text + "\"\xc0\xaf\""), false, 0},
        {"NulByteAfterTheReply", true, std::string (R"({"meta": {}})") + '\0' + "x", false, 0},
        {"EscapedMemberName", true, v2Page (R"("te\u0078t": "by escaped name")"), true, 1},
        {"EscapedBackslashBeforeU", true, v2Page (text + R"("a\\u0000 \\\\ud83c")"), true, 1},
        {"EscapedNulInAnUnreadMember", true, v2Page (text + R"("t", "m": ["\u0000"])"), true, 1},
        {"EscapedSurrogateInAMemberName", true, v2Page (text + R"("t", "\udfb9": 1)"), true, 1},
        {"EscapedSurrogateCutOff", true, v2Page (text + R"("\ud83c\udfb")"), false, 0},

        // Hashtags a page repeats are shared among its tweets; authors are looked up by their ids' bytes.
        {"RepeatedAndManyHashtags", true, repeatedHashtagsPage(), true, 30},
        {"HashtagListsOfEveryLength", true, hashtagListsPage (true), true, 24},
        {"HashtagsInEveryLayout", true,
         v2Page (
             R"("entities": {"hashtags": [{"tag": "a", "start": 0, "end": 1}, {"start": 2, "end": 3, "tag": "b"},
           {"start":4,"end":5,"tag":"a"}, {"tag": "c", "start": 6, "end": 7, "x": [8]}, {"tag": "a", "end": 9},
           {"start": 10, "end": 11}, {"tag": "b", "start": 1.5, "end": -0}, {"end": 1e2, "tag": "c", "start": 0},
           {"tag": "a" , "start" : 12 , "end" : 13 }, {"start": 14, "end": 15, "tag": "b", "indices": [1, 2]}]})"),
         true, 1},
        {"TweetMembersInAndOutOfTheServicesOrder", true,
         R"({"data": [{"id": "1", "text": "t", "created_at": "c", "author_id": "12345", "entities": {"hashtags":
           [{"tag": "a", "start": 0, "end": 1}]}}, {"id": "2", "text": "t", "author_id": "12345"},
           {"id": "3", "text": "t", "created_at": "c", "author_id": "1", "entities": {}, "source": "s",
           "edit_history_tweet_ids": ["3"]}, {"entities": {}, "id": "4"}, {"id":"5","text":"t","created_at":"c"},
           {"id": "6", "text": "t", "created_at": "c", "author_id": "12345", "entities": {} }]})",
         true, 6},
        {"EntitiesInAndOutOfTheServicesOrder", true,
         R"({"data": [{"id": "1", "entities": {"urls": [{"url": "s", "expanded_url": "e"}], "hashtags": [{"tag": "a"}]}},
           {"id": "2", "entities": {"hashtags": [{"tag": "a"}], "urls": [], "mentions": [{"id": "3"}]}},
           {"id": "3", "entities": {"urls": [], "symbols": [], "hashtags": [{"tag": "b"}]}},
           {"id": "4", "entities": {"hashtags": [], "urls": [{"url": "s"}] }}]})",
         true, 4},
        {"EntitiesHashtagsAgainAfterTheServicesOrder", true,
         R"({"data": [{"id": "1", "entities": {"hashtags": [], "urls": [], "hashtags": []}}]})", false, 0},
        {"EntitiesUrlsAgainAfterTheServicesOrder", true,
         R"({"data": [{"id": "1", "entities": {"urls": [], "urls": []}}]})", false, 0},
        {"TweetIdAgainAfterTheServicesOrder", true,
         R"({"data": [{"id": "1", "text": "t", "created_at": "c", "author_id": "2", "entities": {}, "id": "3"}]})",
         false, 0},
        {"TweetTextAgainWithinTheServicesOrder", true, R"({"data": [{"id": "1", "text": "t", "text": "u"}]})",
         false, 0},
        {"HashtagTagTwiceAfterItsPlace", true,
         v2Page (R"("entities": {"hashtags": [{"start": 0, "end": 1, "tag": "a", "tag": "b"}]})"), false, 0},
        {"HashtagTagTwiceAroundItsPlace", true,
         v2Page (R"("entities": {"hashtags": [{"tag": "a", "start": 0, "end": 1, "tag": "a"}]})"), false, 0},
        {"HashtagPlaceWithLeadingZero", true,
         v2Page (R"("entities": {"hashtags": [{"tag": "a", "start": 00, "end": 1}]})"), false, 0},
        {"HashtagPlaceBeyond64Bits", true,
         v2Page (R"("entities": {"hashtags": [{"tag": "a", "start": 0, "end": 9223372036854775808}]})"),
         false, 0},
        {"V1HashtagListsOfEveryLength", false, hashtagListsPage (false), true, 24},
        {"HashtagWithoutItsTag", true,
         v2Page (R"("entities": {"hashtags": [{"start": 0}, {"tag": ""}, {"tag": "x"}]})"), true, 1},
        {"V1RepeatedHashtags", false,
         R"({"statuses": [{"id_str": "1", )" + v1User +
             R"(, "entities": {"hashtags": [{"text": "a"}, {"text": "a"}], "urls": []}},
           {"id_str": "2", )" +
             v1User + ", " + v1Entities + "}]}",
         true, 2},
        {"EscapedAuthorId", true, v2Page (R"("author_id": "1\u0032345")"), true, 1},
        {"AuthorIdTwice", true, v2Page (R"("author_id": "12345", "author_id": "12345")"), false, 0},
        {"EmptyAuthorIdAndUserId", true,
         R"({"data": [{"id": "5", "author_id": ""}], "includes": {"users": [{"id": "",
           "name": "nobody"}]}})",
         true, 1},
        {"AuthorsOfSeveralTweets", true,
         R"({"data": [{"id": "5", "author_id": "2"}, {"id": "4", "author_id": "1"},
           {"id": "3"}, {"id": "2", "author_id": "22"}, {"id": "1", "author_id": "2"}], "includes": {"users": [
           {"id": "1", "name": "one"}, {"id": "2", "name": "two"}, {"id": "22", "name": "twenty-two"}]}})",
         true, 5},

        {"AuthorsAmongManyUsers", true, manyUsersPage(), true, 4},
        {"EscapedAuthorIdsOfManyTweets", true, escapedAuthorIdsPage(), true, 40},

        // Members are looked for in the order the service writes them first:
        // any other order, anything between them and repeats must read alike.
        {"MembersInTheServiceOrder", true,
         R"({"data": [{"id": "2", "text": "t #a https://t.co/x", "created_at": "2026-12-13T08:31:49.000Z",
           "author_id": "12345", "edit_history_tweet_ids": ["2"], "entities": {"hashtags": [{"tag": "a",
           "start": 2, "end": 4}], "urls": [{"url": "https://t.co/x", "expanded_url": "https://e.com/x",
           "display_url": "e.com/x", "start": 5, "end": 19}]}, "source": "s"}], "includes": {"users": [
           {"id": "12345", "name": "Ann", "username": "ann", "profile_image_url": "https://e.com/a.png"}]}})",
         true, 1},
        {"MembersInOtherOrders", true,
         R"({"includes": {"users": [{"profile_image_url": "p", "username": "ann", "name": "Ann", "id": "12345"}]},
           "data": [{"entities": {"urls": [{"end": 19, "display_url": "e.com/x", "expanded_url": "https://e.com/x",
           "url": "https://t.co/x"}, {"expanded_url": "https://e.com/y", "start": 1, "url": "https://t.co/y"}],
           "hashtags": [{"end": 4, "start": 2, "tag": "a"}, {"start": 0, "tag": "b", "end": 1}]},
           "source": "s", "author_id": "12345", "created_at": "c", "text": "t", "id": "2"},
           {"text": "u", "id": "1", "entities": {"hashtags": [{"tag": "a"}]}}]})",
         true, 2},
        {"UnknownMembersBetween", true,
         R"({"data": [{"x": 1, "id": "2", "id ": 0, "text": "t", "textt": "u", "created_at": "c", "author": "9",
           "author_id": "12345", "entities": {"symbols": [], "hashtags": [{"tag": "a", "tags": "b", "start": 2,
           "st": 0, "end": 4, "ends": 5}], "user_mentions": [], "urls": [{"url": "u", "urls": "v",
           "expanded_url": "e", "expanded": "f", "display_url": "d"}]}, "lang": "en"}]})",
         true, 1},
        {"SkippedMembersRepeated", true,
         R"({"data": [{"id": "2", "edit_history_tweet_ids": ["2"], "edit_history_tweet_ids": 5,
           "entities": {"hashtags": [{"tag": "a", "start": 1, "start": "two", "end": [3], "end": {"end": 4}}],
           "urls": [{"url": "u", "display_url": "a", "display_url": "b", "expanded_url": "e", "indices": null,
           "indices": [1, 2]}]}}]})",
         true, 1},
        {"TagTwice", true, v2Page (R"("entities": {"hashtags": [{"tag": "a", "start": 1, "tag": "b"}]})"),
         false, 0},
        {"UrlTwice", true,
         v2Page (
             R"("entities": {"urls": [{"url": "a", "expanded_url": "b", "display_url": "c", "url": "d"}]})"),
         false, 0},
        {"SkippedMemberBroken", true, v2Page (R"("entities": {"hashtags": [{"tag": "a", "start": 01}]})"),
         false, 0},
        // A tag the page named before is compared where it stands: only
        // when written plainly and exactly, never as part of another string.
        {"KnownTagsWrittenOtherwise", true,
         R"({"data": [{"id": "2", "entities": {"hashtags": [{"tag": "Lib"}, {"tag": "Li"}, {"tag": "Libr"},
           {"tag": "L\u0069b"}, {"tag": "Lib"}, {"tag" : "Lib" }, {"tag": "L\u00e9"}, {"tag": "Lé"}]}},
           {"id": "1", "entities": {"hashtags": [{"tag": "Lé"}, {"tag": "Lib\\"}, {"tag": "Lib\\n"},
           {"tag": ""}, {"tag": ""}]}}]})",
         true, 2},
        {"KnownTagsWithEscapes", true,
         R"({"data": [{"id": "2", "entities": {"hashtags": [{"tag": "a\"b"}, {"tag": "a\\b"}, {"tag": "a\nb"}]}},
           {"id": "1", "entities": {"hashtags": [{"tag": "a\bb"}, {"tag": "a\\b"}, {"tag": "a\"b"}]}}]})",
         true, 2},
        {"KnownTagWithAQuoteThenItRaw", true,
         R"({"data": [{"id": "2", "entities": {"hashtags": [{"tag": "a\"b"}, {"tag": "a"b"}]}}]})", false, 0},
        {"KnownTagCutOff", true,
         R"({"data": [{"id": "2", "entities": {"hashtags": [{"tag": "Lib"}, {"tag": "Lib)", false, 0},
        {"V1SymbolsAndMentionsRepeated", false,
         v1Page (v1User +
                 R"(, "entities": {"hashtags": [], "symbols": [], "symbols": {}, "user_mentions": [1],
           "urls": [], "user_mentions": null})"),
         true, 1},
        {"V1WithoutUrls", false, v1Page (v1User + R"(, "entities": {"hashtags": [], "symbols": []})"), false,
         0},
        {"V1UrlsTwice", false, v1Page (v1User + R"(, "entities": {"hashtags": [], "urls": [], "urls": []})"),
         false, 0},
        {"V1MembersInOtherOrders", false,
         R"({"statuses": [{"entities": {"urls": [{"indices": [1, 2], "expanded_url": "e", "url": "u"}],
           "hashtags": [{"indices": [0, 1], "text": "a"}, {"text": "b", "indices": [2, 3], "indices": []}]},
           "user": {"screen_name": "ann", "id_str": "12345", "name": "Ann"}, "text": "t", "id_str": "1",
           "created_at": "c"}]})",
         true, 1},
        // Numbers, where the page does not read them.
        {"OddNumbers", true, v2Page (text + R"("t", "m": [0, -0, -0.5e+3, 1E2, 1e-2, 12.5E+07,
           9223372036854775807, -9223372036854775807, 0.0000000000000000000001])"),
         true, 1},
        {"ExponentOfNineDigits", true,
         v2Page (text + R"("t", "m": [1e999999999, -2E-000000000000999999999])"), true, 1},
        {"ExponentBeyondAnInt", true, v2Page (text + R"("t", "m": 1E2321234567)"), false, 0},
        {"ExponentBeyondAnIntInTheMetadata", false,
         R"({"statuses": [], "search_metadata": {"max_id": 1E02321234567890123}})", false, 0},
        {"IntegerBeyond64Bits", true, v2Page (text + R"("t", "m": 9223372036854775808)"), false, 0},
        {"LeadingZero", true, v2Page (text + R"("t", "m": 007)"), false, 0},
        {"NumberWithoutDigits", true, v2Page (text + R"("t", "m": -)"), false, 0},
        {"FractionWithoutDigits", true, v2Page (text + R"("t", "m": 1.)"), false, 0},
        {"LongFractionAndExponent", true, v2Page (text + R"("t", "m": 1.25e300)"), true, 1},
        {"FractionBeyond64Bits", true, v2Page (text + R"("t", "lat": 0.12345678901234567890)"), true, 1},
        {"V1FractionBeyond64Bits", false,
         v1Page (v1User + ", " + v1Entities + R"(, "lat": -9223372036854775807.999999999999999999999)"), true,
         1},

        // Members missing or of another kind.
        {"OnlyAnId", true, R"({"data": [{"id": "5"}]})", true, 1},
        {"AuthorNotIncluded", true, R"({"data": [{"id": "5", "author_id": "999", "text": "t"}]})", true, 1},
        {"UsersOfOtherShapes", true,
         R"({"data": [{"id": "5", "author_id": "1"}], "includes": {"users": [1, "x",
           {"id": "1", "name": "first"}, {"id": "1", "name": "second"}]}})",
         true, 1},
        {"IncludesAnArray", true, R"({"data": [{"id": "5", "author_id": "1"}], "includes": [{"users": []}]})",
         true, 1},
        {"EmptyEntities", true, v2Page (R"("entities": {})"), true, 1},
        {"NoId", true, R"({"data": [{"text": "no id"}]})", false, 0},
        {"NumericId", true, R"({"data": [{"id": 5}]})", false, 0},
        {"NullText", true, v2Page (R"("text": null)"), false, 0},
        {"DataNotAnArray", true, R"({"data": {"id": "5"}})", false, 0},
        {"EntitiesNull", true, v2Page (R"("entities": null)"), false, 0},
        {"HashtagNotAnObject", true, v2Page (R"("entities": {"hashtags": ["a"]})"), false, 0},
        {"V1WithoutEntities", false, v1Page (v1User), false, 0},
        {"V1WithoutHashtags", false, v1Page (v1User + R"(, "entities": {"urls": []})"), false, 0},
        {"V1UserNotAnObject", false, v1Page (R"("user": "ann", )" + v1Entities), false, 0},
        {"V1WithoutStatuses", false, R"({"search_metadata": {}})", false, 0},

        // Replies the judgement decides.
        {"V2PartialError", true, v2Page (text + R"("t")", R"(, "errors": [{"title": "Not Found Error"}])"),
         false, 0},
        {"V2Problem", true, R"({"title": "Too Many Requests", "status": 429})", false, 0},
        {"V1Errors", false, R"({"errors": [{"code": 88, "message": "Rate limit exceeded"}]})", false, 0},

        // Text the lenient reader takes or refuses otherwise.
        {"DuplicateMember", true, v2Page (text + R"("first", "text": "second")"), false, 0},
        {"EmptyMemberName", true, v2Page (text + R"("t", "": 1)"), false, 0},
        {"SingleQuotes", true, R"({"data": [{'id': '5'}]})", false, 0},
        {"TrailingText", true, R"({"meta": {}} x)", false, 0},
        {"TrailingComma", true, R"({"data": [{"id": "5"},]})", false, 0},
        {"TopLevelArray", true, R"([{"id": "5"}])", false, 0},
        {"Empty", true, "", false, 0},
        {"CutOff", true, R"({"data": [{"id": "5")", false, 0},
        {"NestedTooDeep", true,
         v2Page (text + R"("t", "m": )" + std::string (64, '[') + std::string (64, ']')), false, 0},
        {"NestedAsDeepAsAllowed", true,
         v2Page (text + R"("t", "m": )" + std::string (61, '[') + std::string (61, ']')), true, 1},
    };
}

class SearchPageReading : public ::testing::TestWithParam<PageCase>
{
};

TEST_P (SearchPageReading, TakesOnlyWhatItReadsAsBefore)
{
    const auto& page = GetParam();
    std::vector<Tweet> tweets;
    bool taken = false;
    std::optional<std::vector<Tweet>> before;

    if (page.v2)
    {
        TwitterV2SearchPageReader reader;
        taken = fuzz::readSearchPage (reader, page.reply);
        tweets = reader.getTweets();
        before =
            fuzz::readSearchPageAsBefore<TwitterV2ReplyAnalyzer, TwitterV2SearchResultAnalyzer> (page.reply);
    }
    else
    {
        TwitterSearchPageReader reader;
        taken = fuzz::readSearchPage (reader, page.reply);
        tweets = reader.getTweets();
        before = fuzz::readSearchPageAsBefore<TwitterReplyAnalyzer, TwitterSearchResultAnalyzer> (page.reply);
    }

    ASSERT_EQ (taken, page.taken);

    if (! taken)
    {
        EXPECT_TRUE (tweets.empty());
        return;
    }

    ASSERT_TRUE (before.has_value()) << "the older reading fails on a reply the page reader takes";
    EXPECT_EQ (static_cast<int> (tweets.size()), page.numTweets);
    EXPECT_TRUE (tweets == *before);
    EXPECT_EQ (fuzz::checkSearchPage (page.reply.data(), page.reply.size()), juce::String());
}

INSTANTIATE_TEST_SUITE_P (Replies, SearchPageReading, ::testing::ValuesIn (makeCases()),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

// The older reading is the yardstick above; these pin what both give.
TEST (SearchPageReader, DecodesEscapesAndKeepsAuthorsInOrder)
{
    TwitterV2SearchPageReader reader;
    const std::string reply =
        R"({"data": [{"id": "7", "author_id": "1", "text": "\"q\" \\ \/ \n\t\u00e9\u97f3 )"
        "\xf0\x9f\x8e\xb9"
        R"(",
        "entities": {"urls": [{"url": "s1", "expanded_url": "e1"}, {"expanded_url": "e2"}],
                     "hashtags": [{"tag": "x"}]}}],
        "includes": {"users": [{"id": "1", "name": "first", "username": "one"}, {"id": "1", "name": "second"}]}})";

    ASSERT_TRUE (reader.read (reply.data(), reply.size()));
    ASSERT_EQ (reader.getTweets().size(), 1u);
    const auto& tweet = reader.getTweets()[0];
    EXPECT_EQ (tweet.getText(),
               juce::String::fromUTF8 ("\"q\" \\ / \n\t\xc3\xa9\xe9\x9f\xb3 \xf0\x9f\x8e\xb9"));
    EXPECT_EQ (tweet.getFromUser(), TwitterUser ("1", "first", "one", {}));
    EXPECT_EQ (tweet.getUrls(), juce::StringArray ("e1", "e2"));
    EXPECT_EQ (tweet.getShortUrls(), juce::StringArray ("s1", ""));
    EXPECT_EQ (tweet.getHashtags(), juce::StringArray ("x"));
}

// Tweets of a page that name the same hashtags share one list of them: a
// change to one tweet's hashtags changes no other's.
TEST (SearchPageReader, TweetsNamingTheSameHashtagsChangeApart)
{
    TwitterV2SearchPageReader reader;
    const std::string reply =
        R"({"data": [{"id": "1", "entities": {"hashtags": [{"tag": "a"}, {"tag": "b"}]}},
        {"id": "2", "entities": {"hashtags": [{"tag": "a"}, {"tag": "b"}]}}]})";

    ASSERT_TRUE (reader.read (reply.data(), reply.size()));
    auto tweets = reader.getTweets();
    ASSERT_EQ (tweets.size(), 2u);
    auto copy = tweets[1];

    tweets[0].addHashtag ("c");
    copy.addHashtag ("d");

    EXPECT_EQ (tweets[0].getHashtags(), juce::StringArray ("a", "b", "c"));
    EXPECT_EQ (tweets[1].getHashtags(), juce::StringArray ("a", "b"));
    EXPECT_EQ (copy.getHashtags(), juce::StringArray ("a", "b", "d"));
    EXPECT_EQ (reader.getTweets()[0].getHashtags(), juce::StringArray ("a", "b"));

    // Compared, written and read back by their hashtags, however they are kept.
    Tweet written;
    ASSERT_TRUE (written.fromXml (*tweets[1].toXml()));
    EXPECT_TRUE (written == tweets[1]);
    EXPECT_FALSE (tweets[0] == tweets[1]);
}

TEST (StrictJsonReader, RefusesMalformedUtf8InStrings)
{
    for (const std::string bytes : {"\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"",
                                    "\"\xe9\x9f\"", "\"\x80\"", "\"\xf8\x88\x80\x80\x80\""})
    {
        StrictJsonReader json (bytes.data(), bytes.size());
        juce::String value;
        EXPECT_FALSE (json.readString (value)) << juce::String::toHexString (bytes.data(), (int)bytes.size());
        EXPECT_TRUE (json.failed());
    }
}

TEST (StrictJsonReader, StaysFailedAfterAFailure)
{
    const std::string text = R"({"a": x, "b": "y"})";
    StrictJsonReader json (text.data(), text.size());

    ASSERT_TRUE (json.enterObject());
    ASSERT_TRUE (json.nextMember());
    EXPECT_FALSE (json.skipValue());
    EXPECT_FALSE (json.nextMember());
    EXPECT_FALSE (json.isAtEnd());
    EXPECT_TRUE (json.failed());
}

TEST (StrictJsonReader, EntersAsDeepAsAllowedAndNoFurtherHoweverDeepTheText)
{
    const std::string text (1000000, '[');
    StrictJsonReader json (text.data(), text.size());

    for (int depth = 1; depth <= StrictJsonReader::maximumDepth; ++depth)
    {
        ASSERT_TRUE (json.enterArray()) << depth;

        if (depth < StrictJsonReader::maximumDepth)
        {
            ASSERT_TRUE (json.nextElement()) << depth;
        }
    }

    EXPECT_FALSE (json.nextElement() && json.enterArray());
    EXPECT_TRUE (json.failed());
}

TEST (StrictJsonReader, StepsThroughNestedValuesByTheirKinds)
{
    // Each level closed gives the one around it back, object or array, and
    // its place after its first member or element.
    const std::string text = R"([{"a": [[], {"b": [1]}], "c": {}}, [{"d": 2}, [3]], 4])";
    StrictJsonReader json (text.data(), text.size());

    ASSERT_TRUE (json.enterArray() && json.nextElement() && json.enterObject() && json.nextMember());
    ASSERT_TRUE (json.enterArray() && json.nextElement() && json.skipValue() && json.nextElement());
    ASSERT_TRUE (json.enterObject() && json.nextMember() && json.skipValue());
    ASSERT_FALSE (json.nextMember());
    ASSERT_FALSE (json.nextElement());
    ASSERT_TRUE (json.nextMember() && json.getMemberName() == "c" && json.skipValue());
    ASSERT_FALSE (json.nextMember());
    ASSERT_TRUE (json.nextElement() && json.enterArray() && json.nextElement() && json.skipValue());
    ASSERT_TRUE (json.nextElement() && json.skipValue());
    ASSERT_FALSE (json.nextElement());
    ASSERT_TRUE (json.nextElement() && json.skipValue());
    ASSERT_FALSE (json.nextElement());
    EXPECT_TRUE (json.isAtEnd());
}

TEST (StrictJsonReader, FailsOnMisuse)
{
    const std::string text = R"({"a": ["x", 1], "b": {}})";

    const std::pair<const char*, std::function<bool (StrictJsonReader&)>> misuses[] = {
        {"a member's value left unread",
         [] (auto& json) { return json.enterObject() && json.nextMember() && json.nextMember(); }},
        {"an element asked for in an object",
         [] (auto& json) { return json.enterObject() && json.nextElement(); }},
        {"a value read before its member",
         [] (auto& json)
         {
             juce::String s;
             return json.enterObject() && json.readString (s);
         }},
        {"an array entered as an object",
         [] (auto& json) { return json.enterObject() && json.nextMember() && json.enterObject(); }},
        {"a second top-level value", [] (auto& json) { return json.skipValue() && json.skipValue(); }},
        {"an element asked for in the object after its array closed", [] (auto& json)
         { return json.enterObject() && json.nextMember() && json.skipValue() && json.nextElement(); }},
        {"a member asked for in an array inside the object", [] (auto& json)
         { return json.enterObject() && json.nextMember() && json.enterArray() && json.nextMember(); }},
        {"a member asked for after the object closed",
         [] (auto& json)
         {
             return json.enterObject() && json.nextMember() && json.skipValue() && json.nextMember() &&
                    json.enterObject() && ! json.nextMember() && ! json.nextMember() && json.nextMember();
         }},
    };

    for (const auto& [name, misuse] : misuses)
    {
        StrictJsonReader json (text.data(), text.size());
        EXPECT_FALSE (misuse (json)) << name;
        EXPECT_TRUE (json.failed()) << name;
        EXPECT_FALSE (json.skipValue()) << name;
    }
}
} // namespace
