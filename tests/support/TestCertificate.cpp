/*
 * Makes two fresh P-256 key pairs, a self-signed CA certificate and a server certificate signed
 * with the CA's key, then writes them as PEM files. Each certificate is filled in by makeCert,
 * given its extensions by addExtension and signed last, because the signature covers everything
 * set before it. The CA's private key is never written, so nothing more can be signed with it once
 * make returns.
 */
#include "tests/support/TestCertificate.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace engine::testing {

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// The context lets values such as "hash" and "keyid:always" be worked out from the subject's key
// and the issuer's certificate. X509_add_ext stores a copy, so the extension is freed here either
// way.
bool addExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  if (!ext) return false;
  const bool ok = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return ok;
}

Cert makeCert(EVP_PKEY* key, const std::string& commonName, long serial, X509* issuer) {
  Cert cert(X509_new());
  if (!cert) return nullptr;
  // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  // Valid from an hour ago, which tolerates a checking clock that runs slightly behind.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Whisker Dash tests"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
  // Without an issuer the certificate names itself, so the subject must be complete by now.
  X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
  return cert;
}

bool writePem(const std::filesystem::path& file, X509* cert, EVP_PKEY* key) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  const bool ok = cert ? PEM_write_X509(f, cert) == 1
                       : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  // fclose comes first so that the file is closed even after a failed write; it also reports
  // errors from the final flush.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

std::optional<TestCertificate> TestCertificate::make(const std::filesystem::path& folder,
                                                     const std::vector<std::string>& hostNames) {
  Key caKey(EVP_EC_gen("P-256"));
  Key serverKey(EVP_EC_gen("P-256"));
  if (!caKey || !serverKey) return std::nullopt;

  Cert ca = makeCert(caKey.get(), "Whisker Dash Test CA", 1, nullptr);
  if (!ca) return std::nullopt;
  // The subject key identifier must be in place before the server certificate's authority key
  // identifier is derived from it.
  bool ok = addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE") &&
            addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign") &&
            addExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash") &&
            X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0;

  const std::string commonName = hostNames.empty() ? std::string("127.0.0.1") : hostNames.front();
  Cert server = makeCert(serverKey.get(), commonName, 2, ca.get());
  std::string altNames;
  for (const std::string& host : hostNames) altNames += "DNS:" + host + ",";
  altNames += "IP:127.0.0.1";
  ok = ok && server && addExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE") &&
       addExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
       addExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth") &&
       addExtension(server.get(), ca.get(), NID_subject_alt_name, altNames) &&
       addExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always") &&
       X509_sign(server.get(), caKey.get(), EVP_sha256()) > 0;
  if (!ok) return std::nullopt;

  TestCertificate out;
  out.caFile_ = folder / "ca.pem";
  out.certFile_ = folder / "server.pem";
  out.keyFile_ = folder / "server.key";
  // A failure here can leave earlier files behind in the folder.
  if (!writePem(out.caFile_, ca.get(), nullptr) || !writePem(out.certFile_, server.get(), nullptr) ||
      !writePem(out.keyFile_, nullptr, serverKey.get()))
    return std::nullopt;
  return out;
}

}  // namespace engine::testing
