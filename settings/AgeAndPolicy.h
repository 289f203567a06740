// The age question and the terms notice of a first start, and the restricted-advertising switch
// of the settings. The answer (13 or older: unrestricted; younger: restricted) is kept in
// "Condition" and sent to the advertising service as the consent pair at every load, on the
// answer and on every toggle. Until an answer is stored the pair says "restricted". The first-
// start panels come back at every load until the notice's continue button stores "firstEntry".
#pragma once

#include "engine/core/component.h"
#include "engine/core/refs.h"
#include "engine/core/statics.h"
#include "engine/ui/image.h"

class AgeAndPolicy : public vx::Component {
  VX_COMPONENT(AgeAndPolicy)
 public:
  // 1: treat as a child, sell no data; 0: unrestricted.
  static vx::Static<int> Condition;
  // 1 once the first-start notice was closed.
  static vx::Static<int> firstEntry;

  vx::ObjRef _panelAge;
  vx::ObjRef _panelPolicy;
  vx::ObjRef _panelAgePolicy;
  vx::CompRef<vx::Image> imageSprite;  // the switch's mark, drawn while restricted

  void fields(vx::FieldVisitor& f) override {
    f("_panelAge", _panelAge);
    f("_panelPolicy", _panelPolicy);
    f("_panelAgePolicy", _panelAgePolicy);
    f("imageSprite", imageSprite);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  // The age answer: true for 13 or older.
  void ButtonAge(bool condition);
  void ButtonCondition();
  void ButtonClosePolicyPanel();

 private:
  void ButtonCloseAgePanel();
  void ConditionStart();
  void showMark(bool on);
};
