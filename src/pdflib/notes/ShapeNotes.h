#pragma once

#include "pdflib/notes/Note.h"

#include <QFont>

// Circle and square notes: an outline in the note's colour and border,
// filled with the interior colour when they have one.
class ShapeNote : public Note {
public:
    std::optional<QColor> interiorColor() const override { return m_interior; }
    void setInteriorColor(const std::optional<QColor> &color) override
    {
        m_interior = color;
        changed();
    }

    bool isResizable() const override { return noteFlag(); }
    bool isMovable() const override { return noteFlag(); }
    bool hasInteriorColor() const override { return noteFlag(); }
    const QSet<QString> &keysForValuesToObserveForUndo() const override;

    // The contents become the page text the shape encloses, when there is
    // some (not with "SKDisableUpdateContentsFromEnclosedText").
    void autoUpdateString() override;

protected:
    ShapeNote(const QString &type, const QRectF &bounds) : Note(type, bounds) {}
    // Interior colour, colour and the border's width, dashes and style from
    // the kind's defaults; a note without border stays without.
    void applyDefaults(const QString &prefix);
    // The part of the bounds whose text becomes the contents.
    virtual QRectF enclosedTextRect(QRectF inset) const = 0;
    // Whether the border band (at least 8 wide) is all there is of the shape.
    bool bandCoversAll() const;
    double bandWidth() const { return std::max(lineWidth(), 8.0); }
    // The bounds inset by half the line width, where the outline runs.
    QRectF outlineRect() const;
    QRectF pictureRect() const override;

    bool readProperties(const QVariantMap &properties) override;
    void writeProperties(QVariantMap &properties) const override;
    void appendFdfEntries(QString &out) const override;

private:
    std::optional<QColor> m_interior;
};

class CircleNote : public ShapeNote {
public:
    // A new circle with the "SKCircleNote…" defaults.
    static std::unique_ptr<CircleNote> initVareNoteWithBounds(const QRectF &bounds);

    QString colorDefaultKey() const override { return QStringLiteral("SKCircleNoteColor"); }
    QString alternateColorDefaultKey() const override { return QStringLiteral("SKCircleNoteInteriorColor"); }
    // Inside the inscribed ellipse: anywhere when filled, else on the band
    // inside the outline.
    bool hitTest(QPointF point) const override;

protected:
    void paint(QPainter &painter) const override;
    QRectF enclosedTextRect(QRectF inset) const override;

private:
    friend class Note;
    explicit CircleNote(const QRectF &bounds) : ShapeNote(QStringLiteral("Circle"), bounds) {}
};

class SquareNote : public ShapeNote {
public:
    // A new square with the "SKSquareNote…" defaults.
    static std::unique_ptr<SquareNote> initVareNoteWithBounds(const QRectF &bounds);

    QString colorDefaultKey() const override { return QStringLiteral("SKSquareNoteColor"); }
    QString alternateColorDefaultKey() const override { return QStringLiteral("SKSquareNoteInteriorColor"); }
    // Anywhere in the bounds when filled, else on the band inside the outline.
    bool hitTest(QPointF point) const override;

protected:
    void paint(QPainter &painter) const override;
    QRectF enclosedTextRect(QRectF inset) const override;

private:
    friend class Note;
    explicit SquareNote(const QRectF &bounds) : ShapeNote(QStringLiteral("Square"), bounds) {}
};

// Text in a box, in its own font, font colour and alignment.
class FreeTextNote : public Note {
public:
    // Alignments, as the property map keeps them.
    enum Alignment { Left = 0, Right = 1, Center = 2 };

    // A new free-text note with the "SKFreeTextNote…" defaults: font (when
    // installed), colour, font colour, alignment and border (removed when
    // the width is not above 0).
    static std::unique_ptr<FreeTextNote> initVareNoteWithBounds(const QRectF &bounds);
    // The font a free-text note has before any default applies.
    static QFont defaultFont();

    const QFont &font() const { return m_font; }
    void setFont(const QFont &font)
    {
        m_font = font;
        changed();
    }
    QString fontName() const { return m_font.family(); }
    double fontSize() const { return m_font.pointSizeF(); }
    // On an editable note, the installed family `name` at the current size
    // (nothing when it is not installed), or the current family at `size`.
    void setFontName(const QString &name);
    void setFontSize(double size);
    std::optional<QColor> fontColor() const override { return m_fontColor; }
    void setFontColor(const std::optional<QColor> &color) override
    {
        m_fontColor = color;
        changed();
    }
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment)
    {
        m_alignment = alignment;
        changed();
    }

    bool isText() const override { return true; }
    bool isResizable() const override { return noteFlag(); }
    bool isMovable() const override { return noteFlag(); }
    QString colorDefaultKey() const override { return QStringLiteral("SKFreeTextNoteColor"); }
    QString alternateColorDefaultKey() const override { return QStringLiteral("SKFreeTextNoteFontColor"); }
    const QSet<QString> &keysForValuesToObserveForUndo() const override;

protected:
    // The border in the note's colour, the contents in its font, font
    // colour and alignment inside it.
    void paint(QPainter &painter) const override;
    bool readProperties(const QVariantMap &properties) override;
    void writeProperties(QVariantMap &properties) const override;
    void appendFdfEntries(QString &out) const override;

private:
    friend class Note;
    explicit FreeTextNote(const QRectF &bounds) : Note(QStringLiteral("FreeText"), bounds), m_font(defaultFont()) {}

    QFont m_font;
    std::optional<QColor> m_fontColor;
    int m_alignment = Left;
};
