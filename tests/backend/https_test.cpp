/*
 * Checks that CurlTransport verifies certificates, against a TLS server on this machine. The
 * fixture makes a key and a certificate, saves the certificate as a file that a client can be told
 * to trust, and starts the server with both. Fetch joins what a request and a download bring into
 * one string, so an empty result means that both were refused.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <thread>

#include "backend/curl_transport.h"
#include "backend/handle.h"
#include "support/temp_dir.h"

namespace tormelix::backend {
namespace {

// A server with a certificate for "localhost" that it has signed itself.
class HttpsTest : public testing::Test {
 protected:
  HttpsTest() {
    // Keeps a proxy set in the environment from being asked for these local addresses.
    setenv("no_proxy", "*", 1);
    const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Handle<X509, X509_free> certificate(X509_new());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The temporary handle closes the file at the end of this statement, so it is complete before
    // a client reads it.
    PEM_write_bio_X509(Handle<BIO, BIO_free>(BIO_new_file(certificateFile.c_str(), "w")).get(), certificate.get());

    server_.emplace(certificate.get(), key.get());
    server_->Get("/", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }
  ~HttpsTest() override { server_->stop(); }

  // What a request and a download bring.
  std::string Fetch(CurlTransport http, const std::string& host) {
    const std::string url = "https://" + host + ":" + std::to_string(port_) + "/";
    std::string text;
    http.Send({.url = url}, [&](const HttpResponse& response) { text = response.text; });
    http.Download({url, folder / "file"});
    while (http.IsBusy()) http.Poll();
    return text + ReadFile(folder / "file").value_or("");
  }

  TempDir folder;
  const std::string certificateFile = folder / "certificate.pem";

 private:
  std::optional<httplib::SSLServer> server_;
  int port_ = 0;
  std::jthread thread_;
};

TEST_F(HttpsTest, OnlyATrustedCertificateForTheRightNameIsAccepted) {
  EXPECT_EQ(Fetch(CurlTransport(), "localhost"), "");
  EXPECT_EQ(Fetch(CurlTransport(certificateFile), "127.0.0.1"), "");
  // The successful fetch comes last because its file stays in the folder and would add "hello" to
  // a later result.
  EXPECT_EQ(Fetch(CurlTransport(certificateFile), "localhost"), "hellohello");
}

}  // namespace
}  // namespace tormelix::backend
