// An engine source that stays in its layer: the layering check must not name it.
#include "engine/core/component.h"
