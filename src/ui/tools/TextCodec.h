// Where the core's bytes meet Qt's text. The core holds single-byte text: files written by
// older tools in Windows-1252, paths and newer files in UTF-8. Every text that reaches a
// widget goes through fromCore, every typed or chosen text back through toCore.
#pragma once

#include "platform/Platform.h"

#include <QString>
#include <string>
#include <string_view>

namespace korvan::ui {

// Each valid UTF-8 sequence as its character, every other byte as its Windows-1252
// character (the five bytes Windows-1252 leaves open as the control characters of the
// same number), so a file of either kind, or a mix, shows as written.
QString fromCore(std::string_view bytes);
// The same, with every line break (CR LF, CR or LF) as the "\n" of a multi-line widget.
QString fromCoreLines(std::string_view bytes);

// Typed text as UTF-8: it reads back through fromCore unchanged, whatever it holds, and it
// is the form of program paths on Windows and on the desktops the program runs on elsewhere.
std::string toCore(const QString& text);
// The same, with the widget's line breaks as CR LF, the program's line end.
std::string toCoreLines(const QString& text);

// A native path (as a file dialog or the desktop names it) as a program path, and back.
std::string programPathFromNative(const QString& nativePath);
QString nativeFromProgramPath(std::string_view programPath);
// A native path of the platform layer as Qt text.
QString fromNativePath(const platform::NativePath& path);

} // namespace korvan::ui
