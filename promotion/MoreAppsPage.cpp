/*
 * Builds the form, starts the request and lets the game run on, one frame at a time, until the
 * reply is in; the address is taken by value, so the routine does not depend on the caller's
 * string.
 */
#include "promotion/MoreAppsPage.hpp"

#include "engine/platform/HttpForm.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZWebRequest.hpp"
#include "launch/QueryForm.hpp"
#include "launch/TextEdit.hpp"

engine::Routine openMoreAppsPage(std::string url) {
  engine::HttpForm form;
  if (GlobalVariables* g = GlobalVariables::find()) addQueryToForm(form, g->global_app_query);
  form.add("pl", "y");
  form.add("os", "android");
  form.add("appquitmenu", "appquitmenu");
  QuorzelWeb::RequestGuard request(QuorzelWeb::QZWeb::Instance());
  request->retrieveText(std::move(url), form, 5.0f, 15.0f);
  while (request.running()) co_await engine::nextFrame();
  if (request.succeeded()) engine::openURL(replaceAll(trimReplyEnd(request->textResult), "/?", "?"));
}
