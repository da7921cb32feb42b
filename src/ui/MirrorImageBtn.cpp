/*
 * Picks the button's picture from its two flags and applies it again whenever either setter runs.
 */
#include "ui/MirrorImageBtn.h"

MirrorImageBtn::MirrorImageBtn(QWidget *parent)
    : SLImageView(parent)
{
    // The constructor applies the default horizontal, unchecked picture at once.
    refresh();
}

void MirrorImageBtn::setIsCheck(bool check)
{
    m_isCheck = check;
    refresh();
}

void MirrorImageBtn::setIsVerMirror(bool vertical)
{
    m_isVerMirror = vertical;
    refresh();
}

QString MirrorImageBtn::imageNameFor(bool isVerMirror, bool isCheck)
{
    // The direction chooses the base name, and checked adds the suffix to it.
    QString name = isVerMirror ? QStringLiteral("上下镜像") : QStringLiteral("左右镜像");
    if (isCheck)
        name += QStringLiteral("-选中");
    return name;
}

void MirrorImageBtn::refresh()
{
    setImageName(imageNameFor(m_isVerMirror, m_isCheck));
}
