// Certificates made on the spot, and a TLS front that serves one of them before a plain server.
#pragma once

#include <memory>
#include <openssl/ssl.h>
#include <string>
#include <thread>

namespace cb {

struct Certificate {
    // Without an issuer it is an authority, signed by itself.
    explicit Certificate(const std::string& a_name, const Certificate* a_issuer = nullptr);

    std::string ToPem() const;

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key;
    std::unique_ptr<X509, decltype(&X509_free)> x509;
};

// Relays one connection.
class TlsFront {
public:
    TlsFront(const Certificate& a_certificate, uint16_t a_plainPort);
    ~TlsFront();

    uint16_t Port() const { return m_port; }

private:
    void Relay(uint16_t a_plainPort);

    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_context;
    int m_listener;
    uint16_t m_port = 0;
    std::thread m_thread;
};

} // namespace cb
