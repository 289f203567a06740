// An answer of a level that the player taps: a right one spawns the success marker at the finger,
// once per load; a wrong one spawns a failure marker at the finger every time. The names the
// levels use (`Lot`, `NoLot`, `ColorSelection`, ...) are thin classes of it, one a file, that
// only choose right or wrong and the event that answers.
#pragma once

#include "engine/core/component.h"

class AnswerTap : public vx::Component {
 public:
  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerUpAsButton() override;
  // Bound to the press of an interface element (answers that are interface buttons).
  void OnDown();

 protected:
  enum class Answer { Right, Wrong };
  enum class On {
    Press,           // the press on the object
    Release,         // the release of a press that began on it, wherever the finger is lifted
    ReleaseOver,     // that release only when it is over the object too
    InterfacePress,  // the bound method OnDown
  };
  AnswerTap(Answer answer, On on) : right_(answer == Answer::Right), on_(on) {}

  // Spawns the answer's marker at the pointer (a right answer only the first time).
  void answer();

 private:
  const char* templateField() const { return right_ ? "_prefabTrue" : "_prefabFalse"; }

  bool right_;
  On on_;
  vx::ObjRef prefab_;      // the content's _prefabTrue or _prefabFalse
  bool answered_ = false;  // a right answer has spawned its success marker
};
