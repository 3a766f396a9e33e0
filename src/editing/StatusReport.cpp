#include "editing/StatusReport.h"

#include "model/Document.h"

namespace zmap {

void Report(StatusCaptions& captions, std::string text) {
    captions.status = std::move(text);
    captions.reportShown = true;
}

void ClearReportAfter(StatusCaptions& captions, unsigned changes) {
    // Only a change of the cells: the close of the step that made the report is no new edit.
    if (captions.reportShown && (changes & kCellsChanged) != 0) {
        captions.status.clear();
        captions.reportShown = false;
    }
}

void ShowMapHint(StatusCaptions& captions, const char* hint) {
    if (!captions.reportShown) {
        captions.status = hint;
    }
}

}  // namespace zmap
