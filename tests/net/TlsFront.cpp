/*
 * Makes short-lived certificates with OpenSSL and puts a TLS end before a plain server, so that a
 * test can choose what its client is shown. The front listens on a free loopback port and starts a
 * thread, which accepts one client, shakes hands, connects to the plain port and copies bytes both
 * ways until either end closes. The thread uses the context and the listener, so both are ready
 * before it starts and outlast it.
 */
#include "tests/net/TlsFront.h"

#include <csignal>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cb {

namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free_all)>;

void AddExtension(X509& a_certificate, int a_kind, const std::string& a_value)
{
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, a_kind, a_value.c_str());
    // The certificate takes a copy, so the extension is still ours to free. The -1 appends it.
    X509_add_ext(&a_certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

uint16_t PortOf(int a_socket)
{
    const std::unique_ptr<BIO_ADDR, decltype(&BIO_ADDR_free)> address(BIO_ADDR_new(), BIO_ADDR_free);
    BIO_sock_info_u info{address.get()};
    BIO_sock_info(a_socket, BIO_SOCK_INFO_ADDRESS, &info);
    // The raw port is in network byte order. The listener was bound to port 0, so this is the only
    // way to learn which one the system picked.
    return be16toh(BIO_ADDR_rawport(address.get()));
}

int ListenOnLoopback()
{
    BIO_ADDRINFO* loopback = nullptr;
    BIO_lookup("127.0.0.1", "0", BIO_LOOKUP_SERVER, AF_INET, SOCK_STREAM, &loopback);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    BIO_listen(listener, BIO_ADDRINFO_address(loopback), 0);
    BIO_ADDRINFO_free(loopback);
    return listener;
}

// False once the source has closed.
bool Copy(BIO& a_from, BIO& a_to)
{
    // A TLS record holds at most 16384 bytes of plain text, so one read empties it. With a smaller
    // buffer the rest would wait inside OpenSSL, where poll cannot see it.
    std::array<char, 16384> bytes{};
    const int size = BIO_read(&a_from, bytes.data(), bytes.size());
    return size > 0 && BIO_write(&a_to, bytes.data(), size) == size;
}

} // namespace

Certificate::Certificate(const std::string& a_name, const Certificate* a_issuer)
    : key(EVP_EC_gen("P-256"), EVP_PKEY_free), x509(X509_new(), X509_free)
{
    constexpr long kHour = 3600;
    // An authority is its own issuer. That works because the key and the x509 are already made by
    // the initialisers.
    const Certificate& issuer = a_issuer ? *a_issuer : *this;
    const std::vector<unsigned char> name(a_name.begin(), a_name.end());
    X509_set_version(x509.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), kHour);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509.get()), "CN", MBSTRING_ASC, name.data(),
                               static_cast<int>(name.size()), -1, 0);
    // The subject must be set by now: for an authority, it is the very name copied here.
    X509_set_issuer_name(x509.get(), X509_get_subject_name(issuer.x509.get()));
    X509_set_pubkey(x509.get(), key.get());
    // Clients compare the host with the alternative name, and accept as an issuer only a
    // certificate marked as an authority.
    if (a_issuer)
        AddExtension(*x509, NID_subject_alt_name, "DNS:" + a_name);
    else
        AddExtension(*x509, NID_basic_constraints, "critical,CA:TRUE");
    // The signature covers all the fields above, so it comes last.
    X509_sign(x509.get(), issuer.key.get(), EVP_sha256());
}

std::string Certificate::ToPem() const
{
    const Bio memory(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(memory.get(), x509.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the memory BIO and is copied before that is freed.
    return {text, text + size};
}

TlsFront::TlsFront(const Certificate& a_certificate, uint16_t a_plainPort)
    : m_context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free), m_listener(ListenOnLoopback()),
      m_port(PortOf(m_listener))
{
    // A client that refuses the certificate hangs up in the middle of the handshake.
    std::signal(SIGPIPE, SIG_IGN);
    // The context takes its own references, so the certificate need not outlive this call.
    SSL_CTX_use_certificate(m_context.get(), a_certificate.x509.get());
    SSL_CTX_use_PrivateKey(m_context.get(), a_certificate.key.get());
    m_thread = std::thread(&TlsFront::Relay, this, a_plainPort);
}

TlsFront::~TlsFront()
{
    // Wakes the thread if it still waits in accept. A connection in progress is not cut, so one of
    // its ends must have closed or the join blocks. The descriptor is closed last, while no thread
    // can use it.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
}

void TlsFront::Relay(uint16_t a_plainPort)
{
    const int client = accept(m_listener, nullptr, nullptr);
    // The TLS layer sits on top of the socket, and freeing the chain closes the client too.
    const Bio secure(BIO_push(BIO_new_ssl(m_context.get(), 0), BIO_new_socket(client, BIO_CLOSE)), BIO_free_all);
    const Bio plain(BIO_new_connect(fmt::format("127.0.0.1:{}", a_plainPort).c_str()), BIO_free_all);
    if (BIO_do_handshake(secure.get()) != 1 || BIO_do_connect(plain.get()) != 1)
        return;

    std::array<pollfd, 2> ends = {{{client, POLLIN}, {static_cast<int>(BIO_get_fd(plain.get(), nullptr)), POLLIN}}};
    while (poll(ends.data(), ends.size(), -1) > 0) {
        // If both ends are ready, the client goes first and the other is served on the next turn.
        // A hang-up also sets revents; the read then fails and ends the relay.
        if (!(ends[0].revents ? Copy(*secure, *plain) : Copy(*plain, *secure)))
            return;
    }
}

} // namespace cb
