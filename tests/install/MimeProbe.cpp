// Prints the MIME type that Qt's database, read from the shared-mime-info folders that
// XDG_DATA_DIRS names, gives a file by its name and its first bytes: what a desktop makes of the
// file once the map type is installed.

#include <QMimeDatabase>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zmap_mime_probe FILE\n", stderr);
        return 2;
    }
    const QMimeDatabase database;
    const QString name = database.mimeTypeForFile(QString::fromLocal8Bit(argv[1])).name();
    std::puts(name.toUtf8().constData());
    return 0;
}
