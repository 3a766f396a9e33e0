#include "cli/Commands.h"

namespace zmap::cli {

int RunRender(const Arguments&, std::ostream&, std::ostream& err) {
    err << "zmap: this command is not built yet\n";
    return kFailed;
}

}  // namespace zmap::cli
