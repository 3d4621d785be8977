#include "field/field_screen.h"

namespace veldane {

void FieldScreen::OnKeyDown(int) {}

}  // namespace veldane
