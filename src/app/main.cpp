// zmapedit: the map editor's window program.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // a save past the size limit fails rather than ending us
    // Help and version need no display, so they are answered before Qt starts.
    const std::vector<std::string> raw(argv + (argc > 0 ? 1 : 0), argv + argc);
    const zmap::CommandLine early = zmap::ParseCommandLine(raw);
    if (early.action == zmap::CommandLine::Action::Help) {
        std::cout << zmap::UsageText();
        return 0;
    }
    if (early.action == zmap::CommandLine::Action::Version) {
        std::cout << zmap::VersionText();
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/zmapedit.png")));

    // Qt has taken its own options out of the arguments by now.
    std::vector<std::string> arguments;
    const QStringList all = QApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) {
        arguments.push_back(all[i].toStdString());
    }
    const zmap::CommandLine commandLine = zmap::ParseCommandLine(arguments);

    zmap::QtPlatform platform;
    MainWindow window(platform, commandLine.path);
    platform.SetDialogParent(&window);

    window.adjustSize();
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return QApplication::exec();
}
