// The program's icon on every window: drawn from the SVG where this Qt reads SVG, from its
// PNG renderings where it does not (a Qt built without the SVG plugin, as on Windows).
#pragma once

#include <QIcon>

namespace korvan::ui {

QIcon programIcon();
// The PNG renderings alone, one per size.
QIcon programIconPixels();

} // namespace korvan::ui
