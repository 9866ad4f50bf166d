/*
 * Supplies the ADX side of the shared network banner: which unit a view is built with, what an ad
 * request carries, and how a refresh runs. Awake settles the unit, and unitForView hands that
 * choice out unchanged afterwards.
 */
#include "ads/QuorzelAdxAdapter.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Device.hpp"
#include "launch/GlobalVariables.hpp"

void QuorzelAdxAdapter::awake() {
  engine::App& app = engine::app();
  if (adxPublisherId.empty()) {
    adxPublisherId = app.setting("ads.adx.bannerUnit", "/quorzel/adx-banner-android");
    if (engine::app().service<engine::Device>().platform() == engine::PlatformKind::WindowsEditor)
      engine::logLine(engine::LogLevel::Warning, "NO PUBLISHER ID FOR ADX BANNER FOUND!!!! - Setting id to standard id.");
  }
  if (adxPublisherIdIOS.empty()) adxPublisherIdIOS = app.setting("ads.adx.bannerUnitIOS", "/quorzel/adx-banner-ios");
  // The order matters: the iOS unit replaces the general one, and the test unit then replaces
  // either.
  if (app.service<engine::Device>().platform() == engine::PlatformKind::IPhone) adxPublisherId = adxPublisherIdIOS;
  if (testAdx) adxPublisherId = app.setting("ads.adx.testUnit", "/quorzel/adx-banner-test");
}

std::string QuorzelAdxAdapter::unitForView() {
  debug("returning");
  return adxPublisherId;
}

adsdk::AdRequest QuorzelAdxAdapter::makeRequest() {
  adsdk::AdRequestBuilder request;
  if (testAdx)
    request.addExtra("color_bg", "FF0000");
  else
    setAgePermissions(request, GlobalVariables::find(), engine::DateTime::now().year());
  return request.build();
}

void QuorzelAdxAdapter::RefreshAd() {
  removed_ = false;
  error = false;
  // An existing view is reused and adOK is set before the new request is answered; without a view,
  // adOK waits on createBanner.
  if (bannerView) {
    adOK = true;
    loadRequest();
    bannerView->show();
  } else {
    adOK = false;
    createBanner();
  }
}
