#include "print/dispatch/PrintPageStore.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace PrintPageStore {

namespace {

struct Store {
    QMutex mutex;
    quint64 generation = 0;
    QHash<QString, Page> pages;
    QHash<QString, QStringList> documents;
};

Store &store()
{
    static Store s;
    return s;
}

} // namespace

void reset(quint64 generation)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.generation = generation;
    s.pages.clear();
    s.documents.clear();
}

void put(quint64 generation, const QString &name, Page page)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    if (generation != s.generation)
        return;
    s.pages.insert(name, std::move(page));
}

void forget(const QString &name)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.pages.remove(name);
}

std::optional<Page> page(const QString &name)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    const auto it = s.pages.constFind(name);
    if (it == s.pages.constEnd())
        return std::nullopt;
    return *it;
}

bool hasAll(const QStringList &names)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    for (const QString &name : names)
        if (!s.pages.contains(name))
            return false;
    return true;
}

void setDocument(const QString &pdfName, const QStringList &names)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.documents.insert(pdfName, names);
}

void forgetDocument(const QString &pdfName)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.documents.remove(pdfName);
}

QStringList document(const QString &pdfName)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    return s.documents.value(pdfName);
}

} // namespace PrintPageStore
