#include "app/app_identity.h"

namespace AppIdentity {
QString app_id() { return QStringLiteral(VALDMORA_APP_ID); }

QIcon built_in_icon()
{
    QIcon icon;
    for (int px : {48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/valdmora-%1.png").arg(px), QSize(px, px));
    return icon;
}

QIcon window_icon()
{
    // hicolor is searched even when no icon theme is set.
    const QIcon installed = QIcon::fromTheme(app_id());
    return installed.isNull() ? built_in_icon() : installed;
}
}
