// Credits what the shop sold: hint packs, and the bundle that also ends the adverts and the
// special offer. The purchase service reports each purchase here, completed or failed.
#pragma once

#include <string>

#include "engine/core/component.h"

class Store : public vx::Component {
  VX_COMPONENT(Store)
 public:
  static constexpr const char* kBundle = "dremlo.vexlorn.30spec";

  const vx::MethodList& methods() const override;

  // A completed purchase of the product with this identifier (whole, case-sensitive).
  void OnPurcComplete(const std::string& productId);
  // A failed purchase: one line in the log, nothing else.
  void OnPurFail(const std::string& productId, const std::string& reasonName);

  // The hints a product adds; 0 for an identifier the shop does not sell.
  static int hintsOf(const std::string& productId);
};
