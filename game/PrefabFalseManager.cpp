/*
 * Does all its work once in start(): a missing audio source is skipped, and the removal is queued
 * with its delay.
 */
#include "game/PrefabFalseManager.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "settings/Vibration.h"

VX_REGISTER_COMPONENT(PrefabFalseManager);

void PrefabFalseManager::start() {
  if (vx::AudioSource* a = _audioSource.get()) a->play();
  if (Vibration::vibration) engine().device().vibrate();
  engine().destroy(&gameObject(), 0.5f);
}
