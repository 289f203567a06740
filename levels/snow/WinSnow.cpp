/*
 * Everything hangs on the count in `waterLine`: SkinChangedGlass picks the picture from it and
 * onPointerUp spawns nothing until it reaches 3. After the spawn `t` latches, so further releases
 * do nothing.
 */
#include "levels/snow/WinSnow.h"

#include "engine/content/issues.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinSnow);

void WinSnow::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  if (!_spriteRenderer.rawBase()) c.error("_spriteRenderer", level + ": not set");
  if (GlassWater1.name.empty() || GlassWater2.name.empty() || GlassWater3.name.empty())
    c.error("GlassWater1", level + ": the glass needs its three pictures with water");
}

void WinSnow::SkinChangedGlass() {
  const vx::Picture* next = nullptr;
  if (waterLine == 0) next = &GlassWater1;
  if (waterLine == 1) next = &GlassWater2;
  if (waterLine == 2) next = &GlassWater3;
  // Raised after the choice above: a count of 0 picks GlassWater1 and becomes 1.
  ++waterLine;
  vx::SpriteRenderer* r = _spriteRenderer.get();
  if (next && r) r->picture = *next;
}

void WinSnow::onPointerUp() {
  if (waterLine < 3 || t) return;
  levels::spawnAtPointer(*this, _prefabTrue);
  t = true;
}
