#pragma once
// An engine header that reaches into the game, twice: the layering check must name both lines.
#include <string>

#include "engine/core/component.h"
#include "game/core/global_controller.h"
#include "../../game/core/stage_controller.h"
