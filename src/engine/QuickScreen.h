#pragma once

#include "model/QuickScreen.h"
