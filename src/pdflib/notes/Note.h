#pragma once

#include "pdf/PdfPage.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTransform>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

class QPainter;

// A note's border: no line when the width is 0.
struct NoteBorder {
    enum Style { Solid = 0, Dashed = 1, Beveled = 2, Inset = 3, Underline = 4 };

    double lineWidth = 1;
    int style = Solid;
    QList<qreal> dashPattern;

    bool operator==(const NoteBorder &) const = default;
};

// An editable note over a PDF page: a record of our own (Qt Pdf has no
// annotation model) with the behaviour every kind shares; kinds override
// what concerns them. Geometry is in page space: points, bottom-up, the
// bounds' y its bottom edge. Notes live on the main thread.
//
// A note is made empty with its kind's defaults (LineNote::initVareNoteWithBounds
// and the like), or from a property map (NoteKeys.h) by withProperties, the
// one initialiser from a map; properties() gives the map back.
class Note {
public:
    virtual ~Note();
    Note(const Note &) = delete;
    Note &operator=(const Note &) = delete;

    // The note the map describes, of the kind its type names, with the note
    // flag set; nothing when the type is not a kind of note we make, when a
    // known key holds a value of the wrong shape, or when the bounds are
    // missing, not finite or of negative size. Unknown keys are ignored.
    static std::unique_ptr<Note> withProperties(const QVariantMap &properties);
    // A new empty note of the kind `type` names: the bounds, the note flag
    // and a solid border of width 1, nothing else; nothing for a type we do
    // not make or bounds that are not finite or of negative size.
    static std::unique_ptr<Note> withBounds(const QString &type, const QRectF &bounds);
    QVariantMap properties() const;
    // A new note with the same properties (no page).
    std::unique_ptr<Note> copy() const;

    // ---- what the record holds ----
    const QString &type() const { return m_type; }
    QRectF bounds() const { return m_bounds; }
    // Refuses (false) bounds that are not finite or of negative size.
    virtual bool setBounds(const QRectF &bounds);
    const QString &contents() const { return m_contents; }
    void setContents(const QString &contents)
    {
        m_contents = contents;
        changed();
    }
    std::optional<QColor> color() const { return m_color; }
    void setColor(const std::optional<QColor> &color)
    {
        m_color = color;
        changed();
    }
    std::optional<NoteBorder> border() const { return m_border; }
    void setBorder(const std::optional<NoteBorder> &border)
    {
        m_border = border;
        changed();
    }
    QDateTime modificationDate() const { return m_modificationDate; }
    void setModificationDate(const QDateTime &date)
    {
        m_modificationDate = date;
        changed();
    }
    const QString &userName() const { return m_userName; }
    void setUserName(const QString &name)
    {
        m_userName = name;
        changed();
    }
    // The page it lies on (null: none), and whether that page lets its notes
    // be edited (pages of imported files do).
    const PdfPage &page() const { return m_page; }
    void setPage(const PdfPage &page, bool pageEditable = true);
    bool shouldDisplay() const { return m_shouldDisplay; }
    void setShouldDisplay(bool display)
    {
        m_shouldDisplay = display;
        changed();
    }
    // Set on notes we made or read as notes; plain annotations of a file lack it.
    bool noteFlag() const { return m_noteFlag; }
    void setNoteFlag(bool flag)
    {
        m_noteFlag = flag;
        changed();
    }
    // The second colours: none on kinds without them.
    virtual std::optional<QColor> interiorColor() const { return {}; }
    virtual void setInteriorColor(const std::optional<QColor> &) {}
    virtual std::optional<QColor> fontColor() const { return {}; }
    virtual void setFontColor(const std::optional<QColor> &) {}

    // ---- kind questions ----
    virtual bool isNote() const { return false; } // an anchored note
    virtual bool isText() const { return false; }
    virtual bool isLine() const { return false; }
    virtual bool isLink() const;
    virtual bool isMarkup() const { return false; }
    virtual bool isWidget() const { return false; }
    virtual bool isResizable() const { return false; }
    virtual bool isMovable() const { return false; }
    virtual bool hasBorder() const { return m_noteFlag; }
    virtual bool hasInteriorColor() const { return false; }
    virtual bool hasNoteText() const { return false; }
    virtual bool isConvertibleAnnotation() const;
    virtual int widgetType() const { return -1; }
    // The note flag set, and no page or a page that lets notes be edited.
    bool isEditable() const;

    // The contents as a value; setting applies only a text.
    QVariant objectValue() const { return m_contents; }
    void setObjectValue(const QVariant &value);
    // The page's index; nothing without a page.
    std::optional<int> pageIndex() const;
    // The page's address in the program's own scheme; none without a page.
    std::optional<QUrl> vareURL() const;

    // ---- border (setters act only on an editable note) ----
    int borderStyle() const { return m_border ? m_border->style : 0; }
    void setBorderStyle(int style);
    double lineWidth() const { return m_border ? m_border->lineWidth : 0; }
    void setLineWidth(double width);
    QList<qreal> dashPattern() const { return m_border ? m_border->dashPattern : QList<qreal>(); }
    void setDashPattern(const QList<qreal> &pattern);

