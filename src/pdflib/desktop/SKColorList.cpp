/*
 * A single process-wide instance, never deleted, rebuilds its list on construction and on each
 * change of the favourite-colours key. It then writes the list into QColorDialog's custom slots.
 */
#include "pdflib/desktop/SKColorList.h"

#include "platform/UserDefaults.h"
#include "util/ColorExt.h"

#include <QColorDialog>

SKColorList &SKColorList::favoriteColorList()
{
    static SKColorList *list = new SKColorList;
    return *list;
}

SKColorList::SKColorList()
{
    rebuild();
    UserDefaults::standard().addObserver(this, Color::kFavoriteColorsKey, [this](const Notification &) { rebuild(); });
}

void SKColorList::rebuild()
{
    m_colors.clear();
    for (const QColor &color : Color::favoriteColors()) {
        if (color.isValid())
            m_colors << color;
    }
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, i < m_colors.size() ? m_colors[i] : QColor(Qt::white));
}
