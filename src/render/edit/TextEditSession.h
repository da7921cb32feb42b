#pragma once

#include "elements/AttributedText.h"
#include "util/TextRange.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <functional>
#include <memory>

class QTextCharFormat;
class QTextDocument;
class WdDrawLabel;
class WdText;
struct TextDrawArgs;

// The widget side of the in-place text editor (built by the interface).
class TextEditView {
public:
    virtual ~TextEditView() = default;
    // The object "SLClickText" is posted with.
    virtual QObject *object() = 0;
    virtual TextRange selectedRange() const = 0;
    virtual void setSelectedRange(TextRange range) = 0;
    virtual bool isFirstResponder() const = 0;
    virtual void makeFirstResponder() = 0;
    // An input-method composition (preedit) is open.
    virtual bool isComposing() const = 0;
    virtual void setTypingFormat(const QTextCharFormat &format) = 0;
    // The run lists the view decides its deletion by.
    virtual void setRunLists(const QString &style, const QString &size, const QString &name) = 0;
    // Shows the editor at `rect`, in the coordinates of the canvas overlay
    // `labelView`; false when that part of the canvas is not in sight (the
    // view then scrolls it into sight and the next drawing places it).
    virtual bool place(QObject *labelView, const QRectF &rect) = 0;
    virtual void remove() = 0;
};

// The in-place text editor of the label being edited: what it shows, the
// run lists it keeps while the user types and styles parts of the text, and
// the end of an edit, which records the element's font height and run lists
// as one undo step together with the page's text change.
//
// The editor's document is laid out at the canvas zoom: its font sizes are
// label pixels times the zoom, and are divided by it when read back, so run
// lists do not depend on the zoom.
class TextEditSession : public QObject {
    Q_OBJECT
public:
    using ViewFactory = std::function<std::unique_ptr<TextEditView>(TextEditSession &session)>;

    static TextEditSession &shared();
    // Installed by the interface; without a factory texts are never edited in place.
    static void setViewFactory(ViewFactory factory);
    static bool hasViewFactory();
    // Whether a rectangle of a canvas overlay is in sight (installed with the view).
    static void setInSightTest(std::function<bool(QObject *labelView, const QRectF &rect)> test);

    // ---- what the text view carries while it is open ----
    struct Fields {
        QString fontName;
        double fontHeight = 0; // label pixels
        quint64 fontStyle = 0;
        QString fontColor;
        double x = 0, y = 0, width = 0, height = 0; // label pixels
        qint64 horAlignment = 0;
        int verAlignment = 0;
        bool isAutoSize = false;
        qint64 paragraphStyle = 0;
        double indentWidth = 0;
        QString textFormat, fontSizeFormat, fontNameFormat;
        QString excelTextFormat, excelFontSizeFormat, excelFontNameFormat;
        // Typed (or pasted) text being inserted now, and whether it is typing.
        bool isInsert = false;
        QString insertString;
    };
    Fields &fields() { return m_fields; }
    const Fields &fields() const { return m_fields; }

    QTextDocument *document() const { return m_document; }
    TextEditView *view() const { return m_view.get(); }
    bool isOpen() const { return bool(m_view); }
    // The text open in the editor, if any.
    const QObject *editedText() const { return m_text.data(); }
    double zoom() const { return m_zoom; }
    bool isChangeFontSize() const { return m_isChangeFontSize; }

    // ---- opening (called by the text drawing for a text in edit mode) ----
    // `toOverlay` maps the drawing's coordinates (those of `args`) to the
    // canvas overlay's.
    void editedTextDrawn(WdDrawLabel &label, const WdText &text, const TextDrawArgs &args, const AttributedText &fitted,
                         const QTransform &toOverlay);

    // Where the editor of a box (label pixels) stands on the canvas overlay:
    // 15 wider than the box at the zoom, width and height exchanged for a
    // turned text (orientation other than 0 and 180).
    static QRectF editorRect(QPointF labelOrigin, const QRectF &box, double scale, double orientation);
    // The editor rectangle of the edited label's last selected text (or of
    // `subRect` in label pixels), and whether it lies in sight on the canvas.
    bool labelDrawViewIsContainText(QRectF *rect, const QRectF &subRect);

    // ---- the text ----
    // The document as a styled text in label units (tags as tag characters).
    AttributedText documentText() const;
    // Replaces the editor's text.
    void setDocumentText(const AttributedText &text);
    // The text of the view's settings styled by "&"-joined run lists (an
    // automatic size shrinks 4 table entries a step, 8 when styled).
    AttributedText getTextViewAttributeBy(const QString &text, const QString &lists) const;

    // ---- changes from the view ----
    // After every change the user made to the text.
    void textDidChange();
    // Rebuilds after a change: with runs (`inserting` true for typing and
    // pasting), or a text without runs.
    void resetTextViewFormat(bool inserting);
    void resetTextViewFormatOrignal();
    // Backspace in a text with run lists (the view calls it instead of deleting).
    void deleteBackward();
    void selectionDidChange();

    // ---- partial styles (the inspector's notifications) ----
    // key: "textIsBlod", "textIsUnderLine" or "textIsitalics".
    void editFontStyle(const QString &key, bool on);
    // A row of the size list (its title is a key of the size table).
    void editFontSizeKey(const QString &titleStr);
    // A font name for the selection.
    void editFontName(const QString &fontName);

    // ---- ending ----
    // Ends the edit: posts "SLClickText", removes the editor and records the
    // selected texts' font height and run lists, all as one undo step.
    void touchClick();
    void resetAutoFontHeight(WdText &text);

private:
    TextEditSession();
    // The in-sight test installed with the view.
    static std::function<bool(QObject *, const QRectF &)> &inSightTest();
    // The document as a styled text in label pixels, true pixel sizes or
    // pixels written into the point size.
    static AttributedText labelText(const QTextDocument &document, double zoom, double baseHeight,
                                    bool pixelsAsSize);
    void openView();
    void fillContents(WdDrawLabel &label, const WdText &text, const TextDrawArgs &args, const AttributedText &fitted);
    void setUpExcelTextView(const AttributedText &fitted, const QString &dataFormat, const QString &lists);
    void rewriteLists();
    void applyColour();
    void syncView();
    WdText *targetText() const;
    bool targetIsBound() const;
    void finishBoundChange();
    QTextCharFormat toDocument(const QTextCharFormat &labelFormat, const QFont &font) const;
    void setSelectionFormat(const QTextCharFormat &format);
    bool selectionEmpty() const;

    Fields m_fields;
    QTextDocument *m_document;
    std::unique_ptr<TextEditView> m_view;
    QPointer<QObject> m_text;
    QPointer<QObject> m_labelView;
    double m_zoom = 1;
    double m_dpiScale = 100.0 / 25.4;
    bool m_isChangeFontSize = false;
    bool m_rebuilding = false;
    bool m_pendingChange = false;
    bool m_ending = false;
};
