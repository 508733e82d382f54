#!/usr/bin/python3
"""A small HTTP(S) server that checks the OAuth 1.0a signature of every
request it receives with an independent implementation (oauthlib).

It listens on 127.0.0.1 on an ephemeral port and prints the port alone on
its first line of standard output. A request whose signature, consumer key,
token, nonce (never seen before) and timestamp check out is answered 200 with
a JSON document describing what arrived; any other gets 401 with a problem
document. Runs until killed.

    oauth_check_server.py --consumer-key KEY --consumer-secret SECRET
                          [--token KEY SECRET]... [--tls-cert FILE --tls-key FILE]
"""

import argparse
import json
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from oauthlib.oauth1 import RequestValidator, SignatureOnlyEndpoint


class Validator(RequestValidator):
    def __init__(self, consumer_key, consumer_secret, tokens):
        super().__init__()
        self.consumer_key = consumer_key
        self.consumer_secret = consumer_secret
        self.tokens = tokens
        self.seen_nonces = set()
        self.lock = threading.Lock()

    enforce_ssl = False
    allowed_signature_methods = ("HMAC-SHA1",)
    dummy_client = "dummy-client"
    dummy_access_token = "dummy-token"

    def check_client_key(self, client_key):
        return True

    def check_nonce(self, nonce):
        # The client promises nonces of 32 or more characters.
        return len(nonce) >= 32 and nonce.isalnum()

    def validate_client_key(self, client_key, request):
        return client_key == self.consumer_key

    def get_client_secret(self, client_key, request):
        return self.consumer_secret if client_key == self.consumer_key else "dummy"

    def get_access_token_secret(self, client_key, token, request):
        return self.tokens.get(token, "dummy")

    def validate_timestamp_and_nonce(self, client_key, timestamp, nonce, request,
                                     request_token=None, access_token=None):
        with self.lock:
            if nonce in self.seen_nonces:
                return False
            self.seen_nonces.add(nonce)
            return True


def make_handler(endpoint, scheme):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):
            pass

        def check(self):
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(length).decode("utf-8") if length else ""
            uri = "%s://%s%s" % (scheme, self.headers.get("Host"), self.path)
            headers = {name: value for name, value in self.headers.items()}
            valid, request = endpoint.validate_request(uri, self.command, body or None, headers)

            if valid:
                status = 200
                reply = {"method": self.command, "path": self.path, "body": body,
                         "content_type": self.headers.get("Content-Type", ""),
                         "oauth": dict(request.oauth_params)}
            else:
                status = 401
                reply = {"title": "Unauthorized", "type": "about:blank", "status": 401,
                         "detail": "The request's OAuth signature was refused."}

            data = json.dumps(reply).encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.send_header("x-rate-limit-reset", "1700000900")
            self.end_headers()
            self.wfile.write(data)

        do_GET = check
        do_POST = check
        do_DELETE = check

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--consumer-key", required=True)
    parser.add_argument("--consumer-secret", required=True)
    parser.add_argument("--token", nargs=2, action="append", default=[], metavar=("KEY", "SECRET"))
    parser.add_argument("--tls-cert")
    parser.add_argument("--tls-key")
    options = parser.parse_args()

    validator = Validator(options.consumer_key, options.consumer_secret, dict(options.token))
    scheme = "https" if options.tls_cert else "http"
    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(SignatureOnlyEndpoint(validator), scheme))
    server.daemon_threads = True

    if options.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.tls_cert, options.tls_key)
        # The handshake happens in the request's thread, so a client that
        # refuses the certificate never stops the server.
        server.socket = context.wrap_socket(server.socket, server_side=True,
                                            do_handshake_on_connect=False)

    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
