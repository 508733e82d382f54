"""What the Python test servers beside this file share: serving on an
ephemeral port of 127.0.0.1, over TLS when given a certificate, and telling
the test the port on the first line of standard output."""

import ssl
from http.server import ThreadingHTTPServer


def serve_forever(handler, tls_cert=None, tls_key=None):
    server = ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True

    if tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(tls_cert, tls_key)
        # The handshake happens in the request's thread, so a client that
        # refuses the certificate never stops the server.
        server.socket = context.wrap_socket(server.socket, server_side=True,
                                            do_handshake_on_connect=False)

    print(server.server_address[1], flush=True)
    server.serve_forever()
