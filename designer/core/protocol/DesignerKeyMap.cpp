/*
 * Maps raw key codes and modifier states to the designer's delete, move and size events.
 */
#include "core/protocol/DesignerKeyMap.hpp"

#include "core/app/DesignerEvents.hpp"
#include "foundation/HuxInputCodes.hpp"

namespace {
constexpr uint32_t kShifted = HUX_KEY_PRESSED | HUX_SHIFT_HELD;
}  // namespace

// Each arrow code has two rows told apart by their state: 0x25 gives D_MOVE_LEFT with
// HUX_KEY_PRESSED alone and D_SIZE_NARROWER with kShifted.
const HuxEventMapStruct designerKeyMap[] = {
    {D_DELETE, HUX_KEYBOARD_DEVICE, 0x2E, HUX_KEY_PRESSED},
    {D_SIZE_TALLER, HUX_KEYBOARD_DEVICE, 0x28, kShifted},
    {D_SIZE_NARROWER, HUX_KEYBOARD_DEVICE, 0x25, kShifted},
    {D_SIZE_WIDER, HUX_KEYBOARD_DEVICE, 0x27, kShifted},
    {D_SIZE_SHORTER, HUX_KEYBOARD_DEVICE, 0x26, kShifted},
    {D_MOVE_DOWN, HUX_KEYBOARD_DEVICE, 0x28, HUX_KEY_PRESSED},
    {D_MOVE_LEFT, HUX_KEYBOARD_DEVICE, 0x25, HUX_KEY_PRESSED},
    {D_MOVE_RIGHT, HUX_KEYBOARD_DEVICE, 0x27, HUX_KEY_PRESSED},
    {D_MOVE_UP, HUX_KEYBOARD_DEVICE, 0x26, HUX_KEY_PRESSED},
    {9999, 0, 0, 0},
};
