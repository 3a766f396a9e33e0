#pragma once

// Who the editor is to the desktop, and whose settings zmap reads. The application id is also
// the name of the installed desktop entry, AppStream metadata and theme icon (data/), so that
// the shell matches the window to its entry and the window shows the icon the menus show.
namespace zmap {

inline constexpr const char* kAppId = "io.github.zmapedit.ZMapEdit";
inline constexpr const char* kApplicationName = "zmapedit";
inline constexpr const char* kOrganizationName = "zmapedit";
inline constexpr const char* kOrganizationDomain = "zmapedit.github.io";
// The icon compiled in, for when no theme has the application's (a run from the build folder).
inline constexpr const char* kBundledIconPath = ":/icon/zmapedit.png";

}  // namespace zmap
