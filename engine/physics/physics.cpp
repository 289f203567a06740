#include "engine/physics/physics.h"

namespace vx {

Physics2D::Physics2D(Engine& engine) : engine_(engine) {}
Physics2D::~Physics2D() = default;
void Physics2D::step(float) {}
void Physics2D::clear() {}

}  // namespace vx
