// The commands of zmap: what each takes on the command line and how the usage describes it.

#include "cli/Commands.h"

namespace zmap::cli {

// clang-format off
const std::vector<CommandSpec>& CommandTable() {
    // The table is built on the first call. An entry gives the command's word, operands, options,
    // usage lines and function, in that order. ParseInvocation uses the operand words only to
    // count and to name them in its message, so {"MAP", "OUT.png"} demands two operands but no
    // particular extension. An option with an empty value name, such as {"colour", ""}, is a flag
    // and lands in Invocation::flags. One with a value name lands in Invocation::values as plain
    // text: parsing does not check the ranges quoted in the usage, such as 1..4 for --scale.
    static const std::vector<CommandSpec> kTable = {
        {"text", {"MAP"}, {},
         "  zmap text MAP                      print the map text (as Build Matrix Code writes it)\n",
         RunText},
        {"save", {"MAP", "OUT"}, {},
         "  zmap save MAP OUT                  write OUT exactly as Save writes a map file\n",
         RunSave},
        {"export", {"MAP", "OUT"}, {{"name", "NAME"}},
         "  zmap export MAP OUT [--name NAME]  write the calculator variable file (name: untitled;\n"
         "                                     1 to 8 letters, digits or _, the first a letter)\n",
         RunExport},
        {"convert", {"OLD", "OUT"}, {{"name", "NAME"}},
         "  zmap convert OLD OUT [--name NAME] convert an old-format program file to a variable file\n",
         RunConvert},
        {"render", {"MAP", "OUT.png"}, {{"zoom", "PERCENT"}, {"bg", "COLOUR"}},
         "  zmap render MAP OUT.png [--zoom PERCENT] [--bg COLOUR]\n"
         "                                     draw the whole level into a PNG; PERCENT 12.5..400\n"
         "                                     (default 100), COLOUR White, \"Light Gry\", \"Dark Gry\"\n"
         "                                     or Black (default White)\n",
         RunRender},
        {"screen", {"MAP", "OUT.png"},
         {{"column", "N"}, {"scale", "S"}, {"bg", "COLOUR"}, {"colour", ""}},
         "  zmap screen MAP OUT.png [--column N] [--scale S] [--bg COLOUR] [--colour]\n"
         "                                     draw what the calculator's screen shows: 10 columns\n"
         "                                     from column N (0..500, default 0) of the level's lowest\n"
         "                                     100 pixel rows at 100 %, in four greys (or in colour),\n"
         "                                     each pixel S x S (1..4, default 1); COLOUR as for render\n",
         RunScreen},
        {"screens", {"MAP", "OUT.png"},
         {{"step", "N"}, {"scale", "S"}, {"bg", "COLOUR"}, {"colour", ""}},
         "  zmap screens MAP OUT.png [--step N] [--scale S] [--bg COLOUR] [--colour]\n"
         "                                     draw the screens a player scrolling through the level\n"
         "                                     meets, one every N columns (1..491, default 10) and\n"
         "                                     column 491 last, five to a row with each screen's first\n"
         "                                     column under it; S, COLOUR and --colour as for screen\n",
         RunScreens},
        {"greys", {"MAP"}, {},
         "  zmap greys MAP                     print the palette pieces that look alike in grey, as\n"
         "                                     lines \"alike A B DIFFERING/PIXELS NAME_A NAME_B\", and\n"
         "                                     those the map puts side by side, as lines\n"
         "                                     \"beside A B COLUMN,COLUMN... NAME_A NAME_B\"\n",
         RunGreys},
        {"info", {"MAP"}, {},
         "  zmap info MAP                      print the map's file name, the calculator name the\n"
         "                                     editor remembers for it (if it does), the filled cells\n"
         "                                     and the codes used, as lines \"file name NAME\",\n"
         "                                     \"calculator name NAME\", \"filled COUNT\" and, per tile\n"
         "                                     code in use, \"code CODE COUNT NAMES\" (the pieces'\n"
         "                                     names, \" / \" between two that share the code)\n",
         RunInfo},
        {"pieces", {}, {},
         "  zmap pieces                        print the palette, one line per slot, tab-separated:\n"
         "                                     SLOT CODE WIDTHxHEIGHT HEADING NAME (CODE \"-\" for a\n"
         "                                     slot without a tile code; HEADING as the palette\n"
         "                                     shows it, e.g. \"Ground \\ Solid:\")\n",
         RunPieces},
        {"tmx", {"MAP", "OUT.tmx"},
         {{"encoding", "E"}, {"embed-tileset", ""}, {"name", "NAME"}, {"type", "TYPE"},
          {"time", "TIME"}, {"bg", "COLOUR"}},
         "  zmap tmx MAP OUT.tmx [--encoding E] [--embed-tileset] [--name NAME] [--type TYPE]\n"
         "           [--time TIME] [--bg COLOUR]\n"
         "                                     write the level as a Tiled map, its tileset\n"
         "                                     zmap-pieces.tsx and zmap-pieces.png beside it (the\n"
         "                                     tileset inside the map with --embed-tileset); E csv\n"
         "                                     (default), base64, zlib or gzip; the map's options as\n"
         "                                     map properties (those given, else those the editor\n"
         "                                     remembers, else untitled, Normal, 400, White)\n",
         RunTmx},
        {"import", {"IN.tmx", "OUT"}, {},
         "  zmap import IN.tmx OUT             write a Tiled map of that form (one tile layer of the\n"
         "                                     zmap pieces tileset, 501 x 16) as a map file\n",
         RunImport},
        {"--version", {}, {},
         "  zmap --version                     print \"zmap VERSION\"\n",
         RunVersion},
    };
    // Each call returns the same vector, so a reference to an entry stays good while the program
    // runs. The entries hold views, here of string literals, which never expire; a name or usage
    // line put together at run time would need storage that outlives the table.
    return kTable;
}

// The text is put together anew on each call from a fixed head, the table's lines and a fixed
// tail. An entry's options and its usage lines are separate data that nothing compares, so a
// changed option has to be changed in both.
std::string UsageText() {
    std::string text =
        "usage: zmap COMMAND ...\n"
        "Works on the level editor's map files without a display, reading and writing them\n"
        "exactly as the editor does.\n";
    for (const CommandSpec& command : CommandTable()) {
        // No separator is added, so an entry whose last line lacked its line break would run into
        // the next command. Descriptions start after 37 characters: the synopsis of convert takes
        // 36 and still leaves one blank, while the longer one of render puts its description on
        // the following line. A new entry keeps the columns aligned by the same count.
        text += command.usage;
    }
    // Help has no table entry, unlike --version, whose dashes are part of its command name, so its
    // line is added by hand. The rest restates rules kept elsewhere: the option forms and "--"
    // come from ParseInvocation, "-" from IsStandardStream, and the statuses 0, 1 and 2 from kOk,
    // kFailed and kUsage. A change to one of those needs a change here too.
    text +=
        "  zmap --help                        print this text\n"
        "Options may stand anywhere after the command, as --OPTION VALUE or --OPTION=VALUE; \"--\"\n"
        "ends them. Paths are used as given; \"-\" as MAP (or OLD) is the standard input, as OUT\n"
        "the standard output. Exit status: 0 success, 1 failure, 2 usage error.\n";
    return text;
}
// clang-format on

}  // namespace zmap::cli
