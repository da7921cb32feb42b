/*
 * Implements the content layer: setters that notify under their property name, the content keys, a
 * trailing-number finder and the dispatch of the two change blocks. initClassTypeAndAddObserver
 * runs the rect layer's set-up first, then adds the Content bit and the content keys. A change of
 * an observed key runs the matching block before passing on to the rect layer.
 */
#include "document/WdContentObject.h"

#include "document/ObservedKeys.h"

#include "platform/NotificationCenter.h"

WdContentObject::WdContentObject(QObject *parent)
    : WdRectObject(parent)
{
}

WdContentObject::~WdContentObject() = default;

// Each key string must equal its Q_PROPERTY name, since changes are read back by name through
// valueForKey.
void WdContentObject::setOldContent(const std::optional<QString> &v) { setAndNotify(m_oldContent, v, QStringLiteral("oldContent")); }
void WdContentObject::setContent(const std::optional<QString> &v) { setAndNotify(m_content, v, QStringLiteral("content")); }
void WdContentObject::setTextDataFormat(const std::optional<QString> &v) { setAndNotify(m_textDataFormat, v, QStringLiteral("textDataFormat")); }
void WdContentObject::setSelectedDataIndexs(const std::optional<QString> &v) { setAndNotify(m_selectedDataIndexs, v, QStringLiteral("selectedDataIndexs")); }
// contentType is observed. oldContent, isEdit and excelArray are not in ObservedKeys::content, so
// their changes never reach observeValueForKeyPath.
void WdContentObject::setContentType(int v) { setAndNotify(m_contentType, v, QStringLiteral("contentType")); }
void WdContentObject::setIsEdit(bool v) { setAndNotify(m_isEdit, v, QStringLiteral("isEdit")); }
void WdContentObject::setExcelArray(const QVariantList &v) { setAndNotify(m_excelArray, v, QStringLiteral("excelArray")); }

void WdContentObject::didChangedContentTypeHandler(Block contentTypeChanged, Block contentChanged)
{
    // Passing an empty Block turns a handler off, since observeValueForKeyPath tests each block
    // before calling it.
    m_contentTypeBlock = std::move(contentTypeChanged);
    m_contentBlock = std::move(contentChanged);
}

std::optional<QString> WdContentObject::numberStrValue(QString *prefix, QString *footer) const
{
    if (!m_content)
        return std::nullopt;
    const QString &s = *m_content;
    // Only ASCII digits count, not other Unicode digits.
    auto isDigit = [&](qsizetype i) { return s[i] >= u'0' && s[i] <= u'9'; };
    qsizetype b = s.size() - 1;
    while (b >= 0 && !isDigit(b))
        --b;
    if (b < 0)
        return std::nullopt;
    qsizetype e = b;
    // The b - 8 bound keeps at most 9 digits. Example: "No.A0012-x" gives "0012" with prefix
    // "No.A" and footer "-x"; "1234567890" gives "234567890" with prefix "1".
    while (e - 1 >= 0 && e - 1 >= b - 8 && isDigit(e - 1))
        --e;
    if (prefix)
        *prefix = s.left(e);
    if (footer)
        *footer = s.mid(b + 1);
    // Leading zeros are kept, since the result is text.
    return s.mid(e, b - e + 1);
}

void WdContentObject::initClassTypeAndAddObserver()
{
    WdRectObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Content);
    addObserversForKeyPaths(ObservedKeys::content());
}

const QSet<QString> &ObservedKeys::content()
{
    // Built on first use and shared by every element, and it also holds all the rect-level keys.
    static const QSet<QString> keys = joined(rect(), {"content", "contentType", "selectedDataIndexs", "textDataFormat"});
    return keys;
}

void WdContentObject::observeValueForKeyPath(const QString &keyPath, QObject *object,
                                             const QVariantMap &change, void *context)
{
    if (keyPath == QLatin1String("contentType")) {
        if (m_contentTypeBlock) {
            // The block is copied before it runs, so it may call didChangedContentTypeHandler
            // without destroying the function that is running.
            const Block block = m_contentTypeBlock;
            block();
        }
        // Posted even when no block is set.
        NotificationCenter::shared().post(QStringLiteral("WDChangeContentTypeNotic"), this);
    }
    if (keyPath == QLatin1String("content") && m_contentBlock) {
        const Block block = m_contentBlock;
        block();
    }
    // The base runs last, after this layer's blocks.
    WdRectObject::observeValueForKeyPath(keyPath, object, change, context);
}
