// zmap: batch work on map files with the editor's own readers and writers. Needs no display.

#include <csignal>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/Commands.h"

namespace {

// clang-format off
constexpr std::string_view kUsageText =
    "usage: zmap COMMAND ...\n"
    "  zmap text MAP                      print the map text (as Build Matrix Code writes it)\n"
    "  zmap save MAP OUT                  write OUT exactly as Save writes a map file\n"
    "  zmap export MAP OUT [--name NAME]  write the calculator variable file (name: untitled)\n"
    "  zmap convert OLD OUT [--name NAME] convert an old-format program file to a variable file\n"
    "  zmap render MAP OUT.png [--zoom PERCENT] [--bg COLOUR]\n"
    "                                     draw the whole level into a PNG; PERCENT 13..400\n"
    "                                     (default 100), COLOUR White, \"Light Gry\", \"Dark Gry\"\n"
    "                                     or Black (default White)\n"
    "  zmap screen MAP OUT.png [--column N] [--scale S] [--bg COLOUR] [--colour]\n"
    "                                     draw what the calculator's screen shows: 10 columns\n"
    "                                     from column N (0..500, default 0) of the level's lowest\n"
    "                                     100 pixel rows at 100 %, in four greys (or in colour),\n"
    "                                     each pixel S x S (1..4, default 1); COLOUR as for render\n"
    "  zmap greys MAP                     print the palette pieces that look alike in grey, as\n"
    "                                     lines \"alike A B DIFFERING/PIXELS NAME_A NAME_B\", and\n"
    "                                     those the map puts side by side, as lines\n"
    "                                     \"beside A B COLUMN,COLUMN... NAME_A NAME_B\"\n"
    "  zmap info MAP                      print the map name, the filled cells and the codes used\n"
    "                                     as lines \"name NAME\", \"filled COUNT\" and, per tile\n"
    "                                     code in use, \"code CODE COUNT NAMES\" (the pieces'\n"
    "                                     names, \" / \" between two that share the code)\n"
    "  zmap pieces                        print the palette, one line per slot, tab-separated:\n"
    "                                     SLOT CODE WIDTHxHEIGHT HEADING NAME (CODE \"-\" for a\n"
    "                                     slot without a tile code; HEADING as the palette\n"
    "                                     shows it, e.g. \"Ground \\ Solid:\")\n"
    "  zmap --version                     print \"zmap VERSION\"\n"
    "  zmap --help                        print this text\n"
    "Paths are used as given. Exit status: 0 success, 1 failure, 2 usage error.\n";
// clang-format on

}  // namespace

// Looks the first argument up by exact name in a table and hands the rest to that command's
// function, whose return value becomes the exit status. The table is the one place that ties a
// command name to its code, so a new command needs an entry there and its lines in kUsageText.
int main(int argc, char** argv) {
    using namespace zmap::cli;
    // A write beyond the file-size limit then fails with EFBIG and is reported like any other
    // failed write, instead of the signal ending the program with its temporary file behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // Help counts only as the sole argument. "zmap --help x" has argc 3, falls through to the
    // table, finds no entry for --help and ends as an unknown command.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsageText;
        return FinishOutput(std::cout, std::cerr);
    }
    // Must come before argv[1] and argv + 2 are used: with argc 1 the range for args would start
    // behind its own end.
    if (argc < 2) {
        std::cerr << kUsageText;
        return kUsage;
    }
    const std::string_view command = argv[1];
    // For "zmap render a.zmp b.png" argc is 4 and args holds the two paths; for "zmap pieces" both
    // ends of the range meet and args is empty.
    const Arguments args(argv + 2, argv + argc);
    struct Entry {
        std::string_view name;
        // One signature for all commands, so RunRender and RunScreen take an output stream too,
        // although they leave it unused.
        int (*run)(const Arguments&, std::ostream&, std::ostream&);
    };
    constexpr Entry kCommands[] = {
        {"text", RunText},         {"save", RunSave},       {"info", RunInfo},
        {"export", RunExport},     {"convert", RunConvert}, {"render", RunRender},
        {"screen", RunScreen},     {"greys", RunGreys},     {"pieces", RunPieces},
        {"--version", RunVersion},
    };
    for (const Entry& entry : kCommands) {
        if (entry.name == command) {
            const int status = entry.run(args, std::cout, std::cerr);
            // A command may already have said what is wrong, as render does for "--zoom 500"; the
            // usage text then follows that line. With a wrong number of paths render prints
            // nothing itself, so this text is the only explanation. Other statuses, kFailed among
            // them, pass through without it.
            if (status == kUsage) {
                std::cerr << kUsageText;
            }
            return status;
        }
    }
    std::cerr << "zmap: unknown command '" << command << "'\n" << kUsageText;
    return kUsage;
}
