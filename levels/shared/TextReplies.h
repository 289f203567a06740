// A typed answer: the answer button reads the input field. The digits of `_answerNumber` must
// match exactly (no trimming, no case change); otherwise the text, lower-cased (Latin and
// Cyrillic), must equal `_answerLetter`. A right answer spawns the success marker at the origin
// once per load; every wrong press spawns a failure marker there. The typed text stays.
//
// An empty answer string would accept an empty submission, and an `_answerLetter` with a capital
// could never match: the content check rejects both.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/input_field.h"

class TextReplies : public vx::Component {
  VX_COMPONENT(TextReplies)
 public:
  vx::CompRef<vx::InputField> iF;
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  std::string _answerNumber;
  std::string _answerLetter;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("iF", iF);
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
    f("_answerNumber", _answerNumber);
    f("_answerLetter", _answerLetter);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  // Bound to the answer button's click.
  void ButtonAnswer();
};
