#include "cli/Commands.h"

namespace zmap::cli {

int RunText(const Arguments&, std::ostream&, std::ostream& err) {
    err << "zmap: this command is not built yet\n";
    return kFailed;
}

int RunSave(const Arguments&, std::ostream&, std::ostream& err) {
    err << "zmap: this command is not built yet\n";
    return kFailed;
}

int RunInfo(const Arguments&, std::ostream&, std::ostream& err) {
    err << "zmap: this command is not built yet\n";
    return kFailed;
}

}  // namespace zmap::cli
