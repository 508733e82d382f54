#!/usr/bin/python3
"""Runs the PIN authorization and the account check of both dialects against
a service, every request signed by an independent implementation (oauthlib),
and prints one JSON document of what came back: the HTTP status of each step
and the account's screen name in each dialect.

    oauthlib_pin_client.py BASE_URL CONSUMER_KEY CONSUMER_SECRET
"""

import json
import re
import sys
import urllib.error
import urllib.parse
import urllib.request

from oauthlib.oauth1 import Client


def send(url, method="GET", headers=None, body=None):
    request = urllib.request.Request(url, data=body.encode() if body is not None else None,
                                     headers=headers or {}, method=method)
    try:
        with urllib.request.urlopen(request, timeout=10) as reply:
            return reply.status, reply.read().decode()
    except urllib.error.HTTPError as error:
        return error.code, error.read().decode()


def signed(client, url, method="GET"):
    form = {"Content-Type": "application/x-www-form-urlencoded"} if method == "POST" else {}
    uri, headers, body = client.sign(url, http_method=method, body="" if method == "POST" else None,
                                     headers=form)
    return send(uri, method, headers, body if method == "POST" else None)


def main():
    base, key, secret = sys.argv[1:4]
    steps = {}

    status, reply = signed(Client(key, client_secret=secret, callback_uri="oob"),
                           base + "/oauth/request_token", "POST")
    steps["request_token"] = status
    request_token = dict(urllib.parse.parse_qsl(reply))

    status, page = send(base + "/oauth/authorize?oauth_token=" + request_token.get("oauth_token", ""))
    steps["authorize_page"] = status
    status, page = send(base + "/oauth/authorize", "POST",
                        {"Content-Type": "application/x-www-form-urlencoded"},
                        urllib.parse.urlencode({"oauth_token": request_token.get("oauth_token", "")}))
    steps["pin_page"] = status
    pin = re.search(r"<code[^>]*>(\d{7})</code>", page)

    client = Client(key, client_secret=secret, resource_owner_key=request_token.get("oauth_token"),
                    resource_owner_secret=request_token.get("oauth_token_secret"),
                    verifier=pin.group(1) if pin else "")
    status, reply = signed(client, base + "/oauth/access_token", "POST")
    steps["access_token"] = status
    access = dict(urllib.parse.parse_qsl(reply))

    client = Client(key, client_secret=secret, resource_owner_key=access.get("oauth_token"),
                    resource_owner_secret=access.get("oauth_token_secret"))
    status, v2 = signed(client, base + "/2/users/me?user.fields=profile_image_url%2Cname")
    steps["v2_account"] = status
    status, v1 = signed(client, base + "/1.1/account/verify_credentials.json")
    steps["v1_account"] = status

    print(json.dumps({
        "steps": steps,
        "screen_name": access.get("screen_name"),
        "v2_username": json.loads(v2).get("data", {}).get("username") if steps["v2_account"] == 200 else None,
        "v1_screen_name": json.loads(v1).get("screen_name") if steps["v1_account"] == 200 else None,
    }))


if __name__ == "__main__":
    main()
