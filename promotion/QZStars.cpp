/*
 * Repaints the whole row on each tap, so a lower star tapped later unlights those above it; star 2
 * lights images 0 to 2 and stores 3.
 */
#include "promotion/QZStars.hpp"

#include "engine/ui/Image.hpp"
#include "promotion/RatingPrefs.hpp"

void QZStars::click(int star) {
  for (int i = 0; i < int(starImages.size()); ++i) {
    engine::Object* o = starImages[size_t(i)].get();
    engine::Image* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (image) image->color = i <= star ? engine::Color::white() : kUnlit;
  }
  if (engine::Object* rate = buttonRate.get()) rate->setActive(star == 4);
  if (engine::Object* ok = buttonOK.get()) ok->setActive(star != 4);
  rating::setInt(rating::kStars, star + 1);
}
