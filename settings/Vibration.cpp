#include "settings/Vibration.h"

vx::Static<bool> Vibration::vibration{"Vibration.vibration", true};
