// Module LightSpd: the starfield control, its enumerations and its star record.
#pragma once

#include "starfield/LightSpeed.h"
#include "starfield/LightSpeedOption.h"
#include "starfield/LightSpeedSpeed.h"
#include "starfield/StarRec.h"

// Makes TLightSpeed known to stored layouts by its class name "TLightSpeed". Call once at start-up.
void RegisterLightSpeedClasses();
