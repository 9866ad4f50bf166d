/*
 * On waking, maps the device language to one of three unit strings and writes it to the AdPlayer
 * on the same object.
 */
#include "ads/AdxCodeChanger.hpp"

#include "ads/AdPlayer.hpp"
#include "engine/core/Object.hpp"

const std::string& AdxCodeChanger::codeFor(engine::SystemLanguage language) const {
  using L = engine::SystemLanguage;
  switch (language) {
    case L::English:
    case L::Japanese: return firstWorldCode;
    case L::German:
    case L::Italian:
    case L::Spanish:
    case L::Danish:
    case L::Hebrew:
    case L::Finnish:
    case L::Korean:
    case L::French: return secondWorldCode;
    default: return thirdWorldCode;
  }
}

void AdxCodeChanger::awake() {
  AdPlayer* ads = obj().getComponent<AdPlayer>();
  // Without an AdPlayer beside it, nothing is written; the language is read just once.
  if (!ads || ads->testAdx) return;
  ads->adxPublisherId = codeFor(engine::app().service<engine::Device>().systemLanguage());
}
