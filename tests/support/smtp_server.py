"""A mail server for tests: SMTP on 127.0.0.1 that accepts mail only after STARTTLS and a login.

  smtp_server.py serve FOLDER MODE LOGIN PASSWORD [hold]
      Makes a test CA and a server certificate with openssl in FOLDER, listens on a free port and
      prints "PORT <n>" once it accepts connections. MODE "trusted": the server's certificate is
      signed by FOLDER/ca.pem; "untrusted": it is self-signed, so FOLDER/ca.pem does not vouch for
      it. Every mail received is saved as FOLDER/mail-<n>.eml, with its envelope (sender, then one
      recipient a line) in FOLDER/mail-<n>.envelope. With "hold" the server, once it has a mail's
      content, writes FOLDER/holding and answers only after FOLDER/release appears, so a test sees
      its client in the middle of a send. The server stops when its standard input closes.

  smtp_server.py decode FILE
      Prints the mail in FILE as JSON: decoded subject, from, to, the text body and every attachment
      (file name, content type, content in base64); the body's lines end in "\n".
"""

import asyncio
import base64
import json
import os
import ssl
import subprocess
import sys

EC_KEY = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
SERVER_NAMES = "subjectAltName=DNS:localhost,IP:127.0.0.1"


def openssl(folder, *arguments):
    subprocess.run(["openssl", *arguments], cwd=folder, check=True, capture_output=True)


def make_certificates(folder, trusted):
    openssl(folder, "req", "-x509", *EC_KEY, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
            "-subj", "/CN=Quorvel test CA", "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    if trusted:
        with open(os.path.join(folder, "server.ext"), "w") as ext:
            ext.write(SERVER_NAMES + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
        openssl(folder, "req", *EC_KEY, "-keyout", "server.key", "-out", "server.csr",
                "-subj", "/CN=localhost")
        openssl(folder, "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext")
    else:
        openssl(folder, "req", "-x509", *EC_KEY, "-keyout", "server.key", "-out", "server.pem",
                "-days", "2", "-subj", "/CN=localhost", "-addext", SERVER_NAMES)


class SavingHandler:
    def __init__(self, folder, hold):
        self.folder = folder
        self.hold = hold
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        if self.hold:
            open(os.path.join(self.folder, "holding"), "w").close()
            while not os.path.exists(os.path.join(self.folder, "release")):
                await asyncio.sleep(0.02)
        self.count += 1
        base = os.path.join(self.folder, "mail-%d" % self.count)
        with open(base + ".envelope.part", "w") as part:
            part.write("\n".join([envelope.mail_from, *envelope.rcpt_tos]) + "\n")
        os.replace(base + ".envelope.part", base + ".envelope")
        with open(base + ".eml.part", "wb") as part:
            part.write(envelope.original_content or envelope.content)
        os.replace(base + ".eml.part", base + ".eml")
        return "250 Message accepted"


def serve(folder, mode, login, password, hold=None):
    from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

    make_certificates(folder, mode == "trusted")
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(os.path.join(folder, "server.pem"), os.path.join(folder, "server.key"))
    handler = SavingHandler(folder, hold == "hold")
    expected = LoginPassword(login.encode(), password.encode())

    def authenticate(server, session, envelope, mechanism, data):
        return AuthResult(success=isinstance(data, LoginPassword) and data == expected, handled=False)

    def make_session():
        return SMTP(handler, hostname="localhost", tls_context=context, require_starttls=True,
                    auth_required=True, auth_require_tls=True, authenticator=authenticate)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(make_session, "127.0.0.1", 0))
    port = server.sockets[0].getsockname()[1]

    def stop_on_closed_input():
        if not os.read(sys.stdin.fileno(), 4096):
            loop.stop()

    loop.add_reader(sys.stdin.fileno(), stop_on_closed_input)
    print("PORT %d" % port, flush=True)
    loop.run_forever()
    server.close()


def decode(path):
    from email import policy
    from email.parser import BytesParser

    with open(path, "rb") as source:
        mail = BytesParser(policy=policy.default).parse(source)
    body = mail.get_body(preferencelist=("plain",))
    attachments = [{"name": part.get_filename(), "type": part.get_content_type(),
                    "content": base64.b64encode(part.get_payload(decode=True)).decode()}
                   for part in mail.iter_attachments()]
    print(json.dumps({"subject": str(mail["Subject"]), "from": str(mail["From"]), "to": str(mail["To"]),
                      "date": str(mail["Date"]), "messageId": str(mail["Message-ID"]),
                      "body": body.get_content().replace("\r\n", "\n") if body else None, "attachments": attachments},
                     ensure_ascii=False))


if __name__ == "__main__":
    if sys.argv[1] == "serve":
        serve(*sys.argv[2:7])
    else:
        decode(sys.argv[2])
