/*
 * Builds the application icon from an XPM image compiled into the program.
 */
#include "app/qt/app_icon.h"

#include <QPixmap>

#include "dist/vozzalini.xpm"

namespace app {

QIcon ApplicationIcon() { return QIcon(QPixmap(vozzalini_xpm)); }

}  // namespace app
