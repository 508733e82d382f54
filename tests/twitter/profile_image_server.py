#!/usr/bin/python3
"""A small HTTP(S) server of profile pictures for the picture cache's tests.

It listens on 127.0.0.1 on an ephemeral port and prints the port alone on
its first line of standard output, then serves until killed:

    /picture/WxH/NAME   a W x H PNG it makes (status 200)
    /missing/NAME       404 with a problem document
    /text/NAME          200 with an HTML page, which is not a picture
    /slow/SECONDS/NAME  a 48 x 48 PNG, after SECONDS seconds
    /large/BYTES/NAME   200 with a body of BYTES bytes: a 1 x 1 PNG, then zeros
    /log                the paths of every other request so far, in arrival
                        order, as a JSON list

    profile_image_server.py [--tls-cert FILE --tls-key FILE]
"""

import argparse
import json
import struct
import sys
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler

from local_test_server import serve_forever

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_chunk(kind, data):
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def make_png(width, height):
    """An opaque RGB picture, a gradient so that no two rows are alike."""
    rows = b"".join(b"\x00" + bytes(value for x in range(width)
                                     for value in (x * 7 % 256, y * 5 % 256, 128))
                    for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (PNG_SIGNATURE + png_chunk(b"IHDR", header)
            + png_chunk(b"IDAT", zlib.compress(rows)) + png_chunk(b"IEND", b""))


def make_handler(log, lock):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):
            pass

        def reply(self, status, content_type, body):
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            try:
                self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                pass  # a client that refuses a body too large hangs up

        def do_GET(self):
            parts = self.path.split("/")

            if self.path == "/log":
                with lock:
                    body = json.dumps(log).encode("utf-8")
                return self.reply(200, "application/json", body)

            with lock:
                log.append(self.path)

            try:
                if parts[1] == "picture":
                    width, height = (int(n) for n in parts[2].split("x"))
                    return self.reply(200, "image/png", make_png(width, height))
                if parts[1] == "large":
                    size = int(parts[2])
                    picture = make_png(1, 1)
                    body = picture + b"\x00" * (size - len(picture))
                    return self.reply(200, "image/png", body)
                if parts[1] == "slow":
                    time.sleep(float(parts[2]))
                    return self.reply(200, "image/png", make_png(48, 48))
                if parts[1] == "text":
                    return self.reply(200, "text/html", b"<html><body>Not here</body></html>")
            except (IndexError, ValueError):
                pass

            problem = {"title": "Not Found", "status": 404}
            self.reply(404, "application/problem+json", json.dumps(problem).encode("utf-8"))

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tls-cert")
    parser.add_argument("--tls-key")
    options = parser.parse_args()

    serve_forever(make_handler([], threading.Lock()), options.tls_cert, options.tls_key)


if __name__ == "__main__":
    sys.exit(main())
