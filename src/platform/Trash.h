// Removing that can be taken back: a file or folder goes to the system's trash (the
// freedesktop trash outside Windows, the Recycle Bin on Windows), or, where there is none,
// into a folder the program keeps for it. Nothing here deletes anything for good.
#pragma once

#include "platform/Status.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvan::platform {

struct TrashedItem
{
    std::string original;   // program path it was removed from
    std::string date;       // "2027-01-03T12:00:00", local time
    bool ownFolder = false; // in the program's own folder, not the system's trash
    std::string handle;     // where it lies now (native, UTF-8), for restoreItem
};

// Moves `programPath` to the trash, or into `ownFolder` (a program path; made when needed)
// when the system has none or the setting KORVAN_TRASH is "korvan". `where` tells which.
Status trashItem(std::string_view programPath, std::string_view ownFolder, std::string& where);
// What was removed from below `inside` (a program path) and can be put back: the freedesktop
// trash's items on this system, and those of `ownFolder`; newest first. Items in the Recycle
// Bin are put back from the Recycle Bin itself.
std::vector<TrashedItem> listTrashed(std::string_view inside, std::string_view ownFolder);
// Puts an item back where it was; refused when something stands under that name now.
Status restoreItem(const TrashedItem& item);

} // namespace korvan::platform
