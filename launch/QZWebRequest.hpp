#pragma once
// Owns one request object of QZWeb for the routine that made it: the object is destroyed when
// the routine lets go of it, on every path (also when the routine is stopped with its scene).
//
//   QuorzelWeb::RequestGuard request(QuorzelWeb::QZWeb::Instance());
//   request->retrieveText(url, form, 5, 15);
//   while (request.running()) co_await engine::nextFrame();
//   if (request.succeeded()) use(request->textResult);
#include "engine/core/Handle.hpp"
#include "launch/QZWeb.hpp"

namespace QuorzelWeb {

class RequestGuard {
 public:
  explicit RequestGuard(QZWeb* web) : web_(web) {}
  ~RequestGuard() { release(); }
  RequestGuard(const RequestGuard&) = delete;
  RequestGuard& operator=(const RequestGuard&) = delete;

  QZWeb* get() const { return web_.get(); }
  QZWeb* operator->() const { return web_.get(); }
  bool running() const { return web_ && !web_->status; }
  // True when the request finished without error.
  bool succeeded() const { return web_ && web_->status && !web_->error; }
  void release() {
    if (QZWeb* web = web_.get()) web->destroyInstance();
    web_.reset();
  }

 private:
  engine::Handle<QZWeb> web_;
};

}  // namespace QuorzelWeb
