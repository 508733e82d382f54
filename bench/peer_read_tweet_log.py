#!/usr/bin/env python3
"""Reads a tweet log the way a user's own script would: xml.etree for the
document, every field of every tweet into a record, an index by id. Prints
the mean time of one read in milliseconds, so that scripts/run-benchmarks.sh
can compare it with the librarian's own load and save."""

import sys
import time
import xml.etree.ElementTree as ElementTree


def read_user(element):
    if element is None:
        return ("", "", "", "")
    return tuple(element.findtext(name, "") for name in ("user_id", "name", "screen_name", "profile_image_url"))


def read_list(element):
    return [] if element is None else [item.text or "" for item in element.findall("item")]


def read_log(path):
    root = ElementTree.parse(path).getroot()
    tweets, index = [], {}
    for tweet in root.findall("tweet"):
        record = (tweet.findtext("id", ""), tweet.findtext("text", ""), tweet.findtext("source", ""),
                  tweet.findtext("date", ""), read_user(tweet.find("from_user")), read_user(tweet.find("to_user")),
                  read_list(tweet.find("hashtags")), read_list(tweet.find("urls")),
                  read_list(tweet.find("short_urls")))
        if record[0] and record[0] not in index:
            index[record[0]] = len(tweets)
            tweets.append(record)
    return tweets


def main():
    path = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    assert len(read_log(path)) == 1000, "not a full tweet log"

    start = time.perf_counter()
    for _ in range(repetitions):
        read_log(path)
    print("%.3f" % ((time.perf_counter() - start) * 1000.0 / repetitions))


if __name__ == "__main__":
    main()