    // ---- colours ----
    // The user defaults that hold the colours of new notes of this kind;
    // empty for none.
    virtual QString colorDefaultKey() const { return {}; }
    virtual QString alternateColorDefaultKey() const { return {}; }
    // Sets the main colour, or with `alternate` the interior colour (kinds
    // with one), else the font colour (text kinds), else the main colour;
    // a changed colour also sets the interior and font colours (removed
    // when `color` is transparent). With `updateDefaults` the colour is
    // stored under the role's default key, when the kind has one.
    void setColor(const QColor &color, bool alternate, bool updateDefaults);

    // ---- FDF ----
    // The body of the note's FDF annotation dictionary, without "<<" ">>".
    QString fdfString() const;

    // ---- geometry ----
    // No without a page or while hidden; else whether the bounds hold the point.
    virtual bool hitTest(QPointF point) const;
    // The page's reading-order key of the bounds.
    virtual double boundsOrder() const;
    // The rectangle a redraw must cover for these bounds and line width.
    virtual QRectF displayRectForBounds(const QRectF &bounds, double lineWidth) const;
    QRectF displayRect() const { return displayRectForBounds(m_bounds, lineWidth()); }
    // A ResizeHandleMask value; 0 for notes that cannot be resized. The
    // handles are 4 / scaleFactor page units.
    virtual int resizeHandleForPoint(QPointF point, double scaleFactor) const;
    // Applies bounds edited by hand or by a script: nothing unless movable,
    // editable and finite; a resizable note's negative width or height
    // becomes 0, any other note keeps its size and takes the new origin.
    void setEditedBounds(const QRectF &bounds);

    // ---- drawing, the painter in page space ----
    // Page space to a picture of the page's displayed (crop) box, `pixels`
    // in size, as PdfPage::render draws it.
    static QTransform pageToPicture(const PdfPage &page, QSize pixels);
    // The note itself. On a raster device the note's picture is kept (at
    // device pixels, within a memory budget) and laid down again while the
    // note and the painter's transform, apart from whole-pixel moves, stay
    // the same; any change to the note drops it.
    void draw(QPainter &painter) const;
    // The selection highlight: `unitWidth` is one screen unit in page units.
    virtual void drawSelectionHighlight(QPainter &painter, double unitWidth, bool active) const;

    // ---- editing ----
    // Stamps the user name ("SKUseUserName": "SKUserName", else the
    // account's full name) and, unless "SKDisableModificationDate", the date.
    void registerUserName();
    // Takes the contents from the page text the note covers (markup and
    // shapes); the base does nothing.
    virtual void autoUpdateString() {}
    // The property map keys undo watches.
    virtual const QSet<QString> &keysForValuesToObserveForUndo() const;

protected:
    Note(const QString &type, const QRectF &bounds);
    // Draws the note itself; the base draws nothing.
    virtual void paint(QPainter &painter) const;
    // The page-space rectangle holding everything paint draws; empty when
    // that is not known, and the note is then drawn anew each time.
    virtual QRectF pictureRect() const { return {}; }
    // Drops the kept picture: every setter of the record calls it.
    void changed();
    static bool isValidBounds(const QRectF &bounds);
    // Each kind reads and writes its own keys after the base's; reading
    // answers false for a value of the wrong shape.
    virtual bool readProperties(const QVariantMap &properties);
    virtual void writeProperties(QVariantMap &properties) const;
    // The kind's FDF entries after the base's.
    virtual void appendFdfEntries(QString &) const {}
    // The key and "[r g b]" of the colour in device RGB; nothing for no
    // colour or a transparent one.
    static void appendFdfColor(QString &out, QLatin1String key, const std::optional<QColor> &color);
    // The border of the kind's defaults (width, dash pattern and style keys).
    static NoteBorder borderFromDefaults(const QString &widthKey, const QString &dashKey, const QString &styleKey);
    // The pen that strokes the note's line: its colour and width, round
    // joins, a dashed border's dashes with butt caps, else round caps.
    QPen strokePen() const;
    // Strokes `path` (page space) with `pen`, as drawPath does, faster for
    // opaque round-ended strokes (drawn in parts that look the same).
    static void drawStroke(QPainter &painter, const QPainterPath &path, const QPen &pen);
    // Fills `shape` (page space) with `color`, as fillPath does, faster for
    // a translucent colour on a raster device.
    static void fillShape(QPainter &painter, const QPainterPath &shape, const QColor &color);

private:
    // A new note of the kind the type names; nothing for other types.
    static std::unique_ptr<Note> makeKind(const QString &type, const QRectF &bounds);

    // The key of the note's kept picture.
    const quint64 m_pictureKey;
    QString m_type;
    QRectF m_bounds;
    QString m_contents;
    std::optional<QColor> m_color;
    std::optional<NoteBorder> m_border;
    QDateTime m_modificationDate;
    QString m_userName;
    PdfPage m_page;
    bool m_pageEditable = true;
    bool m_shouldDisplay = true;
    bool m_noteFlag = true;
};
