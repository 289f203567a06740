#include "game/keys.h"
