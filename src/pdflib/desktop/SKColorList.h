#pragma once

#include <QColor>
#include <QList>
#include <QObject>

// The user's favourite colours (the default "SKSwatchColors") offered as the
// custom colours of every QColorDialog: filled on the first call and kept in
// step with the default from then on, for the life of the process. The
// dialog's slots beyond the favourites are white; favourites past the
// dialog's slots are not shown. Edits the user makes to the slots in a
// dialog are not written back and last until the favourites change.
class SKColorList : public QObject {
public:
    static SKColorList &favoriteColorList();

    // The colours the dialog is given, in order (unreadable entries left out).
    QList<QColor> colors() const { return m_colors; }

private:
    SKColorList();
    void rebuild();

    QList<QColor> m_colors;
};
