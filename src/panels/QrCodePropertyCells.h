#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class InvalidDataMark;
class PanelRowHeader;
class PropertyTextView;
class SizeModel;
class SLDownMenuView;
class WdLabel;
class WdObject;
class WdQRCode;

// The rows of the 2D-code panel. Rows change nothing themselves: the panel
// fills them from the last selected 2D code or from its settings for new
// codes (setupObjPropertyWithQRCode), and each row reports user changes
// through its blocks, which the panel sets.

// Row 0: the symbology ("QR Code", "PDF417", "Han Xin", "Data Matrix").
class QrEncodingTypeCell : public QWidget {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;
    explicit QrEncodingTypeCell(QWidget *parent = nullptr);

    std::function<void(qint64 encodingType)> editQrEncodingTypeCallBack;
    std::function<void(bool open)> expandCllBack;

    void setupObjPropertyWithQRCode(const WdObject &code);
    // The menu title for a symbology; empty outside 0 to 3.
    static QString titleOf(qint64 encodingType);
    // The symbology of a menu title; none for another text.
    static std::optional<qint64> encodingTypeOf(const QString &title);

    SLDownMenuView *menu() const { return m_menu; }
    PanelRowHeader *header() const { return m_header; }

private:
    QList<Entry> m_qrCodeTypeArr;
    PanelRowHeader *m_header = nullptr;
    SLDownMenuView *m_menu = nullptr;
};

// Row 1: the content kind; six kinds for QR, four for the other symbologies.
class QrCodeTitleCell : public QWidget {
    Q_OBJECT
public:
    using Entry = std::shared_ptr<SizeModel>;
    explicit QrCodeTitleCell(QWidget *parent = nullptr);

    std::function<void(qint64 qrCodeType)> editQrTypeCallBack;
    std::function<void(bool open)> expandCllBack;

    void setupObjPropertyWithQRCode(const WdObject &code);
    // The shown title of a kind (looked up; the name vCard is not).
    static QString titleOf(qint64 qrCodeType);
    // The kind of a title in the list of the QR kinds or of the others.
    static std::optional<qint64> kindOf(const QString &title, bool qrList);

    qint64 encodingType() const { return m_encodingType; }
    qint64 qrCodeType() const { return m_qrCodeType; }
    SLDownMenuView *qrKindMenu() const { return m_codeTypeMenuView; }
    SLDownMenuView *otherKindMenu() const { return m_qrFormatMenuView; }
    // The list on show (null while folded).
    SLDownMenuView *shownMenu() const;
    PanelRowHeader *header() const { return m_header; }

private:
    void showList();

    qint64 m_encodingType = 0;
    qint64 m_qrCodeType = 0;
    QList<Entry> m_qrCodeTypeArr;
    QList<Entry> m_qrFormatArr;
    PanelRowHeader *m_header = nullptr;
    SLDownMenuView *m_codeTypeMenuView = nullptr;
    SLDownMenuView *m_qrFormatMenuView = nullptr;
};

// A content row: boxes with their captions, limits, counters and marks.
//
// Each box reports its text through its block after every user edit. A
// box keeps at most its limit in UTF-16 units: of an edit that would pass
// it, only the tail of the inserted text gives way (never half a surrogate
// pair), so what the box held stays, tags included, and an insertion of
// which nothing fits is refused. A refill leaves a box alone only while it
// has the keyboard focus, shows the same code and that code still holds what
// the box reported; marks follow the shown text after every fill and edit.
class QrContentCell : public QWidget {
    Q_OBJECT
public:
    QrContentCell(const QString &name, int height, QWidget *parent = nullptr);
    ~QrContentCell() override;

    // Fills the row from a 2D code or the panel's settings.
    virtual void setupObjPropertyWithQRCode(const WdObject &code);

