// Another editor as far as the clipboard goes: puts a block on the clipboard as Copy does, says
// "ready" and keeps answering requests for it until its standard input closes. For
// X11ClipboardTest, which pastes it through the bounded reader.
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>

#include "model/Block.h"
#include "qt/system/BlockClipboard.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zmap::Block block;
    block.rows = 2;
    block.columns = 3;
    block.cells = {1, 2, 3, 4, 5, -1};
    zmap::PutBlockOnClipboard(block);
    QApplication::processEvents();
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [] { QApplication::quit(); });
    return QApplication::exec();
}
