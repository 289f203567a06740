// Credits what the shop sold: hint packs, and the bundle that also ends the adverts and the
// special offer. The purchase service reports each purchase here, completed or failed; the
// store listens from the moment the scene starts.
#pragma once

#include <string>

#include "engine/core/component.h"

class Store : public vx::Component {
  VX_COMPONENT(Store)
 public:
  static constexpr const char* kBundle = "dremlo.vexlorn.30spec";
  // How many credited purchases are remembered against a second report of the same one.
  static constexpr size_t kRemembered = 32;

  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  // A completed purchase of the product with this identifier (whole, case-sensitive).
  void OnPurcComplete(const std::string& productId);
  // A failed purchase: one line in the log, nothing else.
  void OnPurFail(const std::string& productId, const std::string& reasonName);

  // The service's report of a completed purchase: credited once per token, saved, then
  // acknowledged to the service.
  void completed(const std::string& productId, const std::string& token);

  // The hints a product adds; 0 for an identifier the shop does not sell.
  static int hintsOf(const std::string& productId);

 private:
  // Credits the product without flushing (the caller flushes).
  void credit(const std::string& productId);
};
