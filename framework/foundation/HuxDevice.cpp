/*
 * Holds a device's type and state; derived classes supply event handling and polling.
 */
#include "foundation/HuxDevice.hpp"

HUX_DEFINE_CLASS(HuxDevice, HuxElement, 3000, "HuxDevice")

HuxDevice::HuxDevice(int32_t type, int32_t initialState) : deviceType(type), state(initialState) {}

int32_t HuxDevice::SetState(int32_t newState) { return state = newState; }
