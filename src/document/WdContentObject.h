#pragma once

#include "document/WdRectObject.h"

#include <QVariantList>
#include <optional>

// Content base of every element that shows content (texts, codes, images,
// PDF pages): the content text and the fields that bind it to data columns.
//
// Observed keys: "content", "contentType", "selectedDataIndexs",
// "textDataFormat". A contentType change runs the content-type block and
// posts "WDChangeContentTypeNotic" with the element; a content change runs
// the content block.
class WdContentObject : public WdRectObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<QString> oldContent READ oldContent WRITE setOldContent)
    Q_PROPERTY(std::optional<QString> content READ content WRITE setContent)
    Q_PROPERTY(std::optional<QString> textDataFormat READ textDataFormat WRITE setTextDataFormat)
    Q_PROPERTY(std::optional<QString> selectedDataIndexs READ selectedDataIndexs WRITE setSelectedDataIndexs)
    Q_PROPERTY(int contentType READ contentType WRITE setContentType)
    Q_PROPERTY(bool isEdit READ isEdit WRITE setIsEdit)
    Q_PROPERTY(QVariantList excelArray READ excelArray WRITE setExcelArray)
public:
    // Where the content comes from.
    enum ContentType { Typed = 0, Serial = 1, Data = 2, AddressList = 3 };

    explicit WdContentObject(QObject *parent = nullptr);
    ~WdContentObject() override;

    const std::optional<QString> &oldContent() const { return m_oldContent; }
    void setOldContent(const std::optional<QString> &v);
    const std::optional<QString> &content() const { return m_content; }
    void setContent(const std::optional<QString> &v);
    const std::optional<QString> &textDataFormat() const { return m_textDataFormat; }
    void setTextDataFormat(const std::optional<QString> &v);
    const std::optional<QString> &selectedDataIndexs() const { return m_selectedDataIndexs; }
    void setSelectedDataIndexs(const std::optional<QString> &v);
    int contentType() const { return m_contentType; }
    void setContentType(int v);
    bool isEdit() const { return m_isEdit; }
    void setIsEdit(bool v);
    const QVariantList &excelArray() const { return m_excelArray; }
    void setExcelArray(const QVariantList &v);

    void didChangedContentTypeHandler(Block contentTypeChanged, Block contentChanged);

    // The text to draw; the kinds override it.
    virtual QString drawContent() const { return QString(); }
    // The number at the end of the content (at most 9 ASCII digits), with
    // the text before it and after it; nullopt (out texts untouched) when
    // the content holds no digit.
    std::optional<QString> numberStrValue(QString *prefix, QString *footer) const;

    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

private:
    std::optional<QString> m_oldContent;
    std::optional<QString> m_content;
    std::optional<QString> m_textDataFormat;
    std::optional<QString> m_selectedDataIndexs;
    int m_contentType = 0;
    bool m_isEdit = false;
    QVariantList m_excelArray;
    Block m_contentTypeBlock;
    Block m_contentBlock;
};

using WdContentObjectPtr = std::shared_ptr<WdContentObject>;
