#include "editing/StatusReport.h"

#include "model/Document.h"

namespace zmap {

void Report(StatusCaptions& captions, std::string text) {
    captions.status = std::move(text);
    captions.reportShown = true;
}

void ClearReportAfter(StatusCaptions& captions, unsigned changes) {
    if (captions.reportShown && (changes & (kCellsChanged | kHistoryChanged)) != 0) {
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