    // The element key each box edits, in box order.
    QStringList keys() const;
    PropertyTextView *box(const QString &key) const;
    // The report of a box, set by the panel.
    void setEditCallBack(const QString &key, std::function<void(const QString &)> block);
    QString counterText(const QString &key) const;
    bool isMarkShown(const QString &key) const;
    std::optional<int> limit(const QString &key) const;

protected:
    enum class Rule { Plain, Digits };
    struct FieldSetup {
        QString key;
        QString captionKey;
        int boxHeight = 24;
        std::optional<int> limit;
        bool counter = false;
        bool mark = false;
        Rule rule = Rule::Plain;
        bool wheelToPanel = false;
    };
    // Adds a box under the last one.
    void addField(const FieldSetup &setup);
    void setLimit(const QString &key, std::optional<int> limit);
    // Whether a box's text would be marked invalid (default: none is).
    virtual bool marked(const QString &key) const;
    // Runs after every user edit and fill: re-evaluates the marks.
    void refreshMarks();
    // Puts plain text into a box unless the user is typing into it for this code.
    void fill(const QString &key, const QString &text, const WdObject &code);
    // Whether a refill must leave the box alone: the user types into it
    // for this code, which still holds what the box reported (`stored`).
    bool isTyping(const QString &key, const WdObject &code, const QString &stored) const;
    void refreshCounter(const QString &key);
    QString textOf(const QString &key) const;
    // After the fill of every box: remembers the code the boxes show.
    void shown(const WdObject &code);
    // Called after a box's edit was kept, before its block runs; answers
    // whether the row reported the edit itself.
    virtual bool handleEdit(const QString &key, const QString &text);
    void report(const QString &key, const QString &text);
    // Takes the box's present text as what it holds (after a fill).
    void keep(const QString &key);

    int m_y = 12;

private:
    struct Field;
    Field *fieldOf(const QString &key) const;
    void textDidChange(Field &field);

    QList<Field *> m_fields;
    QPointer<QObject> m_shownCode;
    bool m_filling = false;
};

// Kind 0, QR: the text, with data-column tags when the code is bound.
class QrCodeTextCell : public QrContentCell {
    Q_OBJECT
public:
    explicit QrCodeTextCell(QWidget *parent = nullptr);
    void setupObjPropertyWithQRCode(const WdObject &code) override;

    // Reports of a bound text besides the content ("textContent").
    std::function<void(const QString &)> editContentFormatCallBack;
    std::function<void(const QString &)> editSelectedDataIndexsCallBack;

    // The label whose selection decides what an edit reports.
    void setLabel(WdLabel *label);

protected:
    bool handleEdit(const QString &key, const QString &text) override;

private:
    void changeTextFormat(const QList<WdQRCode *> &codes);
    QList<WdQRCode *> selectedCodes() const;
    QPointer<WdLabel> m_label;
};

// Kind 1, QR: one phone number.
class QrCodePhoneCell : public QrContentCell {
    Q_OBJECT
public:
    explicit QrCodePhoneCell(QWidget *parent = nullptr);

protected:
    bool marked(const QString &key) const override;
};

// Kind 2, QR: address, subject and body of an e-mail.
class QrCodeEmailCell : public QrContentCell {
    Q_OBJECT
public:
    explicit QrCodeEmailCell(QWidget *parent = nullptr);

protected:
    bool marked(const QString &key) const override;
};

// Kind 3, QR: phone number and message of an SMS.
class QrCodeMessageCell : public QrContentCell {
    Q_OBJECT
public:
    explicit QrCodeMessageCell(QWidget *parent = nullptr);

protected:
    bool marked(const QString &key) const override;
};

// Kind 4, QR: the eight fields of a vCard; the wheel over a box scrolls the panel.
class QrCodevCARDCell : public QrContentCell {
    Q_OBJECT
public:
    explicit QrCodevCARDCell(QWidget *parent = nullptr);

protected:
    bool marked(const QString &key) const override;
};

// Kind 5, QR: a web address.
class QrCodeWebCell : public QrContentCell {
    Q_OBJECT
public:
    explicit QrCodeWebCell(QWidget *parent = nullptr);
};

// Kind 8, the other symbologies: fixed data, limited by symbology; a bound
// code shows its content on the current record.
class QrcodeFixDataCell : public QrContentCell {
    Q_OBJECT
public:
    explicit QrcodeFixDataCell(QWidget *parent = nullptr);
    void setupObjPropertyWithQRCode(const WdObject &code) override;
};

// Kind 9, the other symbologies: a serial number of ASCII digits, kept as
// typed (leading zeros stay), limited by symbology.
class QrCodeSerialNumberCell : public QrContentCell {
    Q_OBJECT
public:
    explicit QrCodeSerialNumberCell(QWidget *parent = nullptr);
    void setupObjPropertyWithQRCode(const WdObject &code) override;
};
