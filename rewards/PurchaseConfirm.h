// The question a purchase service that asks the player itself waits on (the desktop's and the
// page's stand-in for a store's payment sheet): "Buy 20 hints for 2.99 $?" in the interface
// language, with Buy and Cancel. The panel shows while the service waits and goes when it stops.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

class PurchaseConfirm : public vx::Component {
  VX_COMPONENT(PurchaseConfirm)
 public:
  vx::ObjRef _panel;
  vx::CompRef<vx::Text> textQuestion;
  vx::CompRef<vx::Text> textBuy;
  vx::CompRef<vx::Text> textCancel;

  void fields(vx::FieldVisitor& f) override {
    f("_panel", _panel);
    f("textQuestion", textQuestion);
    f("textBuy", textBuy);
    f("textCancel", textCancel);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void update() override;

  void Buy();
  void Cancel();

  // The question for a product, in a language (0 Russian, 1 English); empty for an identifier
  // the shop does not sell.
  static std::string question(const std::string& productId, int language);
};
