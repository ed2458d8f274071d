// The download path of the Windows program, for the Wine tests: loads the network
// module beside itself as vellaro.exe does, fetches each URL and prints one line
// per URL, "<url> -> <body>" or "<url> -> FAILED". With --trust, a CA certificate
// (PEM) is first added to the user's root store, as an administrator would do
// for a company proxy.
//   vellaro_win_http [--trust CA.pem] URL...
#include "platform/qt/LazyHttpService.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <wincrypt.h>

namespace {

bool trust(const QString& pemFile) {
    QFile f(pemFile);
    if (!f.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray pem = f.readAll();
    const QByteArray begin("-----BEGIN CERTIFICATE-----");
    const QByteArray end("-----END CERTIFICATE-----");
    const qsizetype from = pem.indexOf(begin);
    const qsizetype to = pem.indexOf(end);
    if (from < 0 || to < from) {
        return false;
    }
    const QByteArray der =
        QByteArray::fromBase64(pem.mid(from + begin.size(), to - from - begin.size()));
    HCERTSTORE store =
        CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
    if (store == nullptr) {
        return false;
    }
    const BOOL added = CertAddEncodedCertificateToStore(
        store, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(der.constData()), DWORD(der.size()),
        CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    CertCloseStore(store, 0);
    return added != FALSE;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.first() == QLatin1String("--trust")) {
        if (!trust(args.at(1))) {
            std::fprintf(stderr, "cannot trust %s\n", qPrintable(args.at(1)));
            return 1;
        }
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fputs("usage: vellaro_win_http [--trust CA.pem] URL...\n", stderr);
        return 2;
    }
    vellaro::qt::LazyHttpService http(vellaro::qt::LazyHttpService::defaultFolders());
    for (const QString& url : args) {
        const QString body = http.get(url);
        std::printf("%s -> %s\n", qPrintable(url),
                    body.isEmpty() ? "FAILED" : body.trimmed().toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}
