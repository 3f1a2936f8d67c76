// Module LightSpd: the starfield control, its enumerations, its star record and their registration.
#pragma once

#include "starfield/LightSpeed.h"
#include "starfield/LightSpeedClasses.h"
#include "starfield/LightSpeedOption.h"
#include "starfield/LightSpeedSpeed.h"
#include "starfield/StarRec.h"
