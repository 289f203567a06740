/*
 * Puts a sound ahead of the inherited wrong answer; without a source only the sound is skipped.
 */
#include "levels/answers/ButtNit.h"

VX_REGISTER_COMPONENT(ButtNit);

void ButtNit::onPointerDown() {
  if (vx::AudioSource* a = audioSource.get()) a->play();
  AnswerTap::onPointerDown();
}
