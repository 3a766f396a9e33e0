#pragma once

#include <string>

namespace zmap {

// Turns a file dialog filter in the editor's own notation, "description|pattern;" pairs joined
// by bars ("Zandu Map Files |*.zmp;"), into Qt's notation, "description (pattern)" entries
// joined by ";;" ("Zandu Map Files (*.zmp)"). Patterns within one entry are separated by
// semicolons and become blank-separated; empty patterns are dropped. A description without a
// pattern stands alone.
std::string ToQtFileFilter(const std::string& filter);

}  // namespace zmap
