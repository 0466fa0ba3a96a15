/*
 * Default dynamics: velocities from 127 for fff to 12 for ppp, steps +4 and -4.
 */
#include "settings/dynamik.h"

DYNAMIK StandardDynamik() {
    return DYNAMIK{127, 111, 95, 79, 63, 47, 28, 12, 4, -4};
}
