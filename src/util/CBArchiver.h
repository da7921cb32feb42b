#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <type_traits>

// The store of archived lists: one file per list in the documents folder,
// "<name>.bin", holding a header (magic, format version, stream version, a
// kind text, payload length and digest) and a QDataStream payload. A file
// that is missing, empty, truncated, altered or of another kind reads as
// nothing; one that is there but damaged is moved aside ("<name>.bin.damaged")
// so that the next write does not replace it unseen. Writes are atomic.
class CBArchiver {
public:
    static CBArchiver &shared();

    // "<documents>/<name>.bin".
    QString getPathWithFileName(const QString &name) const;

    // A QVariant graph of the kinds readStoredValue() reads back.
    bool writeObj(const QVariant &object, const QString &name) const;
    // Nothing (an invalid QVariant) when the file is missing or unreadable.
    // Lists nested deeper than a stored list ever is, counts and lengths
    // beyond the bytes of the file, and types the program never stores are
    // refused before anything is made for them; `error` then says why (also
    // logged).
    QVariant readFromFileName(const QString &name, QString *error = nullptr) const;
    // The copy shipped with the program (":/data/<name>.bin").
    QVariant readBundleFromFileName(const QString &name) const;
    // false when there is no file; else whether it could be removed.
    bool deleteFromFileName(const QString &name) const;

    // Any type with QDataStream operators, tagged with its type name so a
    // file of another type is not misread.
    template <class T>
    bool writeObject(const T &object, const QString &name) const
    {
        return writePayload(name, kindOf<T>(), [&](QDataStream &s) { s << object; });
    }
    template <class T>
    std::optional<T> readObject(const QString &name) const
    {
        return readTyped<T>(getPathWithFileName(name));
    }
    template <class T>
    std::optional<T> readBundleObject(const QString &name) const
    {
        return readTyped<T>(bundlePath(name));
    }

    // The raw form, for callers that stream several values.
    using Writer = std::function<void(QDataStream &)>;
    using Reader = std::function<bool(QDataStream &)>;
    bool writePayload(const QString &name, const QString &kind, const Writer &write) const;
    // Calls `read` on the payload of a valid file of `kind`; true when the
    // file was valid, `read` returned true and the stream had no error.
    bool readPayloadFromFile(const QString &path, const QString &kind, const Reader &read) const;

    // One value as Qt streams a QVariant, of the kinds the program stores:
    // texts, numbers, booleans, byte arrays, dates, and lists and maps of
    // them. Anything else, a count or length beyond the bytes left, or
    // nesting deeper than 64 levels sets the stream's status to corrupt and
    // gives false; `error` says why. Every stored record reads its
    // dictionary through readStoredMap(), never Qt's own operators.
    static bool readStoredValue(QDataStream &s, QVariant &out, QString *error = nullptr);
    // A QVariantMap as Qt streams it, under the same rules.
    static bool readStoredMap(QDataStream &s, QVariantMap &out, QString *error = nullptr);

    static constexpr quint16 kFormatVersion = 1;

    // Damaged files moved aside and not yet told: the list's name and the
    // file's new path. Each is announced once, when it happens, as
    // kSetAsideNotification (posted on the reading thread).
    struct SetAside {
        QString name;
        QString aside;
        bool operator==(const SetAside &) const = default;
    };
    static QList<SetAside> takeSetAside();
    static inline const QString kSetAsideNotification = QStringLiteral("SLStoredListSetAsideNotic");

private:
    CBArchiver() = default;
    static QString bundlePath(const QString &name);
    QVariant readVariant(const QString &path, QString *error) const;
    bool readPayload(QFile &file, const QString &kind, const Reader &read) const;
    template <class T>
    static QString kindOf()
    {
        return QString::fromLatin1(QMetaType::fromType<T>().name());
    }
    template <class T>
    struct IsList : std::false_type {};
    template <class U>
    struct IsList<QList<U>> : std::true_type {};
    // Qt's own list reader reserves whatever count the file states. Every
    // entry takes at least one byte, so a count beyond the bytes left is a
    // broken file, not a size to reserve.
    template <class U>
    static bool readList(QDataStream &s, QList<U> &list)
    {
        quint32 count = 0;
        s >> count;
        if (s.status() != QDataStream::Ok || !s.device() || qint64(count) > s.device()->bytesAvailable())
            return false;
        list.clear();
        list.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            U item{};
            s >> item;
            if (s.status() != QDataStream::Ok)
                return false;
            list.append(std::move(item));
        }
        return true;
    }
    template <class T>
    std::optional<T> readTyped(const QString &path) const
    {
        T value{};
        const bool ok = readPayloadFromFile(path, kindOf<T>(), [&](QDataStream &s) {
            if constexpr (IsList<T>::value)
                return readList(s, value);
            s >> value;
            return true;
        });
        if (!ok)
            return std::nullopt;
        return value;
    }
};
