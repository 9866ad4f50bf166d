#pragma once
// What the promotion overlays share (the quit dialog, the social-network menu): the layout, the
// size factor for the screen's shape, shrunk by the overlay's step table on the screen's
// diagonal, the picture's fit proportion, and one of nine anchors with margins. Works on any
// overlay with the fields sWidth, sHeigth, placingx, placingy, imageSize(Landscape/Portrait),
// myProportion, imageSizeX/Y, adX, adY, the anchors, margins and SimulatePhoneInEditor.
#include <span>
#include <utility>

#include "ads/QuorzelBannerLayout.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"

namespace overlaylayout {

// True when a picture was placed; without one (or one without size) myProportion is 0.
template <class Overlay>
bool layOut(Overlay& o, const engine::Texture* picture, std::span<const bannerlayout::Step> steps) {
  o.sWidth = float(engine::Screen::width());
  o.sHeigth = float(engine::Screen::height());
  o.placingx = o.sWidth * 0.5f;
  o.placingy = o.sHeigth * 0.5f;
  o.imageSize = o.sWidth > o.sHeigth ? o.imageSizeLandscape : o.imageSizePortrait;
  if (!picture || picture->width() <= 0 || picture->height() <= 0) {
    o.myProportion = 0;  // nothing to place
    return false;
  }
  bannerlayout::Input in;
  in.screenWidth = o.sWidth;
  in.screenHeight = o.sHeigth;
  in.dpi = engine::Screen::dpi();
  in.pictureWidth = float(picture->width());
  in.pictureHeight = float(picture->height());
  in.turnOnWideScreen = false;
  in.unscaled = o.SimulatePhoneInEditor &&
                engine::app().service<engine::Device>().platform() == engine::PlatformKind::WindowsEditor;
  in.margins = {float(o.marginOverall), float(o.marginLeft), float(o.marginRight), float(o.marginTop),
                float(o.marginBottom)};
  o.myProportion = bannerlayout::fitProportion(in);
  o.imageSize /= bannerlayout::stepDivisor(in, steps);
  o.imageSizeY = o.imageSize * (in.pictureHeight * 0.5f);
  o.imageSizeX = o.imageSize * (in.pictureWidth * 0.5f);
  in.bannerWidth = o.imageSizeX;
  in.bannerHeight = o.imageSizeY;

  using A = bannerlayout::Anchor;
  const std::pair<bool, A> anchors[] = {{o.LeftTop, A::LeftTop},           {o.MiddleTop, A::MiddleTop},
                                        {o.RightTop, A::RightTop},         {o.LeftMiddle, A::LeftMiddle},
                                        {o.Middle, A::Middle},             {o.RightMiddle, A::RightMiddle},
                                        {o.LeftBottom, A::LeftBottom},     {o.MiddleBottom, A::MiddleBottom},
                                        {o.RightBottom, A::RightBottom}};
  for (const auto& [on, anchor] : anchors) {
    if (!on) continue;
    const engine::Vec2 at = bannerlayout::position(in, anchor, o.myProportion);
    o.adX = at.x;
    o.adY = at.y;
  }
  return true;
}

// The closing steps of an overlay: the remembered time scale given back (and forgotten, so a
// later opening over a stopped game keeps it stopped), no more freezing, the blocker removed.
template <class Overlay>
void giveBack(Overlay& o) {
  if (o.savedTimeScale > 0) {
    engine::Time::setTimeScale(o.savedTimeScale);
    o.savedTimeScale = 0;
  }
  o.setTimeFreeze = false;
  o.amActive = false;
  if (o.rayban) o.removeBlocker();
}

}  // namespace overlaylayout
