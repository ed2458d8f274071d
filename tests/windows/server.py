"""Local test servers of the Wine download test, on 127.0.0.1 only: plain HTTP,
HTTPS with a certificate of a test CA, and HTTPS with a self-signed certificate.
Prints "ports HTTP HTTPS SELF" once all listen, then serves until killed.
   server.py CERT_DIR
"""
import http.server
import ssl
import sys
import threading

BODIES = {
    "/metar": (b"EDDT 131020Z 26010KT CAVOK 05/01 Q1013", "text/plain"),
    # Windows-1252 without a charset: the console's own code page.
    "/airlines": (b"thy T\xfcrkisch THY", "text/plain"),
}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body, kind = BODIES.get(self.path, (None, None))
        if body is None:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def serve(cert=None, key=None):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    if cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def main():
    d = sys.argv[1]
    ports = [serve(), serve(d + "/server.pem", d + "/server.key"),
             serve(d + "/self.pem", d + "/self.key")]
    print("ports", *ports, flush=True)
    threading.Event().wait()


main()
