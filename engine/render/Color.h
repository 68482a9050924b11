#pragma once
#include "engine/core/Color.h"
