/*
 * Entry events set a flag for each coloured key and exit events clear it. Each entry then tests
 * both flags, and `t` silences later entries.
 */
#include "levels/lock/LockDoor.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(LockDoor);

void LockDoor::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!_spriteRenderer.rawBase())
    c.error("_spriteRenderer",
            levels::levelOf(gameObject()) + ": not set, the lock could not open");
}

void LockDoor::onTriggerEnter2D(vx::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  if (tag == "MK1") {
    // The other key's flag decides: MK1 entering an empty lock fails, then MK2 finds `key1` set
    // and does not.
    if (!t && !key2) levels::spawnAtPointer(*this, _prefabFalse);
    key1 = true;
  }
  if (tag == "MK2") {
    if (!t && !key1) levels::spawnAtPointer(*this, _prefabFalse);
    key2 = true;
  }
  if (tag == "GoldKey" && !t) levels::spawnAtPointer(*this, _prefabFalse);
  // Tested after the flags are updated, so the entry that completes the pair opens the lock
  // itself.
  if (key1 && key2 && !t) {
    levels::spawnAtPointer(*this, _prefabTrue);
    if (vx::SpriteRenderer* picture = _spriteRenderer.get()) picture->picture = _unlock;
    t = true;
  }
}

void LockDoor::onTriggerExit2D(vx::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  // Without the clearing, MK1 in, MK1 out, MK2 in would open the lock with one key inside.
  if (tag == "MK1") key1 = false;
  if (tag == "MK2") key2 = false;
}
