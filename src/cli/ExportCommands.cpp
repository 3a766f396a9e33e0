#include "cli/Commands.h"

namespace zmap::cli {

int RunExport(const Arguments&, std::ostream&, std::ostream& err) {
    err << "zmap: this command is not built yet\n";
    return kFailed;
}

int RunConvert(const Arguments&, std::ostream&, std::ostream& err) {
    err << "zmap: this command is not built yet\n";
    return kFailed;
}

}  // namespace zmap::cli
