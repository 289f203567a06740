/*
 * Polls three flags that the window components write, and answers once all are 1 in the same
 * update.
 */
#include "levels/slots/Win777.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Win777);

vx::Static<int> Win777::s1{"Win777.s1", 0};
vx::Static<int> Win777::s2{"Win777.s2", 0};
vx::Static<int> Win777::s3{"Win777.s3", 0};

void Win777::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

// The flags are static and outlive a component, so they are cleared here lest an earlier level's
// sevens count.
void Win777::start() {
  s1 = 0;
  s2 = 0;
  s3 = 0;
}

void Win777::update() {
  if (s1 == 1 && s2 == 1 && s3 == 1) levels::rightAnswer(*this, _prefabTrue, us);
}
