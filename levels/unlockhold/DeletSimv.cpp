/*
 * Plays the click and empties whichever slots are set, so the next digit starts again at the
 * first.
 */
#include "levels/unlockhold/DeletSimv.h"

VX_REGISTER_COMPONENT(DeletSimv);

void DeletSimv::onPointerDown() {
  if (vx::AudioSource* a = audioSource.get()) a->play();
  for (vx::CompRef<vx::Text>* slot : {&txt4, &txt3, &txt2, &txt1})
    if (vx::Text* s = slot->get()) s->text.clear();
}
