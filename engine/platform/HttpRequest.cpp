/*
 * Ends a request and frees what its transfer held. cancel() and failTimedOut() both go through
 * fail(), which drops the body and sets done_. The curl objects stay until releaseTransfer(),
 * which the destructor also runs.
 */
#include "engine/platform/HttpRequest.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}
}  // namespace

HttpRequest::~HttpRequest() { releaseTransfer(); }

std::string HttpRequest::header(std::string_view name) const {
  // Searches from the back: with "Age: 1" and then "age: 2" stored, header("AGE") gives "2".
  for (auto it = headers_.rbegin(); it != headers_.rend(); ++it)
    if (sameName(it->first, name)) return it->second;
  return {};
}

void HttpRequest::cancel() {
  if (done_) return;
  cancelled_ = true;
  fail("Request cancelled");
}

void HttpRequest::finish() { done_ = true; }

void HttpRequest::fail(std::string error) {
  body_.clear();
  body_.shrink_to_fit();
  error_ = std::move(error);
  done_ = true;
}

void HttpRequest::failTimedOut() {
  timedOut_ = true;
  fail({});
}

void HttpRequest::releaseTransfer() {
  // The client has taken the handle out of its multi handle before this runs.
  if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
  easy_ = nullptr;
  // Freed after the easy handle, which refers to these lists without copying them; the nulls let
  // this run twice.
  for (void*& list : curlLists_) {
    if (list) curl_slist_free_all(static_cast<curl_slist*>(list));
    list = nullptr;
  }
  postBody_.clear();
  postBody_.shrink_to_fit();
}

}  // namespace engine
