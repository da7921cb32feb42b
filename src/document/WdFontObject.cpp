/*
 * Implements the font layer: setters that notify under their property name, the font keys, and the
 * set-up that runs the content layer's set-up first, then adds the Font bit and the font keys. The
 * change handler adds nothing of its own and passes every key to the content layer.
 */
#include "document/WdFontObject.h"

#include "document/ObservedKeys.h"

WdFontObject::WdFontObject(QObject *parent)
    : WdContentObject(parent)
{
}

WdFontObject::~WdFontObject() = default;

void WdFontObject::setHorAlignment(qint64 v) { setAndNotify(m_horAlignment, v, QStringLiteral("horAlignment")); }
void WdFontObject::setVerAlignment(qint64 v) { setAndNotify(m_verAlignment, v, QStringLiteral("verAlignment")); }
void WdFontObject::setFontStyleIsBlod(bool v) { setAndNotify(m_fontStyleIsBlod, v, QStringLiteral("fontStyleIsBlod")); }
void WdFontObject::setFontStyleIsUnderLine(bool v) { setAndNotify(m_fontStyleIsUnderLine, v, QStringLiteral("fontStyleIsUnderLine")); }
void WdFontObject::setFontStyleIsitalics(bool v) { setAndNotify(m_fontStyleIsitalics, v, QStringLiteral("fontStyleIsitalics")); }
void WdFontObject::setFontHeight(double v) { setAndNotify(m_fontHeight, v, QStringLiteral("fontHeight")); }
// autoFontHeight is not in ObservedKeys::font, so its changes reach no change handler.
void WdFontObject::setAutoFontHeight(double v) { setAndNotify(m_autoFontHeight, v, QStringLiteral("autoFontHeight")); }
void WdFontObject::setFontName(const std::optional<QString> &v) { setAndNotify(m_fontName, v, QStringLiteral("fontName")); }

void WdFontObject::initClassTypeAndAddObserver()
{
    WdContentObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Font);
    addObserversForKeyPaths(ObservedKeys::font());
}

const QSet<QString> &ObservedKeys::font()
{
    // content() already includes the rect keys, so this set holds the keys of all three levels.
    static const QSet<QString> keys = joined(content(), {"fontName", "fontHeight", "verAlignment", "horAlignment",
                                                         "fontStyleIsBlod", "fontStyleIsUnderLine", "fontStyleIsitalics"});
    return keys;
}

void WdFontObject::observeValueForKeyPath(const QString &keyPath, QObject *object,
                                          const QVariantMap &change, void *context)
{
    // Font keys have no handler at this level and pass on unchanged.
    WdContentObject::observeValueForKeyPath(keyPath, object, change, context);
}
