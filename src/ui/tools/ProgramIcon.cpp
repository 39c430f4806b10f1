/*
 * Builds the icon from one SVG resource when Qt lists "svg" among its readable formats, otherwise
 * from seven PNG resources of 16 to 256 pixels.
 */
#include "ui/tools/ProgramIcon.h"

#include <QImageReader>

namespace korvan::ui {

QIcon programIcon()
{
    if (QImageReader::supportedImageFormats().contains("svg"))
        return QIcon(QStringLiteral(":/korvan/korvan.svg"));
    return programIconPixels();
}

QIcon programIconPixels()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/korvan/icons/korvan-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace korvan::ui
