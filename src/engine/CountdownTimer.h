#pragma once

#include "model/CountdownTimer.h"
