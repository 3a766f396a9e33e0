#pragma once

#include "platform/Clock.h"
#include "platform/CopyLocks.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"

namespace zmap {

// What is modal or belongs to the operating system, as four separate seams: the questions to
// the user (Dialogs), files and folders (Folders), the clock (Clock) and the recovery copies'
// locks (CopyLocks). A function takes the seam it uses; the window, which hands each on, has
// the whole Platform. The Qt adapter implements it for the program; tests use a scripted fake,
// so no handler ever blocks on a real dialog. The keyboard's modifiers are no part of it: they
// come with the event that a handler answers.
class Platform : public Dialogs, public Folders, public Clock, public CopyLocks {};

}  // namespace zmap
