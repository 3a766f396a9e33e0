#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <string>

namespace zmap {

// The editor keeps a path as the bytes the system gave it (std::string), which need not be valid
// UTF-8. A QString holds only text: one made of such a path shows each byte that is not UTF-8 as
// the replacement character and cannot give the bytes back. So paths become QStrings only to be
// shown, and come back from Qt through these functions.

// The text to show for a path.
QString ShownPath(const std::string& path);

// The path that Qt gives as text (a file dialog's answer, a path field): each component that
// names nothing as UTF-8 is matched to the one entry of its folder that shows the same way, the
// way Qt's file dialog lists names that are not valid UTF-8. A component that matches no entry,
// or more than one, is taken as UTF-8 (a new name to save under, or one that cannot be told).
std::string PathFromShown(const QString& shown);

// The bytes of a local file's address exactly as the address spells them (a dropped file's),
// without Qt's decoding into text; nullopt when the address is no local file.
std::optional<std::string> LocalPathOf(const QUrl& url);

}  // namespace zmap
