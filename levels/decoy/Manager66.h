// The one creature of the level that can fly. It counts as placed while it is inside an area
// tagged "Finish" (entered and not yet left); released there it wins, released anywhere else it
// fails, both at the finger. Once any decoy of `coordinates` has been moved, the placed state
// freezes as it was: moved decoys cannot be undone, but a creature already counted still wins.
#pragma once

#include "engine/core/component.h"
#include "levels/decoy/NoWin66.h"

class Manager66 : public vx::Component {
  VX_COMPONENT(Manager66)
 public:
  vx::ObjRef _prefabFalse;
  vx::ObjRef _prefabTrue;
  vx::CompRefList<NoWin66> coordinates;  // the level's decoys
  bool t = false;                        // the success was spawned
  bool isWin = false;                    // counted as placed in "Finish"

  void fields(vx::FieldVisitor& f) override;
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  void onTriggerExit2D(vx::Collider2D& other) override;
  void onPointerUp() override;

 private:
  bool anyDecoyMoved() const;
};
