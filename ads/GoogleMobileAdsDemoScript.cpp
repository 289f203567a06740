#include "ads/GoogleMobileAdsDemoScript.h"

vx::Static<int> GoogleMobileAdsDemoScript::Reklama{"GoogleMobileAdsDemoScript.Reklama", 1};
