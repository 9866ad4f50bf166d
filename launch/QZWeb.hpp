#pragma once
// The one-request web component through which the game talks to the maker's promotion and ad
// server. Each request gets an object of its own:
//
//   QuorzelWeb::QZWeb* web = QuorzelWeb::QZWeb::Instance();
//   web->retrieveText(ServerConfig::url("/android/ad/pread/pread.pl"), form, 2, 3);
//   ... once per frame: if (web->status) { read web->error, then web->textResult; web->destroyInstance(); }
//
// The request routine (all times real time since the app started, unaffected by the time scale):
//   1. after an earlier TLS failure of this run (isOldSSL) the server's Android host in the
//      address is replaced by its SSL-fallback host; requestedUrl takes the address;
//   2. offline by QZNetwork::QZOnline: finished at once with "QZWEB ERROR loading page (no network)!";
//   3. the request is sent: a POST of the form when one is given, else a GET;
//   4. it waits, checking at the end of every frame, until the reply is there, or timeout1
//      seconds have passed (0 means 7 s);
//   5. a reply that is an http or https address (not the store site's, not containing
//      "Not Found") is followed once, its line feeds removed: the form is posted again only when
//      the address is https, an http address is fetched by a GET without the form;
//   6. the followed request waits as in step 4 with timeout2 (0: it fails unless already there);
//   7. success needs a reply without error, without "Not Found" and longer than 1 character
//      (for every kind), and for "image" a picture that decodes;
//   8. success: status, the result of the kind, and filename (the final address after its last "/");
//   9. failure: status, error "QZWEB ERROR loading page: " + the transport's error text
//      (nothing after it on a time-out or a "Not Found" reply). A TLS failure (an error text
//      holding "SSLException" or "Unknown Error") switches the run once to the SSL-fallback host
//      and starts the routine over on this object within the same frame; other failures without
//      an answer, or with an error text holding none of "40", "50", "30" (no HTTP status), call
//      QZNetwork::QZOffline once `counter` reaches `maxerrors`.
//
// The first step runs inside the retrieve call, so `status` is false when it returns (or
// already true with the no-network error). Several requests may run at once; they share only
// isOldSSL and the QZNetwork fields. Without doNotDestroy the object ends with its scene,
// which cancels the request.
//
//   onDestroy()  cancels a request still running.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/platform/HttpForm.hpp"

namespace engine {
class HttpRequest;
class Texture;
}  // namespace engine

namespace QuorzelWeb {

class QZWeb : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "QZWebInstance";
  static constexpr std::string_view kErrorPrefix = "QZWEB ERROR loading page: ";
  static constexpr std::string_view kNoNetworkError = "QZWEB ERROR loading page (no network)!";
  static constexpr float kDefaultFirstTimeout = 7.0f;

  // Request kinds.
  static constexpr std::string_view kText = "text";
  static constexpr std::string_view kTextNoRedirect = "textnoredirect";
  static constexpr std::string_view kBinary = "binary";
  static constexpr std::string_view kImage = "image";

  using Form = std::optional<engine::HttpForm>;  // unset: a GET

  bool status = false;  // false while the request runs; true once it finished, either way
  std::string textResult;
  std::shared_ptr<engine::Texture> imageResult;      // unset unless an image request succeeded
  std::optional<std::vector<std::uint8_t>> bytesResult;  // unset unless a binary request succeeded
  std::string filename;                 // the final address after its last "/" (success only)
  std::optional<std::string> error;     // unset on success
  std::string requestedUrl;             // the first address (after the SSL switch)
  bool printDebug = false;
  std::int32_t counter = 0;    // failures of this object, reset by a success
  std::int32_t maxerrors = 2;  // failure count from which the offline mark is set

  // Once set, every later request of the run that names the server's Android host goes to its
  // SSL-fallback host instead.
  static bool isOldSSL;

  // Makes a new object "QZWebInstance" carrying a fresh QZWeb, one per request.
  static QZWeb* Instance();

  void retrieveText(std::string myURL, Form form, float timeout1, float timeout2, bool doNotDestroy);
  void retrieveText(std::string myURL, Form form, float timeout1, float timeout2);
  // A "textnoredirect" request: an address answered in the reply is never followed, whatever
  // noRedirect holds.
  void retrieveText(std::string myURL, Form form, bool noRedirect, float timeout1, float timeout2);
  void retrieveBinary(std::string myURL, Form form, float timeout1, float timeout2, bool doNotDestroy);
  void retrieveBinary(std::string myURL, Form form, float timeout1, float timeout2);
  void retrieveImage(std::string myURL, Form form, float timeout1, float timeout2, bool doNotDestroy);
  void retrieveImage(std::string myURL, Form form, float timeout1, float timeout2);

  // Destroys the request's object (the request ends at once); call it once the result is read.
  void destroyInstance();

  void onDestroy() override;

 private:
  void start(std::string url, Form form, std::string_view kind, float timeout1, float timeout2, bool doNotDestroy);
  engine::Routine retrieve(std::string myURL, Form form, std::string kind, float timeout1, float timeout2);
  std::shared_ptr<engine::HttpRequest> send(const std::string& url, const Form& form);
  void debug(const std::string& line) const;
  void clearResults();

  std::shared_ptr<engine::HttpRequest> request_;
};

}  // namespace QuorzelWeb
