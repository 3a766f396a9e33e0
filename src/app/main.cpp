// zmapedit: the map editor's window program.
#include <QApplication>
#include <QIcon>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "base/AppIdentity.h"
#include "base/StandardOutput.h"
#include "base/Version.h"
#include "qt/system/QtPlatform.h"
#include "qt/window/MainWindow.h"
#include "qt/window/WindowPlace.h"

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // a save past the size limit fails rather than ending us
    // Help and version need no display, so they are answered before Qt starts, wherever they
    // stand among the arguments.
    const std::vector<std::string> raw(argv + (argc > 0 ? 1 : 0), argv + argc);
    const zmap::CommandLine early = zmap::ParseCommandLine(raw);
    if (early.action == zmap::CommandLine::Action::Help) {
        std::cout << zmap::UsageText();
        return zmap::FlushStandardOutput(std::cout, std::cerr, zmap::kApplicationName) ? 0 : 1;
    }
    if (early.action == zmap::CommandLine::Action::Version) {
        std::cout << zmap::VersionText();
        return zmap::FlushStandardOutput(std::cout, std::cerr, zmap::kApplicationName) ? 0 : 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(zmap::kApplicationName));
    QApplication::setApplicationVersion(QString::fromLatin1(zmap::kVersion));
    QApplication::setOrganizationName(QString::fromLatin1(zmap::kOrganizationName));
    QApplication::setOrganizationDomain(QString::fromLatin1(zmap::kOrganizationDomain));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(zmap::kAppId));
    QApplication::setWindowIcon(QIcon::fromTheme(
        QString::fromLatin1(zmap::kAppId), QIcon(QString::fromLatin1(zmap::kBundledIconPath))));

    // Qt has taken its own options out of argv by now. The bytes are taken from there rather
    // than from QApplication::arguments(), whose text cannot hold a file name that is not valid
    // UTF-8.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Anything left that is not ours is no option of Qt's either.
    const zmap::CommandLine commandLine = zmap::ParseCommandLine(arguments);
    if (commandLine.action == zmap::CommandLine::Action::UsageError) {
        std::cerr << commandLine.error << '\n';
        return 2;
    }

    zmap::QtPlatform platform;
    zmap::MainWindow window(platform, commandLine.path);
    platform.SetDialogParent(&window);

    zmap::PlaceOnScreen(window);
    window.show();
    return QApplication::exec();
}
