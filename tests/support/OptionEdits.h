#pragma once

// What the user does to the option panel, for the tests that need a map with unsaved changes
// and no changed cell.
#include "model/Document.h"

namespace zmap::test_support {

// The user chooses the background list's item again: the map has unsaved changes, its cells
// and its options' texts as they were.
inline void TouchOptionList(Document& document) {
    document.EditOption(MapOption::Background, document.Options().background, OptionEdit::ByUser);
}

}  // namespace zmap::test_support
